/*
 * Reads and writes the search preferences in the shared store and decides when a query gets the
 * Ask row. Getters go through flag(), number() and list(), which return the caller's fallback when
 * nothing is stored, and number() also clamps. The enum getters map stored strings themselves.
 * Every setter and restoreDefaults() write the store, then invalidate the built-in command cache,
 * then post didChange, skipping each of the last two steps when its pointer is null.
 */
#include "core/search/SearchSettings.h"

#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace pelko {

const QStringList& SearchSettings::keys()
{
    static const QStringList keys = {
        "searchApps", "searchBookmarks", "searchNotes", "searchShortcuts", "searchAppShortcuts",
        "searchCommands", "searchBuiltins", "inlineCalculator", "usageRanking", "maximumResults",
        "filterDuplicateApps", "hideServiceApps", "serviceApps", "searchFiles", "groupFileResults",
        "fileMinimumCharacters", "fileLimit", "fileIgnorePatterns", "fileSearchRoots", "clipboardLimit",
        "assistantFallback", "searchSnippets", "searchEmoji", "emptyField", "showTips", "clipboardImageText"};
    return keys;
}

const QStringList& SearchSettings::defaultServiceApps()
{
    static const QStringList names = {"Archive Utility", "Desk View", "Directory Utility", "Expansion Slot Utility",
                                      "Folder Actions Setup", "Storage Management", "Ticket Viewer",
                                      "iOS App Installer"};
    return names;
}

const QStringList& SearchSettings::defaultFileIgnorePatterns()
{
    static const QStringList patterns = {"node_modules", "DerivedData", "Library", "Caches", "Pods",
                                         "vendor", ".git", "build*", "dist", "out", "target", "*.xcresult",
                                         "*.app"};
    return patterns;
}

const QSet<QString>& SearchSettings::questionOpeners()
{
    // A function-local static: built once, thread-safe.
    static const QSet<QString> openers = {
        "what", "what's", "whats", "how", "why", "who", "who's", "when", "where", "which", "whose",
        "explain", "tell", "describe", "summarize", "summarise", "translate", "write", "draft", "compare",
        "can", "could", "should", "would", "will", "is", "are", "does", "do", "did", "was", "were"};
    return openers;
}

bool SearchSettings::flag(const char* key, bool fallback) const
{
    return m_prefs.boolValue(QLatin1String(key)).value_or(fallback);
}

int SearchSettings::number(const char* key, int fallback, int lowest, int highest) const
{
    const std::optional<qint64> stored = m_prefs.intValue(QLatin1String(key));
    if (!stored)
        return fallback;
    // Clamped while still 64-bit, so a stored value beyond int's range cannot wrap before the
    // check: maximumResults stored as 100 reads 30, and stored as 0 reads 4.
    return int(std::clamp<qint64>(*stored, lowest, highest));
}

QStringList SearchSettings::list(const char* key, const QStringList& fallback) const
{
    return m_prefs.stringListValue(QLatin1String(key)).value_or(fallback);
}

QStringList SearchSettings::fileSearchRoots() const
{
    return list("fileSearchRoots", {homeFolder()});
}

SearchSettings::AssistantFallback SearchSettings::assistantFallback() const
{
    const QString stored = m_prefs.stringValue(QStringLiteral("assistantFallback")).value_or(QString());
    if (stored == QLatin1String("anyPhrase"))
        return AssistantFallback::anyPhrase;
    if (stored == QLatin1String("never"))
        return AssistantFallback::never;
    return AssistantFallback::questions;
}

SearchSettings::EmptyField SearchSettings::emptyField() const
{
    // Only the exact string "nothing" selects nothing; a missing value, or any other string, reads
    // as recents.
    return m_prefs.stringValue(QStringLiteral("emptyField")) == QStringLiteral("nothing") ? EmptyField::nothing
                                                                                         : EmptyField::recents;
}

void SearchSettings::setFileSearchRoots(const QStringList& paths)
{
    QStringList sorted = paths;
    std::sort(sorted.begin(), sorted.end()); // QString's operator< is plain UTF-16 order
    // std::unique drops only adjacent equal strings, which the sort has brought together: ["/b",
    // "/a", "/b"] is stored as ["/a", "/b"], while "/A" and "/a" both stay.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    set("fileSearchRoots", sorted);
}

void SearchSettings::setAssistantFallback(AssistantFallback fallback)
{
    // Indexed by the enum's value, so this order must match the declaration questions, anyPhrase,
    // never.
    static const char* const raw[] = {"questions", "anyPhrase", "never"};
    set("assistantFallback", QString::fromLatin1(raw[int(fallback)]));
}

void SearchSettings::setEmptyField(EmptyField field)
{
    set("emptyField", field == EmptyField::nothing ? QStringLiteral("nothing") : QStringLiteral("recents"));
}

void SearchSettings::set(const char* key, const QVariant& value)
{
    m_prefs.setValue(QLatin1String(key), value);
    // The cache is cleared before didChange is posted, so a listener that rebuilds on the
    // notification already sees the old stamp gone.
    if (m_builtinCache)
        m_builtinCache->invalidate();
    if (m_notifications)
        m_notifications->post(QLatin1String(kDidChange));
}

void SearchSettings::restoreDefaults()
{
    // Keys are removed, not written, so each getter falls back to its own default; invalidation
    // and the notification happen once for the whole reset.
    for (const QString& key : keys())
        m_prefs.remove(key);
    if (m_builtinCache)
        m_builtinCache->invalidate();
    if (m_notifications)
        m_notifications->post(QLatin1String(kDidChange));
}

bool SearchSettings::offersAssistant(const QString& query) const
{
    // Spaces and tabs only: a query that ends in a line break keeps it.
    qsizetype start = 0;
    qsizetype end = query.size();
    // Line breaks are neither tab nor space separator, so they are not trimmed: for "why is it?"
    // followed by a break, endsWith('?') below is false.
    auto blank = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    const QString trimmed = query.mid(start, end - start);
    const QStringList words = trimmed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const bool asks = trimmed.endsWith(QLatin1Char('?'));
    // Two words or fewer without a final question mark never get the row, whatever the preference:
    // "open mail" is refused even under anyPhrase, while "open mail?" goes on.
    if (words.size() <= 2 && !asks)
        return false;
    switch (assistantFallback()) {
    case AssistantFallback::never:
        return false;
    case AssistantFallback::anyPhrase:
        return true;
    case AssistantFallback::questions:
        break;
    }
    if (asks)
        return true;
    // Here words holds at least three entries: a shorter query returned above unless it ends in
    // "?", and such a query has just returned.
    QString first = words.first().toLower();
    qsizetype a = 0;
    qsizetype b = first.size();
    // Punctuation is stripped from both ends of the first word only, so "(Why" becomes "why" and
    // matches, while the apostrophe inside "what's" is kept.
    while (a < b && first.at(a).isPunct())
        ++a;
    while (b > a && first.at(b - 1).isPunct())
        --b;
    return questionOpeners().contains(first.mid(a, b - a));
}

} // namespace pelko
