#include "book/BP_BookStacker.h"

#include "book/BP_MasterBook.h"
#include "book/ComponentSetup.h"
#include "book/RandomDraw.h"

#include "World/BoxComponent.h"
#include "World/ChildActorComponent.h"
#include "World/KismetArrayLibrary.h"
#include "World/SceneComponent.h"

#include <algorithm>

namespace
{
// Loop mode's last pass: at most 501 books in one call.
constexpr int32 LoopBound = 500;

// The index as scripts count: content may set it to anything, and the largest index wraps round
// instead of overflowing.
int32 WrappingIncrement(int32 Value)
{
    return static_cast<int32>(static_cast<uint32>(Value) + 1u);
}
} // namespace

// ============================================================================================
// Construction
// ============================================================================================

ABP_BookStacker_C::ABP_BookStacker_C(const FObjectInitializer& Initializer) : AActor(Initializer)
{
    if (Initializer.IsClassDefaultObjectOf(StaticClass()))
    {
        FillClassData(Cast<UDynamicClass>(StaticClass()));
    }
    DefaultSceneRoot = Initializer.CreateDefaultSubobject<USceneComponent>(FName("DefaultSceneRoot"));
    SetRootComponent(DefaultSceneRoot);
    DefaultSceneRoot->bCanEverAffectNavigation = false;
    MarkNativeCreationMethod({DefaultSceneRoot});
}

void ABP_BookStacker_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph)
{
    AActor::PostLoadSubobjects(OuterInstanceGraph);
    MarkNativeCreationMethod({DefaultSceneRoot});
}

void ABP_BookStacker_C::UserConstructionScript()
{
    SpawnBooks();
}

// ============================================================================================
// The row
// ============================================================================================

void ABP_BookStacker_C::SpawnBooks()
{
    if (BooksToStack.IsEmpty())
    {
        return;
    }
    Temp_int_Loop_Bound_Variable = LoopBound;
    // A book without a valid collision box keeps the thickness of the book before it in this call.
    CallFunc_GetScaledBoxExtent_ReturnValue = FVector::ZeroVector;
    for (Temp_int_Loop_Counter_Variable = 0; Temp_int_Loop_Counter_Variable <= LastPass(); ++Temp_int_Loop_Counter_Variable)
    {
        // Once the row is longer than LoopLength it stops growing, so every later pass does nothing.
        if (Loop && RowLength > LoopLength)
        {
            continue;
        }
        PlaceNextBook();
    }
}

int32 ABP_BookStacker_C::LastPass()
{
    // Read before every pass, as the loop's bound is.
    Temp_bool_Loop_Variable = Loop;
    return Temp_bool_Loop_Variable ? Temp_int_Loop_Bound_Variable : BooksToStack.Num() - 1;
}

void ABP_BookStacker_C::PlaceNextBook()
{
    const FTransform Relative(FRotator(YRotation, 0.0f, 0.0f), FVector(RowLength, 0.0f, 0.0f), FVector::OneVector);
    UChildActorComponent* Component =
        Cast<UChildActorComponent>(AddComponent(FName(BookComponentTemplateName), false, Relative, this));
    // Both entries are read, and a number drawn, whichever the book takes.
    CallFunc_Array_Get_Item = UKismetArrayLibrary::Array_Get(BooksToStack, CurrentIndex);
    CallFunc_Array_Get_Item_1 = UKismetArrayLibrary::Array_Get(BooksToStack, DrawEntryIndex());
    if (IsValid(Component))
    {
        Temp_bool_Randomize_Books_Variable = RandomizeBooks;
        Component->SetChildActorClass(Temp_bool_Randomize_Books_Variable ? CallFunc_Array_Get_Item_1 : CallFunc_Array_Get_Item);
    }
    if (!IsValid(Component))
    {
        return;
    }
    K2Node_DynamicCast_AsBP_Master_Book = Cast<ABP_MasterBook_C>(Component->GetChildActor());
    K2Node_DynamicCast_bSuccess = K2Node_DynamicCast_AsBP_Master_Book != nullptr;
    // A component without a book stays in place, and the row does not move on.
    if (!K2Node_DynamicCast_bSuccess)
    {
        return;
    }
    ABP_MasterBook_C* Book = K2Node_DynamicCast_AsBP_Master_Book;
    SizeBook(Book);
    if (IsValid(Book) && IsValid(Book->BookCollision))
    {
        CallFunc_GetScaledBoxExtent_ReturnValue = Book->BookCollision->GetScaledBoxExtent();
    }
    const float HalfThickness = CallFunc_GetScaledBoxExtent_ReturnValue.X;
    const float Thickness = HalfThickness + HalfThickness;
    const float Spaced = Thickness + ExtraSpacing;
    RowLength = Spaced + RowLength;
    AdvanceCurrentIndex();
}

int32 ABP_BookStacker_C::DrawEntryIndex() const
{
    const int32 Num = BooksToStack.Num();
    const float Scaled = static_cast<float>(FMath::Rand()) * static_cast<float>(Num);
    const float Drawn = Scaled * RandToUnit;
    // Truncated through 64 bits, which hold any product of a draw and an array length.
    return static_cast<int32>(std::min<int64>(Num - 1, static_cast<int64>(Drawn)));
}

void ABP_BookStacker_C::SizeBook(ABP_MasterBook_C* Book)
{
    if (!IsValid(Book))
    {
        return;
    }
    Book->BookSize = BookSize;
    Book->BookRandomSize = BookRandomSize;
    Book->BookRandomSizeMin = BookRandomSizeMin;
    Book->BookRandomSizeMax = BookRandomSizeMax;
    // The book's construction script has run already: the values take effect through this call.
    Book->SetBookSize();
}

void ABP_BookStacker_C::AdvanceCurrentIndex()
{
    Temp_int_Next_Index_Variable = CurrentIndex == BooksToStack.Num() - 1 ? 0 : WrappingIncrement(CurrentIndex);
    CurrentIndex = Temp_int_Next_Index_Variable;
}
