// The panel's widget tree template: every widget and slot under its name, with its settings, depth
// first in the order in which it is built; a panel lists its children in this order.

#include "debug_overlay/PanelTexts.h"
#include "debug_overlay/Widget_Book_Debug.h"

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "UI/Border.h"
#include "UI/CanvasPanel.h"
#include "UI/HorizontalBox.h"
#include "UI/TextBlock.h"
#include "UI/VerticalBox.h"
#include "UI/WidgetTree.h"

namespace
{
// The flags of the widgets and slots of a tree that comes with its class, as loaded ones carry them.
constexpr EObjectFlags LoadedFlags = RF_Transactional | RF_WasLoaded | RF_LoadCompleted;

// The tables below name the classes; a mismatch is a fault of the table.
template <class T>
T& As(UObject* Object)
{
    T* Typed = Cast<T>(Object);
    ENGINE_CHECK(Typed != nullptr);
    return *Typed;
}

// --- Slot settings; what is not set keeps the slot class's defaults ---

// The widget's top-right corner 10 units left of the canvas's right edge and 10 below its top.
void PinToTopRight(UPanelSlot& Slot)
{
    UCanvasPanelSlot& CanvasSlot = As<UCanvasPanelSlot>(&Slot);
    CanvasSlot.LayoutData.Anchors = FAnchors{FVector2D(1.0f, 0.0f), FVector2D(1.0f, 0.0f)};
    CanvasSlot.LayoutData.Alignment = FVector2D(1.0f, 0.0f);
    CanvasSlot.LayoutData.Offsets = FMargin(-10.0f, 10.0f, 0.0f, 0.0f);
    CanvasSlot.bAutoSize = true;
}

// The widget's bottom-right corner 10 units left of the canvas's right edge and 10 above its bottom.
void PinToBottomRight(UPanelSlot& Slot)
{
    UCanvasPanelSlot& CanvasSlot = As<UCanvasPanelSlot>(&Slot);
    CanvasSlot.LayoutData.Anchors = FAnchors{FVector2D(1.0f, 1.0f), FVector2D(1.0f, 1.0f)};
    CanvasSlot.LayoutData.Alignment = FVector2D(1.0f, 1.0f);
    CanvasSlot.LayoutData.Offsets = FMargin(-10.0f, -10.0f, 0.0f, 0.0f);
    CanvasSlot.bAutoSize = true;
}

void PadBorderContent(UPanelSlot& Slot)
{
    As<UBorderSlot>(&Slot).Padding = FMargin(10.0f);
}

// Keeps the forward queue column 20 units away from the backward one.
void SpaceFromNextColumn(UPanelSlot& Slot)
{
    As<UHorizontalBoxSlot>(&Slot).Padding = FMargin(0.0f, 0.0f, 20.0f, 0.0f);
}

// --- Widget settings ---

// A dark, translucent box.
void ShadeBox(UWidget& Widget)
{
    UBorder& Border = As<UBorder>(&Widget);
    Border.Padding = FMargin(10.0f);
    Border.BrushColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.25f);
}

// The font's default typeface.
void HeadingFont(UWidget& Widget)
{
    As<UTextBlock>(&Widget).Font.Size = 14;
}

void RegularFont(UWidget& Widget)
{
    FSlateFontInfo& Font = As<UTextBlock>(&Widget).Font;
    Font.TypefaceFontName = FName("Regular");
    Font.Size = 12;
}

struct FTreeWidget
{
    const char* Name;
    UClass* (*Class)();
    // None: the tree's root.
    const char* Parent;
    const char* SlotName;
    // None: the class defaults.
    void (*SetUpSlot)(UPanelSlot& Slot);
    void (*SetUpWidget)(UWidget& Widget);
    // A member of the panel refers to it.
    bool bMember;
};

