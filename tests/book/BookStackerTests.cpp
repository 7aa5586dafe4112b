// The book stacker: a row of child books built from a list, in order or at random, one pass over the
// list or filling a length; what each pass draws and reads; the row's lifetime.

#include "BookTestClasses.h"
#include "BookWorldFixture.h"
#include "ReflectedDefaults.h"
#include "ForcedDraws.h"

#include "book/BP_BookStacker.h"
#include "content/BP_BookSample.h"
#include "content/BP_BookThick.h"
#include "content/BP_PagePlain.h"

#include "Core/Math.h"
#include "Core/ScriptMessages.h"
#include "Object/GarbageCollection.h"
#include "Object/ObjectGlobals.h"
#include "World/BoxComponent.h"
#include "World/ChildActorComponent.h"
#include "World/SceneComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using FStackerSettings = std::function<void(ABP_BookStacker_C&)>;

// Fixture of the stacker tests. The row is built while the stacker is being constructed, so a test
// fixes the inputs in a settings callback, spawns, and then reads the finished row back through
// the free functions below. A field changed on the returned stacker counts only for a later
// SpawnBooks call.
class BookStackerTest : public FBookWorldTest
{
protected:
    // Settings has to fill in everything the row depends on, since the row already stands when
    // this returns. Class lets a derived stacker take the same path; the result is still typed as
    // the base.
    ABP_BookStacker_C* SpawnStacker(const FStackerSettings& Settings, UClass* Class = ABP_BookStacker_C::StaticClass())
    {
        return SpawnWith<ABP_BookStacker_C>(Class, Settings);
    }
};

// The child actor components the stacker added, in order.
std::vector<UChildActorComponent*> RowComponents(const ABP_BookStacker_C* Stacker)
{
    // The result follows the order of GetComponents, and the position checks rely on that being
    // the order in which the passes added the components.
    std::vector<UChildActorComponent*> Components;
    for (UActorComponent* Component : Stacker->GetComponents())
    {
        // The cast drops the scene root, which GetComponents lists as well: a stacker without a
        // row has that one component and gives an empty result here.
        if (UChildActorComponent* Child = Cast<UChildActorComponent>(Component))
        {
            Components.push_back(Child);
        }
    }
    return Components;
}

// Per component, the class name of its child actor, "none" without one.
std::vector<std::string> RowClasses(const ABP_BookStacker_C* Stacker)
{
    std::vector<std::string> Classes;
    for (const UChildActorComponent* Component : RowComponents(Stacker))
    {
        const AActor* Child = Component->GetChildActor();
        // An empty component still gets an entry, so the result has one element per component and
        // its indexes match those of RowComponents and RowPositions.
        Classes.push_back(Child != nullptr ? Child->GetClass()->GetName() : "none");
    }
    return Classes;
}

// Per component, its X in the stacker's own space.
std::vector<float> RowPositions(const ABP_BookStacker_C* Stacker)
{
    std::vector<float> Positions;
    for (const UChildActorComponent* Component : RowComponents(Stacker))
    {
        // This is the relative location, not the world one. In a stacker scaled by 2 the second
        // default book reads 8 here while it stands at 16 in the world.
        Positions.push_back(Component->RelativeLocation.X);
    }
    return Positions;
}

// Keeps just the children that are books, so the result can be shorter than RowComponents: the
// list {Master, nullptr, Sample} gives three components but one book. Indexes of the two agree
// only when each component holds a book.
std::vector<ABP_MasterBook_C*> RowBooks(const ABP_BookStacker_C* Stacker)
{
    std::vector<ABP_MasterBook_C*> Books;
    for (const UChildActorComponent* Component : RowComponents(Stacker))
    {
        if (ABP_MasterBook_C* Book = Cast<ABP_MasterBook_C>(Component->GetChildActor()))
        {
            Books.push_back(Book);
        }
    }
    return Books;
}

// The three listed classes differ in thickness, which the expected positions build on: at size 1 a
// master or sample book takes 4 units of the row and a thick one takes 6.
UClass* Master()
{
    return ABP_MasterBook_C::StaticClass();
}
UClass* Sample()
{
    return ABP_BookSample_C::StaticClass();
}
UClass* Thick()
{
    return ABP_BookThick_C::StaticClass();
}

