#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

class Preferences;

// The recall list of queries run from the root list ("queryHistory"): newest first, at most 50
// entries of 1 to 80 characters, no two equal. While privacy mode is on or usage ranking is off it
// reads as empty and nothing is recorded, but the stored list is kept as it is.
namespace QueryHistory {

constexpr const char* kKey = "queryHistory";
constexpr int kLimit = 50;
constexpr int kMaximumLength = 80;

QStringList all(const Preferences& prefs);
// Stores the first 50 entries.
void setAll(Preferences& prefs, const QStringList& entries);
// Puts the query, trimmed of spaces and tabs, at the front.
void record(Preferences& prefs, const QString& query);

} // namespace QueryHistory

// Spaces and tabs removed at both ends; line breaks stay (trimSpacesAndTabs, core/text/Trim.h).
QString trimBlanks(const QString& text);

} // namespace pelko
