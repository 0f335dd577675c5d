#pragma once

#include <QString>

// Rewrites a query typed in the interface language into the English phrasing that the
// calculators, converters, timers and other parsers understand ("vor 3 tagen" -> "3 days ago").
namespace pelko::QueryLocalization {

// The English rewrite of `query` for the resolved interface language; the query itself when
// nothing applies. Remembers the last rewrite, so repeated calls for one keystroke are cheap.
// Safe from any thread.
QString toEnglish(const QString& query);

// The rewrite for a given language ("en", "de", "es", "fr", "mk"): the place rules for every
// language, then the language's value rules and word rules; then every pair of spaces becomes
// one (in one pass) and spaces and tabs are trimmed from both ends.
QString translate(const QString& query, const QString& language);

// Compiles the rules of the resolved interface language now, so that the first query does not
// wait for them: for idle time after launch.
void prepare();

} // namespace pelko::QueryLocalization
