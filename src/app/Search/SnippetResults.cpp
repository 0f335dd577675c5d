/*
 * Builds snippet rows: the snippets mode's list, filtered and ranked by the query, and the single
 * row each snippet gets. A row pastes on its primary action and copies on its alternate. Both
 * first go through makeText, which asks the user for any fields (hiding the palette first) and
 * then expands placeholders against the clipboard text of that moment. A cancelled field dialog
 * ends the action with nothing pasted or copied.
 */
#include "app/Search/SnippetResults.h"

#include "app/Search/ClipboardResults.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/SummaryLine.h"

#include <algorithm>

namespace pelko::SnippetResults {

namespace {

// The text a snippet pastes: its fields filled, then its placeholders expanded.
std::optional<QString> makeText(const Snippet& snippet, const SearchEnvironment& env)
{
    const std::optional<QString> body = filledBody(snippet, env);
    if (!body)
        return std::nullopt;
    // The clipboard is read when the row runs, not when it is built, so a clipboard placeholder
    // takes what is on the clipboard at paste time.
    return env.snippets().expand(*body, env.ui().clipboardText()).text;
}

} // namespace

std::vector<ResultItem> results(const QString& query, const SearchEnvironment& env)
{
    const QString q = query.trimmed();
    const std::vector<Snippet>& snippets = env.snippets().snippets();
    std::vector<ResultItem> rows;
    // An empty query lists every snippet unranked, in the order the source gives them.
    if (q.isEmpty()) {
        for (const Snippet& snippet : snippets)
            rows.push_back(item(snippet, env));
        return rows;
    }
    const Fuzzy::Pattern pattern(q);
    std::vector<std::pair<double, const Snippet*>> scored;
    for (const Snippet& snippet : snippets) {
        // A name match ranks at its fuzzy score plus 10, a body-only substring match at 1.0. A
        // name match scoring 0.4 sits at 10.4, ahead of any body-only hit. Snippets matching
        // neither are dropped.
        if (const std::optional<FuzzyMatch> match = pattern.match(snippet.name))
            scored.emplace_back(match->score + 10, &snippet);
        else if (snippet.body.contains(q, Qt::CaseInsensitive))
            scored.emplace_back(1.0, &snippet);
    }
    // The stable sort keeps the source order among equal scores, such as two body-only hits.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [score, snippet] : scored)
        rows.push_back(item(*snippet, env));
    return rows;
}

ResultItem item(const Snippet& snippet, const SearchEnvironment& env)
{
    const QString key = QStringLiteral("snippet:") + snippet.name;
    const QString label = env.ui().pasteLabel();
    // The actions capture a pointer to the environment and a copy of the snippet, so the
    // environment must outlive the row.
    const SearchEnvironment* environment = &env;
    ResultItem row{
        .id = key,
        .title = snippet.name,
        .subtitle = summaryLine(snippet.body, 120),
        .icon = ItemIcon::symbol(QStringLiteral("text.quote")),
        .accessory = snippet.keyword ? label + QStringLiteral(" · ") + *snippet.keyword : label,
        .usageKey = key,
        .action = ResultItem::Action::run([environment, snippet] {
            if (const std::optional<QString> text = makeText(snippet, *environment)) {
                environment->ui().pasteText(*text);
            }
        }),
    };
    row.alternateAction = [environment, snippet] {
        if (const std::optional<QString> text = makeText(snippet, *environment)) {
            environment->ui().copyAndHide(*text);
        }
    };
    row.primaryLabel = label;
    row.alternateLabel = Localization::string(QStringLiteral("Copy"));
    return row;
}

std::optional<QString> filledBody(const Snippet& snippet, const SearchEnvironment& env)
{
    // With no fields, the body is returned as it is and no dialog is shown.
    const std::vector<SnippetField> fields = env.snippets().fields(snippet.body);
    if (fields.empty())
        return snippet.body;
    // The palette is hidden before the dialog; on cancel nothing here shows it again.
    env.ui().hidePalette();
    const std::optional<QHash<QString, QString>> values = env.ui().askFields(snippet.name, fields);
    if (!values)
        return std::nullopt;
    return env.snippets().fill(snippet.body, *values);
}

} // namespace pelko::SnippetResults
