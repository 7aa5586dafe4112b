// Widget_Book_Debug_C as the engine sees it: its class object, its reflection record, its class
// data and its start-up registration.

#include "module/ClassData.h"
#include "module/ClassRegistration.h"
#include "module/DependencyLists.h"
#include "module/ReflectionFlags.h"

#include "book/BP_MasterBook.h"
#include "book/BP_MasterPage.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/ReflectionBuilder.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"
#include "World/KismetTextLibrary.h"

namespace
{
// The third string is the first, a dot and the second, so a rename has to touch all of them.
// StaticClass and the start-up registration both read this one constant, which keeps them naming
// the same class.
constexpr FModuleClassPaths Paths{"/Game/Velloquint/Debug/Widget_Book_Debug", "Widget_Book_Debug_C",
                                  "/Game/Velloquint/Debug/Widget_Book_Debug.Widget_Book_Debug_C"};

// Describes the panel's members to the engine on the class object it is given. It is not called
// directly here; StaticClass passes its address to GetModuleClass.
void ReflectPanel(UClass* Class)
{
    using UPanel = UWidget_Book_Debug_C;
    // Each entry names its member twice, as a C++ pointer and as text, and the compiler checks
    // only the pointer. Widgets marked PropNamedWidget are bound by the text, so the spelling
    // BackwwardsCue must stay the same in the widget tree, here and in the class. BookReference
    // differs from the widgets: PropDefaults makes it editable in the class defaults but not on
    // instances. The many PropTemporary entries are transient working values, which are not saved.
    // UpdateCueDebug is the one function here that also passes a name list, {"MasterBook"}.
    ReflectClass<UPanel>(Class)
        // Functions, in the order of the class's function table.
        .Function<&UPanel::UpdateBookName>("UpdateBookName", FuncCallable)
        .Function<&UPanel::UpdatePagesInfo>("UpdatePagesInfo", FuncCallable)
        .Function<&UPanel::UpdateTotalAmountOfPages>("UpdateTotalAmountOfPages", FuncCallable)
        .Function<&UPanel::UpdateTurnedPages>("UpdateTurnedPages", FuncCallable)
        .Function<&UPanel::UpdatePreviousIndex>("UpdatePreviousIndex", FuncCallable)
        .Function<&UPanel::UpdateNextIndex>("UpdateNextIndex", FuncCallable)
        .Function<&UPanel::UpdateCueBackwards>("UpdateCueBackwards", FuncCallable)
        .Function<&UPanel::UpdateCueForwards>("UpdateCueForwards", FuncCallable)
        .Function<&UPanel::UpdateCueDebug>("UpdateCueDebug", FuncCallable, {"MasterBook"})
        // The widgets of the panel's tree.
        .Property<&UPanel::BackwwardsCue>("BackwwardsCue", PropNamedWidget)
        .Property<&UPanel::BookNameText>("BookNameText", PropNamedWidget)
        .Property<&UPanel::ForwardCue>("ForwardCue", PropNamedWidget)
        .Property<&UPanel::NextIndexText>("NextIndexText", PropNamedWidget)
        .Property<&UPanel::PagesInfo>("PagesInfo", PropNamedWidget)
        .Property<&UPanel::PreviousIndexText>("PreviousIndexText", PropNamedWidget)
        .Property<&UPanel::TotalAmountText>("TotalAmountText", PropNamedWidget)
        .Property<&UPanel::TurnedPagesText>("TurnedPagesText", PropNamedWidget)
        .Property<&UPanel::BookReference>("BookReference", PropDefaults)
        // Intermediate values of the updates.
        .Property<&UPanel::UpdatedBook>("UpdatedBook", PropTemporary)
        .Property<&UPanel::AmountArgument>("AmountArgument", PropTemporary)
        .Property<&UPanel::AmountArguments>("AmountArguments", PropTemporary)
        .Property<&UPanel::TurnedCount>("TurnedCount", PropTemporary)
        .Property<&UPanel::RemainingCount>("RemainingCount", PropTemporary)
        .Property<&UPanel::TurnedArgument>("TurnedArgument", PropTemporary)
        .Property<&UPanel::RemainingArgument>("RemainingArgument", PropTemporary)
        .Property<&UPanel::TurnedPagesArguments>("TurnedPagesArguments", PropTemporary)
        .Property<&UPanel::NoNextText>("NoNextText", PropTemporary)
        .Property<&UPanel::NextIndexFound>("NextIndexFound", PropTemporary)
        .Property<&UPanel::NextIndex>("NextIndex", PropTemporary)
        .Property<&UPanel::NextIndexArgument>("NextIndexArgument", PropTemporary)
        .Property<&UPanel::NextIndexArguments>("NextIndexArguments", PropTemporary)
        .Property<&UPanel::NoPreviousText>("NoPreviousText", PropTemporary)
        .Property<&UPanel::PreviousIndexFound>("PreviousIndexFound", PropTemporary)
        .Property<&UPanel::PreviousIndex>("PreviousIndex", PropTemporary)
        .Property<&UPanel::PreviousIndexArgument>("PreviousIndexArgument", PropTemporary)
        .Property<&UPanel::PreviousIndexArguments>("PreviousIndexArguments", PropTemporary)
        .Property<&UPanel::ForwardCounter>("ForwardCounter", PropTemporary)
        .Property<&UPanel::ForwardIndex>("ForwardIndex", PropTemporary)
        .Property<&UPanel::ForwardSlot>("ForwardSlot", PropTemporary)
        .Property<&UPanel::BackwardCounter>("BackwardCounter", PropTemporary)
        .Property<&UPanel::BackwardIndex>("BackwardIndex", PropTemporary)
        .Property<&UPanel::BackwardSlot>("BackwardSlot", PropTemporary)
        .Property<&UPanel::FrontCoverQueued>("FrontCoverQueued", PropTemporary)
        .Property<&UPanel::FrontCoverTurned>("FrontCoverTurned", PropTemporary)
        .Property<&UPanel::FrontQueueArgument>("FrontQueueArgument", PropTemporary)
        .Property<&UPanel::FrontTurnedArgument>("FrontTurnedArgument", PropTemporary)
        .Property<&UPanel::FrontCoverArguments>("FrontCoverArguments", PropTemporary)
        .Property<&UPanel::PageCounter>("PageCounter", PropTemporary)
        .Property<&UPanel::PageSlot>("PageSlot", PropTemporary)
        .Property<&UPanel::SlotEntry>("SlotEntry", PropTemporary)
        .Property<&UPanel::SlotHoldsPage>("SlotHoldsPage", PropTemporary)
        .Property<&UPanel::LinePage>("LinePage", PropTemporary)
        .Property<&UPanel::PageQueued>("PageQueued", PropTemporary)
        .Property<&UPanel::PageTurned>("PageTurned", PropTemporary)
        .Property<&UPanel::PageNameArgument>("PageNameArgument", PropTemporary)
        .Property<&UPanel::PageIndexArgument>("PageIndexArgument", PropTemporary)
        .Property<&UPanel::PageOrderArgument>("PageOrderArgument", PropTemporary)
        .Property<&UPanel::PageQueueArgument>("PageQueueArgument", PropTemporary)
        .Property<&UPanel::PageTurnedArgument>("PageTurnedArgument", PropTemporary)
        .Property<&UPanel::PageLineArguments>("PageLineArguments", PropTemporary)
        .Property<&UPanel::SlotCount>("SlotCount", PropTemporary)
        .Property<&UPanel::BackCoverIndex>("BackCoverIndex", PropTemporary)
        .Property<&UPanel::BackCoverQueued>("BackCoverQueued", PropTemporary)
        .Property<&UPanel::BackCoverTurned>("BackCoverTurned", PropTemporary)
        .Property<&UPanel::BackIndexArgument>("BackIndexArgument", PropTemporary)
        .Property<&UPanel::BackQueueArgument>("BackQueueArgument", PropTemporary)
        .Property<&UPanel::BackTurnedArgument>("BackTurnedArgument", PropTemporary)
        .Property<&UPanel::BackCoverArguments>("BackCoverArguments", PropTemporary);
}

// The types the panel refers to.
UClass* (*const ReferencedClasses[])() = {&ABP_MasterBook_C::StaticClass, &ABP_MasterPage_C::StaticClass};
} // namespace

