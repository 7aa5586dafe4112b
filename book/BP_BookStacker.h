#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "World/Actor.h"

class ABP_MasterBook_C;
class UDynamicClass;
class USceneComponent;

// The book stacker: lines books up along its own X axis. Each book is the child actor of a child
// actor component added from the class's component template; its class comes from BooksToStack, in
// order from CurrentIndex or at random; it takes the stacker's size settings, and the next book
// stands one full book thickness plus ExtraSpacing further on. The row is one pass over the list or,
// in loop mode, as many books as fit into LoopLength. The construction script builds it; nothing
// ticks.
//
// The reflected functions are virtual, in the order of the class's function table, so that a class
// derived in content overrides them; content calls them by their reflected names (module/).
class ABP_BookStacker_C : public AActor
{
public:
    explicit ABP_BookStacker_C(const FObjectInitializer& Initializer);

    // The class getter (module/): /Game/Velloquint/BP_BookStacker.BP_BookStacker_C.
    static UClass* StaticClass();

    // Adds books to the row, from RowLength and CurrentIndex on: a further call continues the row.
    virtual void SpawnBooks();
    // Builds the row.
    virtual void UserConstructionScript();

    // --- Component ---
    USceneComponent* DefaultSceneRoot = nullptr;

    // --- Settings and state ---
    // Any class is accepted; only books (BP_MasterBook_C and derived classes) join the row.
    TArray<UClass*> BooksToStack;
    // The entry of BooksToStack the next book takes.
    int32 CurrentIndex = 0;
    // The length of the row so far: the X of the next book.
    float RowLength = 0.0f;
    // The pitch of every book, in degrees.
    float YRotation = 0.0f;
    bool Loop = false;
    // Loop mode adds books while the row is no longer than this.
    float LoopLength = 0.0f;
    bool RandomizeBooks = false;
    // Handed to every book of the row.
    float BookSize = 1.0f;
    bool BookRandomSize = false;
    float BookRandomSizeMin = 0.9f;
    float BookRandomSizeMax = 1.1f;
    // The gap after each book.
    float ExtraSpacing = 0.0f;

    // --- Intermediate values of SpawnBooks, each written before it is read within one call ---
    int32 Temp_int_Loop_Counter_Variable = 0;
    // The last pass of loop mode.
    int32 Temp_int_Loop_Bound_Variable = 0;
    int32 Temp_int_Next_Index_Variable = 0;
    bool Temp_bool_Randomize_Books_Variable = false;
    bool Temp_bool_Loop_Variable = false;
    // The entry at CurrentIndex, and the entry drawn at random.
    UClass* CallFunc_Array_Get_Item = nullptr;
    UClass* CallFunc_Array_Get_Item_1 = nullptr;
    ABP_MasterBook_C* K2Node_DynamicCast_AsBP_Master_Book = nullptr;
    bool K2Node_DynamicCast_bSuccess = false;
    // The last book's collision extent, scaled by its world scale.
    FVector CallFunc_GetScaledBoxExtent_ReturnValue;

    // The component template every book of a row is added from (module/).
    static constexpr const char* BookComponentTemplateName = "NODE_AddChildActorComponent-0";

    // The component loaded with the actor comes back marked as made by this constructor.
    void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

    // The class data (module/): filled once, while the default object of exactly this class is built.
    static void FillClassData(UDynamicClass* Class);

private:
    // One pass of SpawnBooks: adds a component and, when its child actor is a book, a book to the row.
    void PlaceNextBook();
    // The last pass of a call: loop mode runs to the loop bound, else once per entry.
    int32 LastPass();
    // An entry index drawn at random; one draw of the C runtime generator.
    int32 DrawEntryIndex() const;
    // Hands the book the stacker's size settings and applies them.
    void SizeBook(ABP_MasterBook_C* Book);
    void AdvanceCurrentIndex();
};
