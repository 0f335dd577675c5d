/*
 * Pure helpers that turn a result item and its state into the ranges, texts and paint settings the
 * delegate draws. highlightRuns maps user-perceived character positions to UTF-16 runs through
 * Graphemes::boundaries. The others build tooltips, accessible strings through Localization,
 * keycap labels and per-style highlight settings. None of them keeps state.
 */
#include "app/Panel/ResultDelegateLayout.h"

#include "app/Model/ResultItem.h"
#include "core/i18n/Localization.h"
#include "core/text/Graphemes.h"

#include <algorithm>
#include <set>

namespace pelko::ResultDelegateLayout {

std::vector<Run> highlightRuns(const QString& title, const std::vector<int>& positions)
{
    if (positions.empty() || title.isEmpty())
        return {};
    // bounds[i] is where character i starts, and the last entry is the end, so it has one entry
    // more than the character count.
    const std::vector<int> bounds = Graphemes::boundaries(title);
    const int characters = int(bounds.size()) - 1;
    // The set sorts positions and drops duplicates, so adjacent characters are seen in order and
    // merged. For "abcd" with positions {3,0,1,1}, the runs are {0,2} and {3,1}.
    std::set<int> matched;
    for (int p : positions)
        if (p >= 0 && p < characters)
            matched.insert(p);
    std::vector<Run> runs;
    for (int p : matched) {
        const int start = bounds[size_t(p)];
        const int end = bounds[size_t(p) + 1];
        if (!runs.empty() && runs.back().start + runs.back().length == start)
            runs.back().length += end - start;
        else
            runs.push_back(Run{start, end - start});
    }
    return runs;
}

bool looksLikePath(const QString& text)
{
    // Empty text has no words, so first stays empty and the result is false. "~/Notes" and "/tmp"
    // qualify, while "~user" has no "/" and does not.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const QString first = words.isEmpty() ? text : words.first();
    return (first.startsWith(u'/') || first.startsWith(u'~')) && first.contains(u'/');
}

QString tooltip(const ResultItem& item)
{
    // An empty subtitle is still appended, which leaves a trailing line break.
    if (!item.subtitle)
        return item.title;
    return item.title + u'\n' + *item.subtitle;
}

QString accessibleValue(const ResultItem& item)
{
    QStringList parts;
    if (item.subtitle)
        parts << *item.subtitle;
    if (item.accessory)
        parts << Localization::string(*item.accessory);
    return parts.join(QStringLiteral(", "));
}

QString accessibleHint(const ResultItem& item)
{
    // The translated pattern gets the item's own label in place of its "%@".
    if (item.primaryLabel)
        return Localization::string(QStringLiteral("%@ with Return")).replace(QStringLiteral("%@"), *item.primaryLabel);
    return Localization::string(QStringLiteral("Return activates"));
}

QString quickActionAccessibleName(const QString& actionTitle, const QString& rowTitle)
{
    // Filled one placeholder at a time, so that a title holding "%@" stays as it is.
    const QString format = Localization::string(QStringLiteral("%@, %@"));
    const qsizetype first = format.indexOf(QStringLiteral("%@"));
    const qsizetype second = format.indexOf(QStringLiteral("%@"), first + 2);
    // A translation without two placeholders falls back to joining with ", ". With "%@, %@", first
    // is 0 and second is 4, giving action + ", " + row.
    if (first < 0 || second < 0)
        return actionTitle + QStringLiteral(", ") + rowTitle;
    return format.left(first) + actionTitle + format.mid(first + 2, second - first - 2) + rowTitle
           + format.mid(second + 2);
}

QString quickActionTooltip(const QString& title, const std::optional<QString>& keycap)
{
    return keycap ? title + QStringLiteral(" (") + *keycap + u')' : title;
}

std::optional<QString> keycap(int index, bool showKeycaps)
{
    // Only rows 0 to 8 get a label, "Ctrl+1" to "Ctrl+9"; row 9 and beyond get none.
    if (!showKeycaps || index < 0 || index > 8)
        return std::nullopt;
    return QStringLiteral("Ctrl+%1").arg(index + 1);
}

double keycapOpacity(bool selected, bool increasedContrast)
{
    return selected || increasedContrast ? 1.0 : 0.8;
}

SelectionPaint selectionPaint(PaletteStyle::Selection style, bool increasedContrast)
{
    using C = SelectionPaint::Colour;
    const bool hi = increasedContrast;
    // Each result lists fill colour, fill opacity, border colour, border opacity, border width and
    // bar. Only outline ignores contrast for its fill.
    switch (style) {
    case PaletteStyle::Selection::fill:
        return {C::text, hi ? 0.16 : 0.075, C::text, hi ? 0.4 : 0.1, 0.75, false};
    case PaletteStyle::Selection::bar:
        return {C::text, hi ? 0.12 : 0.05, std::nullopt, 0, 0, true};
    case PaletteStyle::Selection::outline:
        return {C::text, 0.02, C::accent, hi ? 0.9 : 0.6, 1.5, false};
    case PaletteStyle::Selection::accent:
        return {C::accent, hi ? 0.32 : 0.18, C::accent, 0.35, 0.75, false};
    }
    // A value outside the listed styles paints nothing: text fill at opacity 0, no border and no
    // bar.
    return {};
}

} // namespace pelko::ResultDelegateLayout
