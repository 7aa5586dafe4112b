#pragma once

#include "Core/Text.h"

// The debug panel's own texts: localizable texts of one namespace, each under its key, shown by
// their source strings.
struct FPanelText
{
    const char* Key;
    const char* Source;
};

inline constexpr const char* PanelTextNamespace = "[956F1A144ABF17964C7C469141E08024]";

inline FText MakePanelText(const FPanelText& Text)
{
    return FText::AsLocalizable(PanelTextNamespace, Text.Key, Text.Source);
}

namespace PanelTexts
{
// --- Labels of the tree, shown until the first refresh (the last three always) ---
inline constexpr FPanelText BookName{"3D9127614865E9B86B9BD7BC82D2ADF3", "Book name"};
inline constexpr FPanelText TotalAmount{"08BE51284A7D252117314C9FE3D7CBA8", "Total Amount Of Pages"};
inline constexpr FPanelText TurnedPages{"B06AFB9541DC6645B353BBB4F04E3DDE", "Turned Pages"};
inline constexpr FPanelText NextIndex{"8A8062E946B3407384984688F2838370", "Next Index"};
inline constexpr FPanelText PreviousIndex{"204E7CFD48AE9CD29C90CC80C6224398", "Previous Index"};
inline constexpr FPanelText ForwardCue{"931F0D594F8434DEDE56259C15736C85", "Forward Cue"};
inline constexpr FPanelText BackwardCue{"21A6EEEE4332B906DB703BB1CAFE3A12", "Backward Cue"};
inline constexpr FPanelText BookContent{"548793844CA51EE2DE05DCB84E22E4AA", "Book Content:"};

// --- Patterns and fallbacks of the refresh ---
inline constexpr FPanelText TotalAmountPattern{"E3FECF40404806636BFE7688181F3D80", "Total Amount Of Pages: {Amount}"};
inline constexpr FPanelText TurnedPattern{"3E5D94F94F687A48566339ADED21DB4A", "Turned: {number} Remaining: {number2}"};
inline constexpr FPanelText NextIndexPattern{"3A1A6DD749DA43F1292CC1B5FAE35F84", "Next Index: {number}"};
inline constexpr FPanelText NoNext{"F3810159418CF0F4F9FC93BB05665277", "No Next"};
inline constexpr FPanelText PreviousIndexPattern{"0A49D33049AFF62F499DFFAE36C72822", "Previous Index: {number}"};
inline constexpr FPanelText NoPrevious{"8A9E09AC4B450FD5E95613A46C8C3BBA", "No Previous"};
// The two cover lines end in two spaces.
inline constexpr FPanelText FrontCoverLine{"9F36C1824822006C881FDABE2E410094", "Front Cover | Index: 0 | Queue: {Queue} | Turn: {turned}  "};
inline constexpr FPanelText PageLine{"B4280BD4475FFB0465E64CA49F919390",
                                     "{name} | Index: {index} | Order: {order} Queue: {Queue} | Turn: {turned}"};
inline constexpr FPanelText BackCoverLine{"205717CB49FE423FC15CF0A9006713CF", "Back Cover | Index: {index} | Queue: {Queue} | Turn: {turned}  "};
} // namespace PanelTexts