// Serves both as the class getter that other code calls and as the function whose address the
// registration at the end of this source records. Going through one getter means both routes reach
// the class by the same paths, reflection function and construction flags.
UClass* UWidget_Book_Debug_C::StaticClass()
{
    // The second template argument is the parent class, so the panel is set up as a kind of
    // UUserWidget. ReflectPanel goes in as a pointer, leaving it to GetModuleClass to run it.
    return GetModuleClass<UWidget_Book_Debug_C, UUserWidget>(Paths, &ReflectPanel, WidgetClassConstructionFlags);
}

// Supplies what the class needs besides its reflected members: the classes it refers to, its used
// assets and its widget tree. ReferencedClasses holds getter addresses, not class objects, so
// initialising that array creates no class. The asset order matters, because the panel's code
// takes assets by position: PanelUsedAsset puts Widget_Book_PageInfo at 0 and Widget_Book_QueIndex
// at 1, which are rows 0 and 1 of the dependency table. The enumeration list is empty on purpose,
// as none is listed for this class.
void UWidget_Book_Debug_C::FillClassData(UDynamicClass* Class)
{
    // The used assets, by index: the classes of the page list's lines and of the queue lists' entries.
    FillClassReferenceData(Class, {.ReferencedEnumerations = {}, .ReferencedClasses = ReferencedClasses,
                                   .UsedAssetProvider = PanelDependencies.UsedAssets});
    // Works on the same class object, whose reference data has been filled in by this point; keep
    // the order if the template comes to depend on it.
    BuildTreeTemplate(Class);
}

// constinit makes the compiler reject this line unless the value can be computed at compile time.
// That matters because the module's registration passes this object to RegisterModuleClass during
// static initialisation, and C++ leaves the order of run-time initialisers in different source
// files open. With a constant value the registration sees a complete object whichever file comes
// first. The getter is stored by address, so the class is not created here.
constinit const FDeferredClassRegistration PanelClassRegistration = MakeClassRegistration(Paths, &UWidget_Book_Debug_C::StaticClass);