// Copies null entries too, which the case with an empty entry needs.
TArray<UClass*> ToArray(const std::vector<UClass*>& Classes)
{
    TArray<UClass*> Array;
    for (UClass* Class : Classes)
    {
        Array.Add(Class);
    }
    return Array;
}

FVector Uniform(float Scale)
{
    return FVector(Scale, Scale, Scale);
}

// Count must not be negative: the cast to std::size_t would turn -1 into an enormous length.
std::vector<std::string> Repeated(const char* Name, int32 Count)
{
    return std::vector<std::string>(static_cast<std::size_t>(Count), Name);
}
} // namespace

TEST_F(BookStackerTest, FreshStackerHasItsDefaultsAndItsRoot)
{
    // The spawn is deferred and never finished, so no construction script has run and the values
    // read below are those the constructor left. A finished stacker would already have gone
    // through SpawnBooks.
    ABP_BookStacker_C* Stacker = Cast<ABP_BookStacker_C>(World->SpawnActorDeferred(ABP_BookStacker_C::StaticClass(), FTransform::Identity));
    ASSERT_NE(Stacker, nullptr);
    // The strings are the reflected names, which are not always the C++ ones: "Loop?",
    // "RandomizeBooks?" and "BookRandomSize?" are the members Loop, RandomizeBooks and
    // BookRandomSize that the other tests set.
    ExpectReflectedDefaults(Stacker, {
                                         {"BooksToStack", Zero{}},
                                         {"CurrentIndex", 0},
                                         {"RowLength", 0.0f},
                                         {"YRotation", 0.0f},
                                         {"Loop?", false},
                                         {"LoopLength", 0.0f},
                                         {"RandomizeBooks?", false},
                                         {"BookSize", 1.0f},
                                         {"BookRandomSize?", false},
                                         {"BookRandomSizeMin", 0.9f},
                                         {"BookRandomSizeMax", 1.1f},
                                         {"ExtraSpacing", 0.0f},
                                         {"Temp_int_Loop_Counter_Variable", 0},
                                         {"Temp_int_Loop_Bound_Variable", 0},
                                         {"Temp_int_Next_Index_Variable", 0},
                                         {"Temp_bool_Randomize_Books_Variable", false},
                                         {"Temp_bool_Loop_Variable", false},
                                         {"CallFunc_Array_Get_Item", Zero{}},
                                         {"CallFunc_Array_Get_Item_1", Zero{}},
                                         {"K2Node_DynamicCast_AsBP_Master_Book", Zero{}},
                                         {"K2Node_DynamicCast_bSuccess", false},
                                         {"CallFunc_GetScaledBoxExtent_ReturnValue", Zero{}},
                                     });

    ASSERT_NE(Stacker->DefaultSceneRoot, nullptr);
    EXPECT_EQ(Stacker->GetRootComponent(), Stacker->DefaultSceneRoot);
    EXPECT_EQ(Stacker->GetComponents().Num(), 1);
    EXPECT_FALSE(Stacker->DefaultSceneRoot->bCanEverAffectNavigation);
    EXPECT_EQ(Stacker->DefaultSceneRoot->CreationMethod, EComponentCreationMethod::Native);
    // A load marks the component again as made by the constructor.
    Stacker->DefaultSceneRoot->CreationMethod = EComponentCreationMethod::Instance;
    // The mark was changed to Instance just before, so the check after this call can't pass on the
    // value the constructor had left.
    Stacker->PostLoadSubobjects(nullptr);
    EXPECT_EQ(Stacker->DefaultSceneRoot->CreationMethod, EComponentCreationMethod::Native);
}

