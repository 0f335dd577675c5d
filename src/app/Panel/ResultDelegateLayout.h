#pragma once

#include "app/Panel/PaletteStyle.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

struct ResultItem;

// The measures and texts of one painted result row, as pure functions so that the delegate only
// draws what these decide. Positions in ResultItem::highlights count user-perceived characters;
// they become UTF-16 ranges here and nowhere else.
namespace ResultDelegateLayout {

// A range of the title in UTF-16 code units.
struct Run {
    int start = 0;
    int length = 0;
    bool operator==(const Run&) const = default;
};

// The ranges of the title drawn bold: one per run of adjacent matched characters, in order.
// Duplicate and negative positions, and positions at or past the title's end, change nothing.
std::vector<Run> highlightRuns(const QString& title, const std::vector<int>& positions);

// Whether a subtitle reads as a path (its first word starts with "/" or "~" and holds a "/"):
// such subtitles are elided in the middle, others at the end.
bool looksLikePath(const QString& text);

// The tooltip of the text block: the title, then a line break and the subtitle when there is one
// (also an empty one).
QString tooltip(const ResultItem& item);
// What assistive technologies read: the title as the name, the subtitle and accessory (those
// present, empty ones too) joined with ", " as the value, and what Return does as the hint.
QString accessibleValue(const ResultItem& item);
QString accessibleHint(const ResultItem& item);
// The accessible name of a quick-action button on the row titled `rowTitle`.
QString quickActionAccessibleName(const QString& actionTitle, const QString& rowTitle);
// A quick action's tooltip: the title, and the keycap in parentheses when there is one.
QString quickActionTooltip(const QString& title, const std::optional<QString>& keycap);

// The keycap of rows 0 to 8 ("Ctrl+1" to "Ctrl+9"), none from row 9 on or when keycaps are off.
std::optional<QString> keycap(int index, bool showKeycaps);
// Unselected rows draw their keycap a little faded unless the contrast is increased.
double keycapOpacity(bool selected, bool increasedContrast);


// How a highlight is painted: a rounded shape filled with the text colour or the accent at an
// opacity, an optional border drawn inside the shape, and for `bar` an accent bar on the
// leading edge (4 wide, 2 in, 8 short of the row's top and bottom, radius 2).
struct SelectionPaint {
    enum class Colour { text, accent };
    Colour fill = Colour::text;
    double fillOpacity = 0;
    std::optional<Colour> border;
    double borderOpacity = 0;
    double borderWidth = 0;
    bool leadingBar = false;
    bool operator==(const SelectionPaint&) const = default;
};
SelectionPaint selectionPaint(PaletteStyle::Selection style, bool increasedContrast);

} // namespace ResultDelegateLayout
} // namespace pelko