const FTreeWidget TreeWidgets[] = {
    {"CanvasPanel_0", &UCanvasPanel::StaticClass, nullptr, nullptr, nullptr, nullptr, false},
    {"Border_518", &UBorder::StaticClass, "CanvasPanel_0", "CanvasPanelSlot_3", &PinToTopRight, &ShadeBox, false},
    {"VerticalBox_242", &UVerticalBox::StaticClass, "Border_518", "BorderSlot_0", &PadBorderContent, nullptr, false},
    {"BookNameText", &UTextBlock::StaticClass, "VerticalBox_242", "VerticalBoxSlot_2", nullptr, &HeadingFont, true},
    {"TotalAmountText", &UTextBlock::StaticClass, "VerticalBox_242", "VerticalBoxSlot_1", nullptr, &RegularFont, true},
    {"TurnedPagesText", &UTextBlock::StaticClass, "VerticalBox_242", "VerticalBoxSlot_7", nullptr, &RegularFont, true},
    {"NextIndexText", &UTextBlock::StaticClass, "VerticalBox_242", "VerticalBoxSlot_5", nullptr, &RegularFont, true},
    {"PreviousIndexText", &UTextBlock::StaticClass, "VerticalBox_242", "VerticalBoxSlot_6", nullptr, &RegularFont, true},
    {"HorizontalBox_206", &UHorizontalBox::StaticClass, "VerticalBox_242", "VerticalBoxSlot_0", nullptr, nullptr, false},
    {"Forwards", &UVerticalBox::StaticClass, "HorizontalBox_206", "HorizontalBoxSlot_4", &SpaceFromNextColumn, nullptr, false},
    {"ForwardCueText", &UTextBlock::StaticClass, "Forwards", "VerticalBoxSlot_3", nullptr, &RegularFont, false},
    {"ForwardCue", &UVerticalBox::StaticClass, "Forwards", "VerticalBoxSlot_4", nullptr, nullptr, true},
    {"Backwards", &UVerticalBox::StaticClass, "HorizontalBox_206", "HorizontalBoxSlot_2", nullptr, nullptr, false},
    {"BackwardsCueText", &UTextBlock::StaticClass, "Backwards", "VerticalBoxSlot_3", nullptr, &RegularFont, false},
    {"BackwwardsCue", &UVerticalBox::StaticClass, "Backwards", "VerticalBoxSlot_4", nullptr, nullptr, true},
    {"Border_266", &UBorder::StaticClass, "CanvasPanel_0", "CanvasPanelSlot_2", &PinToBottomRight, &ShadeBox, false},
    {"VerticalBox_796", &UVerticalBox::StaticClass, "Border_266", "BorderSlot_0", &PadBorderContent, nullptr, false},
    {"TextBlock_155", &UTextBlock::StaticClass, "VerticalBox_796", "VerticalBoxSlot_1", nullptr, &HeadingFont, false},
    {"PagesInfo", &UVerticalBox::StaticClass, "VerticalBox_796", "VerticalBoxSlot_0", nullptr, nullptr, true},
};

// The texts the tree's text blocks show when built.
struct FTreeText
{
    const char* Widget;
    FPanelText Text;
};

const FTreeText TreeTexts[] = {
    {"BookNameText", PanelTexts::BookName},
    {"TotalAmountText", PanelTexts::TotalAmount},
    {"TurnedPagesText", PanelTexts::TurnedPages},
    {"NextIndexText", PanelTexts::NextIndex},
    {"PreviousIndexText", PanelTexts::PreviousIndex},
    {"ForwardCueText", PanelTexts::ForwardCue},
    {"BackwardsCueText", PanelTexts::BackwardCue},
    {"TextBlock_155", PanelTexts::BookContent},
};

UWidget* BuildTreeWidget(UWidgetTree& Tree, const FTreeWidget& Row)
{
    UWidget* Widget = NewObject<UWidget>(&Tree, Row.Class(), FName(Row.Name), LoadedFlags);
    ENGINE_CHECK(Widget != nullptr);
    if (Row.Parent == nullptr)
    {
        Tree.RootWidget = Widget;
    }
    else
    {
        UPanelWidget* Parent = Tree.FindWidget<UPanelWidget>(FName(Row.Parent));
        ENGINE_CHECK(Parent != nullptr);
        UPanelSlot* Slot = Parent->AddChildInNamedSlot(Widget, FName(Row.SlotName));
        ENGINE_CHECK(Slot != nullptr);
        Slot->SetFlags(LoadedFlags);
        if (Row.SetUpSlot != nullptr)
        {
            Row.SetUpSlot(*Slot);
        }
    }
    if (Row.SetUpWidget != nullptr)
    {
        Row.SetUpWidget(*Widget);
    }
    Widget->bIsVariable = Row.bMember;
    return Widget;
}
} // namespace

void UWidget_Book_Debug_C::BuildTreeTemplate(UDynamicClass* Class)
{
    UWidgetTree* Tree = NewObject<UWidgetTree>(Class, FName("WidgetTree"), RF_Public | RF_Transactional);
    Class->TemplateSubobjects.Insert(Tree, 0);
    for (const FTreeWidget& Row : TreeWidgets)
    {
        BuildTreeWidget(*Tree, Row);
    }
    for (const FTreeText& Text : TreeTexts)
    {
        As<UTextBlock>(Tree->FindWidget(FName(Text.Widget))).SetText(MakePanelText(Text.Text));
    }
}