// A book is placed at the RowLength reached so far, and then RowLength grows by the book's
// thickness plus ExtraSpacing. For thick, master, thick that gives 0, then 6, then 6 + 4 = 10, and
// a final length of 10 + 6 = 16.
TEST_F(BookStackerTest, BooksStandOneThicknessPlusTheSpacingApart)
{
    struct FCase
    {
        const char* Name;
        std::vector<UClass*> Books;
        float ExtraSpacing;
        float BookSize;
        float StackerScale;
        std::vector<float> Positions;
        // Counts the spacing after the last book too: three books of 4 with a spacing of 1 give
        // 15, not 14.
        float RowLength;
    };
    const FCase Cases[] = {
        {"default books at size 1", {Master(), Master(), Master()}, 0.0f, 1.0f, 1.0f, {0.0f, 4.0f, 8.0f}, 12.0f},
        {"with a spacing of 1", {Master(), Master(), Master()}, 1.0f, 1.0f, 1.0f, {0.0f, 5.0f, 10.0f}, 15.0f},
        {"at size 2", {Master(), Master()}, 0.0f, 2.0f, 1.0f, {0.0f, 8.0f}, 16.0f},
        {"each by its own thickness", {Thick(), Master(), Thick()}, 0.0f, 1.0f, 1.0f, {0.0f, 6.0f, 10.0f}, 16.0f},
        // The thickness is read at the book's world scale, but the row runs in the stacker's space.
        {"in a stacker scaled 2", {Master(), Master()}, 0.0f, 1.0f, 2.0f, {0.0f, 8.0f}, 16.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The Y of 100 moves the stacker off the origin, so a book placed without regard to its
        // parent would fail the world location check.
        const FTransform Placement(FRotator::ZeroRotator, FVector(0.0f, 100.0f, 0.0f), Uniform(Case.StackerScale));
        // Spawned by hand because the case needs a placement with a scale. The fields must be set
        // between this call and FinishSpawning, which builds the row from them.
        ABP_BookStacker_C* Stacker = Cast<ABP_BookStacker_C>(World->SpawnActorDeferred(ABP_BookStacker_C::StaticClass(), Placement));
        Stacker->BooksToStack = ToArray(Case.Books);
        Stacker->ExtraSpacing = Case.ExtraSpacing;
        Stacker->BookSize = Case.BookSize;
        // Opened before FinishSpawning, as script messages from building the row would otherwise
        // come before the capture.
        FScopedScriptMessageCapture Messages;
        Stacker->FinishSpawning(Placement);

        EXPECT_EQ(RowPositions(Stacker), Case.Positions);
        EXPECT_EQ(Stacker->RowLength, Case.RowLength);
        EXPECT_EQ(Stacker->CurrentIndex, 0);
        EXPECT_TRUE(Messages.Messages().IsEmpty());
        const std::vector<ABP_MasterBook_C*> Books = RowBooks(Stacker);
        EXPECT_EQ(Books.size(), Case.Books.size());
        // A wrong count ends this case alone and keeps the loop below from indexing past the
        // shorter of the two lists; an ASSERT would leave the remaining cases unrun.
        if (Books.size() != Case.Books.size())
        {
            continue;
        }
        for (std::size_t Index = 0; Index < Books.size(); ++Index)
        {
            const ABP_MasterBook_C* Book = Books[Index];
            EXPECT_EQ(Book->GetClass(), Case.Books[Index]);
            EXPECT_EQ(Book->GetOwner(), Stacker);
            EXPECT_EQ(Book->GetRootComponent()->GetAttachParent(), RowComponents(Stacker)[Index]);
            // The relative scale is BookSize alone. The stacker's own scale reaches the book
            // through the attachment and shows up only in world values.
            EXPECT_EQ(Book->GetActorRelativeScale3D(), Uniform(Case.BookSize));
            // Only X needs the stacker's scale, because the row runs along that axis: in the
            // scaled case the second book is at 8 * 2 = 16.
            EXPECT_TRUE(Book->GetActorLocation().Equals(
                FVector(Case.Positions[Index] * Case.StackerScale, 100.0f, 0.0f), 1.0e-4f));
        }
    }
}

TEST_F(BookStackerTest, EveryBookTakesThePitchAndTheStackerSizeSettings)
{
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) {
        S.BooksToStack = {Master(), Sample()};
        S.YRotation = 30.0f;
        S.BookRandomSize = true;
        // With both limits at 1.5 the random size can only be 1.5, so scale and positions can be
        // checked exactly without forcing a draw.
        S.BookRandomSizeMin = 1.5f;
        S.BookRandomSizeMax = 1.5f;
    });
    ASSERT_EQ(RowBooks(Stacker).size(), 2u);
    for (const UChildActorComponent* Component : RowComponents(Stacker))
    {
        // YRotation arrives as the pitch, the first argument of FRotator, and is applied to the
        // component; the book takes it over through its attachment.
        EXPECT_EQ(Component->RelativeRotation, FRotator(30.0f, 0.0f, 0.0f));
        // The component stays at scale 1 because the size belongs to the book actor. Scaling both
        // would enlarge the book twice.
        EXPECT_EQ(Component->RelativeScale3D, FVector::OneVector);
        EXPECT_EQ(Component->GetAttachParent(), Stacker->DefaultSceneRoot);
        EXPECT_EQ(Component->CreationMethod, EComponentCreationMethod::UserConstructionScript);
        EXPECT_FALSE(Component->bCanEverAffectNavigation) << "from the template";
    }
    for (const ABP_MasterBook_C* Book : RowBooks(Stacker))
    {
        EXPECT_TRUE(Book->GetActorRotation().Equals(FRotator(30.0f, 0.0f, 0.0f), 1.0e-4f));
        EXPECT_TRUE(Book->BookRandomSize);
        EXPECT_EQ(Book->BookRandomSizeMin, 1.5f);
        EXPECT_EQ(Book->BookRandomSizeMax, 1.5f);
        EXPECT_EQ(Book->GetActorRelativeScale3D(), Uniform(1.5f));
    }
    // A thickness of 4 at size 1.5 gives a step of 6. The pitch of 30 degrees does not change the
    // step.
    EXPECT_EQ(RowPositions(Stacker), (std::vector<float>{0.0f, 6.0f}));
}

