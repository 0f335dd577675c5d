/*
 * Turns the index's shortcuts into palette rows. Each row runs its shortcut or opens it in the
 * tool. The list holds all shortcuts for blank text, otherwise only those whose names fuzzily
 * match, ordered by score.
 */
#include "app/Shortcuts/ShortcutResults.h"

#include "app/Shortcuts/ShortcutsIndex.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"

#include <algorithm>

namespace pelko {

namespace {

// White space other than line breaks off both ends.
QString trimmedQuery(const QString& text)
{
    // Line breaks are not counted as blank, so " \tabc " trims to "abc", but a query ending in a
    // newline keeps it.
    const auto blank = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r'); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

ResultItem ShortcutResults::item(const UserShortcut& shortcut, const std::vector<int>& highlights, ShortcutsIndex& index)
{
    const QString key = QStringLiteral("shortcut:") + shortcut.id;
    // The actions capture a pointer to the index and a copy of the shortcut, so the index must
    // outlive every row built here.
    ShortcutsIndex* target = &index;
    ResultItem row{
        .id = key,
        .title = shortcut.name,
        .subtitle = Localization::string(QStringLiteral("Shortcut")),
        .icon = ItemIcon::symbol(QStringLiteral("square.2.layers.3d")),
        .accessory = QStringLiteral("Run"),
        .usageKey = key,
        // The palette counts the chosen row under its usage key.
        .action = ResultItem::Action::run([target, shortcut] { target->run(shortcut, false); }),
        .highlights = highlights,
    };
    // The alternate action hides the palette, then asks the index to open the shortcut in the
    // tool.
    row.alternateAction = [target, shortcut] {
        target->hidePalette();
        target->open(shortcut);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Run Shortcut"));
    row.alternateLabel = Localization::string(QStringLiteral("Open in Shortcuts"));
    return row;
}

std::vector<ResultItem> ShortcutResults::results(const QString& query, ShortcutsIndex& index)
{
    const std::vector<UserShortcut>& shortcuts = index.shortcuts();
    const QString text = trimmedQuery(query);
    std::vector<ResultItem> rows;
    if (text.isEmpty()) {
        for (const UserShortcut& shortcut : shortcuts)
            rows.push_back(item(shortcut, {}, index));
        return rows;
    }
    struct Hit {
        const UserShortcut* shortcut;
        FuzzyMatch match;
    };
    std::vector<Hit> hits;
    for (const UserShortcut& shortcut : shortcuts) {
        if (std::optional<FuzzyMatch> match = Fuzzy::match(text, shortcut.name))
            hits.push_back(Hit{&shortcut, std::move(*match)});
    }
    // std::stable_sort on descending score is what keeps equal scores in index order; std::sort
    // would not.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.match.score > b.match.score; });
    for (Hit& hit : hits)
        rows.push_back(item(*hit.shortcut, std::move(hit.match.positions), index));
    return rows;
}

} // namespace pelko
