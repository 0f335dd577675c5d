/*
 * Keeps the recall list under one preferences key, and recallAllowed() gates both reading and
 * recording. record() reads through all(), removes any earlier copy, puts the query in front and
 * lets setAll() cut the tail.
 */
#include "app/Model/QueryHistory.h"

#include "app/Model/PrivacyMode.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/text/Graphemes.h"
#include "core/text/Trim.h"

namespace pelko {

QString trimBlanks(const QString& text)
{
    return trimSpacesAndTabs(text);
}

namespace QueryHistory {
namespace {

bool recallAllowed(const Preferences& prefs)
{
    // SearchSettings takes a non-const Preferences; here it is only asked for usageRanking().
    return SearchSettings(const_cast<Preferences&>(prefs)).usageRanking() && !PrivacyMode::isOn(prefs);
}

} // namespace

QStringList all(const Preferences& prefs)
{
    if (!recallAllowed(prefs))
        return {};
    return prefs.stringListValue(QString::fromLatin1(kKey)).value_or(QStringList());
}

void setAll(Preferences& prefs, const QStringList& entries)
{
    prefs.setStringList(QString::fromLatin1(kKey), entries.mid(0, kLimit));
}

void record(Preferences& prefs, const QString& query)
{
    if (!recallAllowed(prefs))
        return;
    const QString q = trimBlanks(query);
    // For example, "  ls\t" is stored as "ls". Blank text or text over 80 graphemes is dropped.
    if (q.isEmpty() || Graphemes::count(q) > kMaximumLength)
        return;
    QStringList list = all(prefs);
    // With 50 stored entries, a new query makes 51 and setAll() drops the oldest.
    list.removeAll(q);
    list.prepend(q);
    setAll(prefs, list);
}

} // namespace QueryHistory
} // namespace pelko
