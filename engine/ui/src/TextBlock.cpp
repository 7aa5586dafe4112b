#include "UI/TextBlock.h"

#include "Object/ReflectionBuilder.h"
#include "UMGClass.h"

void ReflectTextBlock(UClass* Class)
{
    ReflectClass<UTextBlock>(Class)
        .Property<&UTextBlock::Text>("Text", CPF_Edit | CPF_BlueprintVisible)
        .Function<&UTextBlock::SetText>("SetText", UMGCallable, {"InText"})
        .Function<&UTextBlock::GetText>("GetText", UMGCallable | FUNC_BlueprintPure);
}

UClass* UTextBlock::StaticClass()
{
    return GetUMGClass<UTextBlock, UWidget>("TextBlock", &ReflectTextBlock);
}