TEST_F(BookStackerTest, BooksAreFullyConstructedBeforeTheirSizeIsSet)
{
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) {
        S.BooksToStack = {ASizeRecordingBook_C::StaticClass()};
        S.BookSize = 2.0f;
    });
    const std::vector<ABP_MasterBook_C*> Books = RowBooks(Stacker);
    ASSERT_EQ(Books.size(), 1u);
    const ASizeRecordingBook_C* Book = Cast<ASizeRecordingBook_C>(Books[0]);
    ASSERT_NE(Book, nullptr);
    // The order is the point: the stacker's BookSize of 2 comes last, after the construction entry
    // and after a size of 1. Setting it earlier would let the book's own construction put the size
    // back to 1.
    EXPECT_EQ(Book->Calls, (std::vector<std::string>{"construction 1", "size 1", "size 2"}));
    EXPECT_TRUE(Book->HasActorBegunPlay());
    EXPECT_EQ(Book->PageArray.Num(), Book->BookPageLimit) << "its construction script has run";
    EXPECT_EQ(Book->GetActorRelativeScale3D(), Uniform(2.0f));
}

TEST_F(BookStackerTest, ChildOfTheTemplateClassIsReplacedByTheListedOne)
{
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) { S.BooksToStack = {Sample()}; });
    EXPECT_EQ(RowClasses(Stacker), (std::vector<std::string>{"BP_BookSample_C"}));
    // The component first held a book of the template's class; it is destroyed, and stays
    // addressable until the next collection.
    const UObject* TemplateBook = StaticFindObjectFast(Master(), World, FName("BP_MasterBook_C_0"), true);
    // The lookup goes by the name of the first book of the template's class in this world, so it
    // works only while no other such book was spawned earlier in the test.
    ASSERT_NE(TemplateBook, nullptr);
    EXPECT_TRUE(TemplateBook->IsPendingKill());
    // Being pending kill is not enough: the replaced book must also have left the world's actor
    // list, or it would stand in the scene beside the listed one.
    for (const AActor* Actor : World->GetActors())
    {
        EXPECT_NE(Actor->GetClass(), Master());
    }
}

