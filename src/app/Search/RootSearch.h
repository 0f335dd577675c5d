#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"
#include "app/Search/SearchSources.h"
#include "core/commands/ScriptCommand.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

// The root list: what the text typed in the palette's root mode finds across every source
// (calculator, aliases, companion apps, apps, shortcuts, bookmarks, notes, app actions, app
// shortcuts, snippets, emoji, script commands, built-ins, the extension suggestion), scored,
// raised by learned choices, sorted by score then id and cut to "maximumResults"; recents for an
// empty field. Keeps nothing between calls that could change a result except the calculator's
// pending answer; what it reuses (its candidate lists, each source's titles and usage keys) is
// kept per thread and checked against the sources on every call.
class RootSearch {
public:
    explicit RootSearch(const SearchEnvironment& env) : m_env(env) {}

    std::vector<ResultItem> results(const QString& text) const;

    // The rows other lists share with root search. They keep a pointer to the environment.
    static ResultItem appItem(const AppEntry& app, const std::vector<int>& highlights, const SearchEnvironment& env);
    static ResultItem commandItem(const ScriptCommand& command, const SearchEnvironment& env);
    static ResultItem bookmarkItem(const Bookmark& bookmark, const std::vector<int>& highlights,
                                   const SearchEnvironment& env);

    // Whether a lower-case query names a destructive built-in closely enough to offer it: by the
    // start of its title or of a title word, the whole phrase, or a keyword; scattered letters
    // never do.
    static bool isDeliberate(const QString& query, const QString& title, const QStringList& keywords);
    // Lowers this app's own settings rows to just below the best system settings row, unless
    // the user aliased them.
    static void yieldToSystemSettings(std::vector<ScoredRow>& rows, const QSet<QString>& aliased);
    static const QSet<QString>& destructiveBuiltins();

private:
    class Query;

    std::vector<ResultItem> recents() const;
    ResultItem calculatorItem(double value, const std::optional<QString>& subtitle) const;

    const SearchEnvironment& m_env;
};

} // namespace pelko
