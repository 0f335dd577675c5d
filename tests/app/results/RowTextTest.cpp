/*
 * Table-driven checks of the pure functions behind a result row: highlight runs, path detection,
 * tooltip and accessibility texts, keycaps, selection paint and card widths. Each case states its
 * input and expected output and is named in the failure message. No widget or event loop is
 * involved.
 */
#include "app/Model/ResultItem.h"
#include "app/Panel/CardLayout.h"
#include "app/Panel/PanelMetrics.h"
#include "app/Panel/ResultDelegateLayout.h"

#include <cmath>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using HRun = ResultDelegateLayout::Run;

// Positions count user-perceived characters, but runs are (start, length) in UTF-16 code units,
// sorted, deduplicated and merged when adjacent. Positions below zero or past the last character
// are dropped. For example, family + "ab" is 10 units, so positions 0 and 1 cover the 8-unit emoji
// and 'a', giving {0, 9}. In "caf" + accent + "s", positions 3 and 4 span the two-unit é and 's',
// giving {3, 3}.
TEST(HighlightRuns, GraphemePositionsBecomeMergedUtf16Ranges)
{
    struct Case {
        const char* name;
        QString title;
        std::vector<int> positions;
        std::vector<HRun> runs;
    };
    const QString family = QString::fromUtf8("👨‍👩‍👧"); // 8 code units, one character
    const QString flag = QString::fromUtf8("🇲🇰");      // 4 code units, one character
    const QString accent = QStringLiteral("e\u0301");     // 2 code units, one character
    const Case cases[] = {
        {"no positions", "Safari", {}, {}},
        {"first and third letters", "Safari", {0, 2}, {{0, 1}, {2, 1}}},
        {"adjacent letters merge", "Safari", {0, 1, 2}, {{0, 3}}},
        {"order and duplicates do not matter", "Safari", {2, 0, 2, 1}, {{0, 3}}},
        {"past the end ignored", "Safari", {5, 6, 40}, {{5, 1}}},
        {"negative ignored", "Safari", {-1, 0}, {{0, 1}}},
        {"empty title", "", {0}, {}},
        {"an emoji family counts once", family + "ab", {0, 1}, {{0, 9}}},
        {"after the emoji", family + "ab", {2}, {{9, 1}}},
        {"a flag is one character", "a" + flag + "b", {1}, {{1, 4}}},
        {"a combining accent stays with its letter", "caf" + accent + "s", {3, 4}, {{3, 3}}},
        {"surrogate pair then letter", QString::fromUtf8("𝒜b"), {1}, {{2, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultDelegateLayout::highlightRuns(c.title, c.positions), c.runs) << c.name;
}

// In these cases, text counts as a path when it begins with / or ~/, even after leading spaces or
// with words following. A lone ~, plain words, an empty string and a relative a/b/c do not.
TEST(RowTexts, PathsAreElidedInTheMiddle)
{
    struct Case {
        QString text;
        bool path;
    };
    const Case cases[] = {
        {"~/Projects/pelko and more words", true},
        {"/usr/share/applications", true},
        {"/", true},
        {"~", false},
        {"plain words", false},
        {"  ~/a b", true}, // leading spaces are dropped with the empty pieces
        {"", false},
        {"a/b/c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultDelegateLayout::looksLikePath(c.text), c.path) << c.text.toStdString();
}

// The tooltip is the title, plus a newline and the subtitle whenever a subtitle is set, even an
// empty one. The accessible value joins a non-empty subtitle and the accessory with ", ". keycap
// numbers rows 0 to 8 as Ctrl+1 to Ctrl+9 only when its flag is on. Keycap opacity is 0.8 unless
// either flag is set.
TEST(RowTexts, TooltipAccessibilityAndKeycaps)
{
    ResultItem both{.id = "a", .title = "Files", .subtitle = QString("Open the file manager"), .accessory = QString("Alias")};
    ResultItem emptySubtitle{.id = "b", .title = "Files", .subtitle = QString("")};
    ResultItem bare{.id = "c", .title = "Files"};
    ResultItem labelled{.id = "d", .title = "Files", .primaryLabel = QString("Open")};

    EXPECT_EQ(ResultDelegateLayout::tooltip(both), "Files\nOpen the file manager");
    EXPECT_EQ(ResultDelegateLayout::tooltip(emptySubtitle), "Files\n");
    EXPECT_EQ(ResultDelegateLayout::tooltip(bare), "Files");
    EXPECT_EQ(ResultDelegateLayout::accessibleValue(both), "Open the file manager, Alias");
    EXPECT_EQ(ResultDelegateLayout::accessibleValue(emptySubtitle), "");
    EXPECT_EQ(ResultDelegateLayout::accessibleValue(bare), "");
    EXPECT_EQ(ResultDelegateLayout::accessibleHint(labelled), "Open with Return");
    EXPECT_EQ(ResultDelegateLayout::accessibleHint(bare), "Return activates");
    // The label is used as written, %@ included, and the row title follows after a comma.
    EXPECT_EQ(ResultDelegateLayout::quickActionAccessibleName("Copy %@", "Files"), "Copy %@, Files");
    EXPECT_EQ(ResultDelegateLayout::quickActionTooltip("Reveal", QString("Ctrl+↵")), "Reveal (Ctrl+↵)");
    EXPECT_EQ(ResultDelegateLayout::quickActionTooltip("Reveal", std::nullopt), "Reveal");

    EXPECT_EQ(ResultDelegateLayout::keycap(0, true), QString("Ctrl+1"));
    EXPECT_EQ(ResultDelegateLayout::keycap(8, true), QString("Ctrl+9"));
    EXPECT_EQ(ResultDelegateLayout::keycap(9, true), std::nullopt);
    EXPECT_EQ(ResultDelegateLayout::keycap(0, false), std::nullopt);
    EXPECT_EQ(ResultDelegateLayout::keycapOpacity(false, false), 0.8);
    EXPECT_EQ(ResultDelegateLayout::keycapOpacity(true, false), 1.0);
    EXPECT_EQ(ResultDelegateLayout::keycapOpacity(false, true), 1.0);
}

// The contrast flag changes only opacities, never colours, widths or the last flag. For example,
// outline keeps 0.02 and 1.5 while its accent opacity rises from 0.6 to 0.9.
TEST(RowTexts, SelectionStylesPaintTheirOpacities)
{
    using S = PaletteStyle::Selection;
    using P = ResultDelegateLayout::SelectionPaint;
    using C = P::Colour;
    struct Case {
        S style;
        bool contrast;
        P paint;
    };
    const Case cases[] = {
        {S::fill, false, {C::text, 0.075, C::text, 0.1, 0.75, false}},
        {S::fill, true, {C::text, 0.16, C::text, 0.4, 0.75, false}},
        {S::bar, false, {C::text, 0.05, std::nullopt, 0, 0, true}},
        {S::bar, true, {C::text, 0.12, std::nullopt, 0, 0, true}},
        {S::outline, false, {C::text, 0.02, C::accent, 0.6, 1.5, false}},
        {S::outline, true, {C::text, 0.02, C::accent, 0.9, 1.5, false}},
        {S::accent, false, {C::accent, 0.18, C::accent, 0.35, 0.75, false}},
        {S::accent, true, {C::accent, 0.32, C::accent, 0.35, 0.75, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultDelegateLayout::selectionPaint(c.style, c.contrast), c.paint) << int(c.style) << c.contrast;
}

// Worked example: a 680 palette on a 1920 viewport leaves 1240 of room. That is capped to 320, so
// the total is 1000. The list takes 0.42 × 1000 = 420, its cap, and the card gets 1000 − 420 − 1 =
// 579. With places on, the detail width becomes 0.7 × (palette + room − 1), yet the total still
// widens only from 240 of room. A NaN viewport gives no detail and keeps the palette width.
TEST(CardWidths, SidePiecesTakeTheRoomBesideThePalette)
{
    struct Case {
        const char* name;
        double palette;
        double viewport;
        bool places;
        double detail;
        double total;
        CardLayout::Columns columns;
    };
    const Case cases[] = {
        // Room below 240: the card layout stays as wide as the palette, the list takes 0.42 of it.
        {"narrow screen", 680, 800, false, 120, 680, {285.6, 393.4}},
        {"no room at all", 680, 600, false, 0, 680, {285.6, 393.4}},
        {"exactly 240", 680, 920, false, 240, 920, {386.4, 532.6}},
        {"room capped at 320", 680, 1920, false, 320, 1000, {420, 579}},
        {"wide palette caps the list at 420", 1000, 1320, false, 320, 1320, {420, 899}},
        {"places use the map width", 680, 1920, true, 0.7 * (680 + 320 - 1), 1000, {420, 579}},
        {"places on a narrow screen", 680, 700, true, 0.7 * (680 + 20 - 1), 680, {285.6, 393.4}},
        {"viewport not known yet", 680, std::nan(""), false, 0, 680, {285.6, 393.4}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CardLayout::detailPaneWidth(c.places, c.palette, c.viewport), c.detail) << c.name;
        // Only the viewport's width matters here; every case passes a height of 0.
        const double total = PanelMetrics::cardTotalWidth(c.palette, QSizeF(c.viewport, 0));
        EXPECT_DOUBLE_EQ(total, c.total) << c.name;
        const CardLayout::Columns columns = CardLayout::columns(total);
        EXPECT_DOUBLE_EQ(columns.list, c.columns.list) << c.name;
        EXPECT_DOUBLE_EQ(columns.card, c.columns.card) << c.name;
    }
}

} // namespace
} // namespace pelko