// A pass takes the entry at CurrentIndex, and the index moves on only after a book was placed,
// wrapping to 0 after the last entry. Starting at 1 of three, the passes take entries 1, 2 and 0
// and leave the index at 1 again. A pass without a book leaves the index where it is, so the
// entries behind it are never reached.
TEST_F(BookStackerTest, OnePassPerEntryInOrderFromCurrentIndex)
{
    struct FCase
    {
        const char* Name;
        // Its size also sets the number of passes, and so the number of components expected in
        // Row, whether or not the passes place books.
        std::vector<UClass*> Books;
        int32 CurrentIndex;
        std::vector<std::string> Row;
        int32 BooksPlaced;
        int32 CurrentIndexAfter;
    };
    const FCase Cases[] = {
        {"from the first entry", {Sample(), Thick(), Master()}, 0, {"BP_BookSample_C", "BP_BookThick_C", "BP_MasterBook_C"}, 3, 0},
        {"wrapping after the last", {Sample(), Thick(), Master()}, 1, {"BP_BookThick_C", "BP_MasterBook_C", "BP_BookSample_C"}, 3, 1},
        // An empty entry places no book and holds the index, so every later pass does the same.
        {"an empty entry", {Master(), nullptr, Sample()}, 0, {"BP_MasterBook_C", "none", "none"}, 1, 1},
        // A class that is not a book gets a component and a child actor of its own, no book.
        {"a class that is not a book", {ABP_PagePlain_C::StaticClass(), Master()}, 0, {"BP_PagePlain_C", "BP_PagePlain_C"}, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_BookStacker_C* Stacker = SpawnStacker([&Case](ABP_BookStacker_C& S) {
            S.BooksToStack = ToArray(Case.Books);
            S.CurrentIndex = Case.CurrentIndex;
        });
        EXPECT_EQ(RowClasses(Stacker), Case.Row);
        EXPECT_EQ(static_cast<int32>(RowBooks(Stacker).size()), Case.BooksPlaced);
        EXPECT_EQ(Stacker->CurrentIndex, Case.CurrentIndexAfter);
        for (const UChildActorComponent* Component : RowComponents(Stacker))
        {
            if (const AActor* Child = Component->GetChildActor())
            {
                EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), Component);
            }
        }
    }
}

// Before each pass RowLength is compared with LoopLength, and equality still places a book. For a
// length of 4 the passes see 0 and 4, place two books, and stop at 8. With a spacing of 1 and a
// length of 10 they see 0, 5 and 10, so three books make a row of 15. The row can therefore end
// beyond LoopLength.
TEST_F(BookStackerTest, LoopModePlacesABookWhileTheRowIsAtMostTheLoopLength)
{
    struct FCase
    {
        const char* Name;
        float LoopLength;
        float ExtraSpacing;
        // The huge length reaches the cap on passes instead: 501 books of 4 make a row of 2004.
        int32 Books;
        float RowLength;
    };
    const FCase Cases[] = {
        {"a negative length", -1.0f, 0.0f, 0, 0.0f},
        {"a length of 0: equality places one", 0.0f, 0.0f, 1, 4.0f},
        {"just short of a second book", 3.9f, 0.0f, 1, 4.0f},
        {"the second book's start", 4.0f, 0.0f, 2, 8.0f},
        {"with spacing", 10.0f, 1.0f, 3, 15.0f},
        {"at most 501 books", 1.0e9f, 0.0f, 501, 2004.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ABP_BookStacker_C* Stacker = SpawnStacker([&Case](ABP_BookStacker_C& S) {
            S.BooksToStack = {Master()};
            S.Loop = true;
            S.LoopLength = Case.LoopLength;
            S.ExtraSpacing = Case.ExtraSpacing;
        });
        EXPECT_EQ(static_cast<int32>(RowComponents(Stacker).size()), Case.Books) << "a pass past the length adds nothing";
        EXPECT_EQ(static_cast<int32>(RowBooks(Stacker).size()), Case.Books);
        EXPECT_EQ(Stacker->RowLength, Case.RowLength);
    }
}

TEST_F(BookStackerTest, LoopModeWithANonBookAddsAComponentInEveryPass)
{
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) {
        // The page comes first and is not a book, so the index stays at 0 and the master book
        // behind it never gets its turn.
        S.BooksToStack = {ABP_PagePlain_C::StaticClass(), Master()};
        S.Loop = true;
        S.LoopLength = 100.0f;
    });
    // The row never grows, so all 501 passes run.
    EXPECT_EQ(RowClasses(Stacker), Repeated("BP_PagePlain_C", 501));
    EXPECT_TRUE(RowBooks(Stacker).empty());
    EXPECT_EQ(Stacker->RowLength, 0.0f);
    EXPECT_EQ(Stacker->CurrentIndex, 0);
}

