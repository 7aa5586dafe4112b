/*
 * Registers an abstract class, without properties or functions, for function libraries to derive
 * from.
 */
#include "World/BlueprintFunctionLibrary.h"

#include "EngineReflection.h"

UClass* UBlueprintFunctionLibrary::StaticClass()
{
    return EngineReflection::EngineClass<UBlueprintFunctionLibrary, UObject>("BlueprintFunctionLibrary", nullptr, CLASS_Abstract);
}
