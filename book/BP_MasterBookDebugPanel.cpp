// The book's side of its debug panel. The panel reads the book; the book knows the panel only as a
// user widget of the class at its path, whose refresh it calls by name.

#include "book/BP_MasterBook.h"

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/Property.h"
#include "UI/UserWidget.h"
#include "UI/WidgetBlueprintLibrary.h"

namespace
{
constexpr const char* DebugPanelClassPath = "/Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C";

const UProperty& DebugPanelMember()
{
    static const FName Name("Widget_Book_Debug");
    const UProperty* Member = ABP_MasterBook_C::StaticClass()->FindPropertyByName(Name);
    ENGINE_CHECK(Member != nullptr && Member->IsA<UObjectProperty>());
    return *Member;
}
} // namespace

// ============================================================================================
// The debug panel
// ============================================================================================

void ABP_MasterBook_C::AddWidgetDebug()
{
    if (!ShowDebugWidget || IsValid(GetDebugPanel()))
    {
        return;
    }
    UUserWidget* Panel = UWidgetBlueprintLibrary::Create(this, LoadObject<UClass>(DebugPanelClassPath), nullptr);
    SetDebugPanel(Panel);
    if (IsValid(Panel))
    {
        Panel->AddToViewport(0);
    }
    WidgetDebugUpdate();
}

void ABP_MasterBook_C::WidgetDebugUpdate()
{
    if (!ShowDebugWidget)
    {
        return;
    }
    UUserWidget* Panel = GetDebugPanel();
    if (!IsValid(Panel))
    {
        return;
    }
    static const FName UpdateName("UpdateCueDebug");
    if (UFunction* Update = Panel->FindFunction(UpdateName))
    {
        // Its one parameter, the book, is the whole parameter block.
        ABP_MasterBook_C* MasterBook = this;
        Panel->ProcessEvent(Update, &MasterBook);
    }
}

void ABP_MasterBook_C::RemoveWidgetDebug()
{
    UUserWidget* Panel = GetDebugPanel();
    if (!IsValid(Panel))
    {
        return;
    }
    Panel->RemoveFromParent();
    SetDebugPanel(nullptr);
}

UUserWidget* ABP_MasterBook_C::GetDebugPanel() const
{
    return Cast<UUserWidget>(UObjectProperty::GetObjectPropertyValue(DebugPanelMember().ContainerPtrToValuePtr<void>(this)));
}

void ABP_MasterBook_C::SetDebugPanel(UUserWidget* Panel)
{
    UObjectProperty::SetObjectPropertyValue(DebugPanelMember().ContainerPtrToValuePtr<void>(this), Panel);
}