TEST_F(BookStackerTest, FurtherCallContinuesTheRow)
{
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) { S.BooksToStack = {Sample(), Thick(), Master()}; });
    EXPECT_EQ(Stacker->RowLength, 14.0f);
    // Starting the second call at 1 tells it apart from a repeat of the first: it places thick,
    // master and sample at 14, 14 + 6 = 20 and 20 + 4 = 24. RowLength is kept between calls, which
    // is why the new books follow the old ones.
    Stacker->CurrentIndex = 1;
    ASSERT_TRUE(FReflectedCall(Stacker, "SpawnBooks").Run());
    EXPECT_EQ(RowPositions(Stacker), (std::vector<float>{0.0f, 4.0f, 10.0f, 14.0f, 20.0f, 24.0f}));
    EXPECT_EQ(RowClasses(Stacker), (std::vector<std::string>{"BP_BookSample_C", "BP_BookThick_C", "BP_MasterBook_C", "BP_BookThick_C",
                                                             "BP_MasterBook_C", "BP_BookSample_C"}));
    EXPECT_EQ(Stacker->RowLength, 28.0f);
    EXPECT_EQ(Stacker->CurrentIndex, 1);
}

TEST_F(BookStackerTest, BookWithoutCollisionBoxKeepsTheThicknessOfTheBookBeforeItInTheCall)
{
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) {
        S.BooksToStack = {Thick(), ANoCollisionBook_C::StaticClass()};
    });
    // The second book has no box to measure, so the thick book's 6 is used again: it stands at 6
    // and takes the row to 12.
    EXPECT_EQ(RowPositions(Stacker), (std::vector<float>{0.0f, 6.0f}));
    EXPECT_EQ(Stacker->RowLength, 12.0f);
    // First in a call, it has no book before it: it takes no room.
    Stacker->CurrentIndex = 1;
    Stacker->SpawnBooks();
    // The thickness does not carry over from one call to the next. The book without a box stands
    // at 12 and adds 0, so the thick book after it also stands at 12 and takes the row to 18.
    EXPECT_EQ(RowPositions(Stacker), (std::vector<float>{0.0f, 6.0f, 12.0f, 12.0f}));
    EXPECT_EQ(Stacker->RowLength, 18.0f);
    EXPECT_EQ(RowBooks(Stacker).size(), 4u);
}

// The draw is made in each pass that runs, even when the entry is taken in order or is empty. A
// change that draws only in random mode would shift all later values of the shared generator.
TEST_F(BookStackerTest, EveryPassThatRunsDrawsOneRandomNumber)
{
    struct FCase
    {
        const char* Name;
        FStackerSettings Settings;
        // Draws made by the stacker; the generator's next value tells.
        int32 Draws;
    };
    const FCase Cases[] = {
        {"one pass per entry, without a random choice", [](ABP_BookStacker_C& S) { S.BooksToStack = {Master(), nullptr, Sample()}; }, 3},
        {"passes past the loop length draw nothing",
         [](ABP_BookStacker_C& S) {
             S.BooksToStack = {Master()};
             S.Loop = true;
             S.LoopLength = 4.0f;
         },
         2},
        {"an empty list", [](ABP_BookStacker_C& S) { S.Loop = true; }, 0},
    };
    // The first draws after seeding with 1.
    const int32 Sequence[] = {41, 18467, 6334, 26500};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Seeded again for each case, since the generator is global and keeps the position the
        // previous case left it in.
        FMath::RandInit(1);
        SpawnStacker(Case.Settings);
        EXPECT_EQ(FMath::Rand(), Sequence[Case.Draws]);
    }
}

