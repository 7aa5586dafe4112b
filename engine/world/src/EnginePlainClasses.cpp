/*
 * Registers two classes derived directly from UObject that reflect no members, each under its own
 * script package instead of the default engine package.
 */
#include "World/EnginePlainClasses.h"

#include "EngineReflection.h"

using namespace EngineReflection;

UClass* UNavArea_Obstacle::StaticClass()
{
    return EngineClass<UNavArea_Obstacle, UObject>("NavArea_Obstacle", nullptr, CLASS_None, "/Script/NavigationSystem");
}

UClass* UClothingSimulationFactoryNv::StaticClass()
{
    return EngineClass<UClothingSimulationFactoryNv, UObject>("ClothingSimulationFactoryNv", nullptr, CLASS_None,
                                                              "/Script/ClothingSystemRuntime");
}