TEST_F(BookStackerTest, RandomModeDrawsWithTheRuntimeGeneratorInSinglePrecision)
{
    struct FCase
    {
        const char* Name;
        // Runs right before the spawn, so the stacker's first pass makes the first draw after it.
        std::function<void()> Seed;
        std::vector<UClass*> Books;
        std::vector<std::string> Row;
    };
    // Seven entries match the draw of 4681, because 4681 * 7 is 32767. The first two differ from
    // each other, so an index of 0 and an index of 1 can be told apart by class.
    const std::vector<UClass*> Seven = {Sample(), Thick(), Master(), Master(), Master(), Master(), Master()};
    const FCase Cases[] = {
        // 41, 18467 and 6334 of 32767, times 3.
        {"seeded with 1",
         [] { FMath::RandInit(1); },
         {Sample(), Thick(), Master()},
         {"BP_BookSample_C", "BP_BookThick_C", "BP_BookSample_C"}},
        // 4681 * 7 / 32767 is exactly 1; in single precision the scale just below 1/32767 still rounds
        // to 1, where double precision would give 0.999999999 and the first entry.
        {"a product that single precision rounds up",
         [] { ForceNextDraw(4681); },
         Seven,
         {"BP_BookThick_C"}},
        // The largest draw gives the entry count itself, which is held to the last entry.
        {"the largest draw of two entries", [] { ForceNextDraw(32767); }, {Sample(), Thick()}, {"BP_BookThick_C"}},
        {"the largest draw of one entry", [] { ForceNextDraw(32767); }, {Sample()}, {"BP_BookSample_C"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Seed();
        FScopedScriptMessageCapture Messages;
        ABP_BookStacker_C* Stacker = SpawnStacker([&Case](ABP_BookStacker_C& S) {
            S.BooksToStack = ToArray(Case.Books);
            S.RandomizeBooks = true;
        });
        std::vector<std::string> Row = RowClasses(Stacker);
        // Cuts the row to the passes whose draw is known. A forced draw fixes just the first of
        // the seven passes. A row that came out too short is padded with empty strings and still
        // fails the comparison.
        Row.resize(Case.Row.size());
        EXPECT_EQ(Row, Case.Row);
        EXPECT_TRUE(Messages.Messages().IsEmpty()) << "no draw reads past the list";
        EXPECT_EQ(Stacker->CurrentIndex, 0) << "the index moves on with every book";
    }
}

// In order, a failed read places no book, so the index stays at 5 and both passes report it. At
// random, the entry at CurrentIndex is still read and reported, but the drawn entry is placed: 41
// * 2 / 32767 gives entry 0 and 18467 * 2 / 32767 gives entry 1. Each book moves the index on,
// from 5 to 6 to 7, without bringing it back into the list.
TEST_F(BookStackerTest, CurrentIndexOutsideTheListIsReportedByEveryPass)
{
    struct FCase
    {
        const char* Name;
        bool bRandomize;
        std::vector<std::string> Row;
        int32 CurrentIndexAfter;
        std::vector<std::string> Errors;
    };
    const FCase Cases[] = {
        {"in order: no book", false, {"none", "none"}, 5,
         {"Attempted to access index 5 from array of length 2!", "Attempted to access index 5 from array of length 2!"}},
        // Seeded with 1: draws of 41 and 18467 of 32767, times 2.
        {"at random: the drawn books", true, {"BP_MasterBook_C", "BP_BookSample_C"}, 7,
         {"Attempted to access index 5 from array of length 2!", "Attempted to access index 6 from array of length 2!"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMath::RandInit(1);
        FScopedScriptMessageCapture Messages;
        ABP_BookStacker_C* Stacker = SpawnStacker([&Case](ABP_BookStacker_C& S) {
            S.BooksToStack = {Master(), Sample()};
            S.CurrentIndex = 5;
            S.RandomizeBooks = Case.bRandomize;
        });
        EXPECT_EQ(RowClasses(Stacker), Case.Row);
        EXPECT_EQ(Stacker->CurrentIndex, Case.CurrentIndexAfter);
        std::vector<std::string> Errors;
        for (const FScriptMessage& Message : Messages.Messages())
        {
            EXPECT_EQ(Message.Verbosity, ELogVerbosity::Error);
            Errors.push_back(Message.Text);
        }
        EXPECT_EQ(Errors, Case.Errors);
    }
}

TEST_F(BookStackerTest, LargestCurrentIndexWrapsRoundAsScriptsCount)
{
    FScopedScriptMessageCapture Script;
    ABP_BookStacker_C* Stacker = SpawnStacker([](ABP_BookStacker_C& S) {
        S.BooksToStack = {Master()};
        S.CurrentIndex = 2147483647;
        S.RandomizeBooks = true;
    });
    // The entry at CurrentIndex is read even when the drawn one is taken.
    EXPECT_EQ(Script.Messages().Num(), 1);
    EXPECT_EQ(Script.Count(ScriptMessages::AccessOutOfBounds(2147483647, 1)), 1);
    EXPECT_EQ(RowBooks(Stacker).size(), 1u);
    // Adding one to the largest int32 gives the smallest. It is written as a subtraction because
    // 2147483648 does not fit an int, so the value has no direct literal.
    EXPECT_EQ(Stacker->CurrentIndex, -2147483647 - 1);
}

TEST_F(BookStackerTest, DestroyingTheStackerTakesItsRowAndCollectionLeavesNothing)
{
    const FStackerSettings Row = [](ABP_BookStacker_C& S) {
        S.BooksToStack = {Sample(), nullptr, Master()};
        S.Loop = true;
        S.LoopLength = 20.0f;
        S.RandomizeBooks = true;
    };
    // A first stacker builds the class data and the default objects, which stay.
    SpawnStacker(Row)->K2_DestroyActor();
    CollectGarbage();
    // Taken after a complete spawn, destroy and collect, so objects that are made once and stay
    // are already counted and can't look like a leak of the second stacker.
    const int32 Baseline = GetNumObjects();
    const int32 ActorsBefore = World->GetActors().Num();

    ABP_BookStacker_C* Stacker = SpawnStacker(Row);
    const std::vector<UChildActorComponent*> Components = RowComponents(Stacker);
    const std::vector<ABP_MasterBook_C*> Books = RowBooks(Stacker);
    // The draws are not seeded, so the number of components varies: the null entry adds a
    // component but no length. Both book classes are 4 thick, so at most six books fit before the
    // row passes 20. Fewer than two would leave too little to check.
    ASSERT_GE(Books.size(), 2u);
    Stacker->K2_DestroyActor();
    for (const UChildActorComponent* Component : Components)
    {
        // The pointers collected earlier may still be read here because destroyed objects keep
        // their memory until the next collection. These checks must stay before CollectGarbage.
        EXPECT_FALSE(IsValid(Component));
    }
    for (const ABP_MasterBook_C* Book : Books)
    {
        EXPECT_FALSE(IsValid(Book));
        EXPECT_FALSE(IsValid(Book->BookCollision));
    }
    EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Baseline);
}

TEST_F(BookStackerTest, StackerDerivedInContentBuildsItsRowFromTheBaseTemplate)
{
    ADerivedStacker_C* Stacker = static_cast<ADerivedStacker_C*>(
        SpawnStacker([](ABP_BookStacker_C& S) { S.BooksToStack = {Master()}; }, ADerivedStacker_C::StaticClass()));
    EXPECT_EQ(Stacker->SpawnBooksCalls, 1) << "the construction script calls the override";
    EXPECT_EQ(RowBooks(Stacker).size(), 1u);
    // Running the construction script directly does not remove the first row. SpawnBooks runs once
    // more and the new book goes behind the old one, at 4.
    ASSERT_TRUE(FReflectedCall(Stacker, "UserConstructionScript").Run());
    EXPECT_EQ(Stacker->SpawnBooksCalls, 2);
    EXPECT_EQ(RowPositions(Stacker), (std::vector<float>{0.0f, 4.0f}));
}
