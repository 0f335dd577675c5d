#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace pelko {

class Preferences;
class NotificationCenter;
class BuiltinCommandsCache;

// The search preferences: which sources root search consults, how many rows it shows, how files
// are searched, what the empty field shows, when an unanswered query is offered to the assistant,
// and a few neighbouring switches. One user-defaults key each; nothing is registered with the
// store: every getter applies its own default and clamps numbers when it reads, so a missing or
// malformed value always reads as a usable one. Getters read the store's in-memory copy and are
// cheap enough for every keystroke.
//
// A value is cheap to make; writers also need the notification centre (to post didChange) and the
// built-in table's cache (cleared on every write, so that the next table shows the change).
class SearchSettings {
public:
    enum class EmptyField { recents, nothing };
    enum class AssistantFallback { questions, anyPhrase, never };

    static constexpr const char* kDidChange = "pelko.searchSettingsDidChange";

    explicit SearchSettings(Preferences& prefs, NotificationCenter* notifications = nullptr,
                            BuiltinCommandsCache* builtinCache = nullptr)
        : m_prefs(prefs), m_notifications(notifications), m_builtinCache(builtinCache)
    {
    }

    // The 26 keys, in the order restoreDefaults() removes them.
    static const QStringList& keys();
    static const QStringList& defaultServiceApps();
    static const QStringList& defaultFileIgnorePatterns();
    // Lower-case words that make a query look like a question.
    static const QSet<QString>& questionOpeners();

    bool searchApps() const { return flag("searchApps", true); }
    bool searchBookmarks() const { return flag("searchBookmarks", true); }
    bool searchNotes() const { return flag("searchNotes", true); }
    bool searchShortcuts() const { return flag("searchShortcuts", true); }
    bool searchAppShortcuts() const { return flag("searchAppShortcuts", true); }
    bool searchCommands() const { return flag("searchCommands", true); }
    bool searchBuiltins() const { return flag("searchBuiltins", true); }
    bool inlineCalculator() const { return flag("inlineCalculator", true); }
    bool usageRanking() const { return flag("usageRanking", true); }
    int maximumResults() const { return number("maximumResults", 12, 4, 30); }
    bool filterDuplicateApps() const { return flag("filterDuplicateApps", true); }
    bool hideServiceApps() const { return flag("hideServiceApps", true); }
    QStringList serviceApps() const { return list("serviceApps", defaultServiceApps()); }
    bool searchFiles() const { return flag("searchFiles", true); }
    bool groupFileResults() const { return flag("groupFileResults", true); }
    int fileMinimumCharacters() const { return number("fileMinimumCharacters", 3, 1, 8); }
    int fileLimit() const { return number("fileLimit", 8, 1, 25); }
    QStringList fileIgnorePatterns() const { return list("fileIgnorePatterns", defaultFileIgnorePatterns()); }
    // Default: the home folder alone, computed at each read.
    QStringList fileSearchRoots() const;
    int clipboardLimit() const { return number("clipboardLimit", 1000, 50, 10000); }
    AssistantFallback assistantFallback() const;
    bool searchSnippets() const { return flag("searchSnippets", true); }
    bool searchEmoji() const { return flag("searchEmoji", true); }
    EmptyField emptyField() const;
    bool showTips() const { return flag("showTips", true); }
    bool clipboardImageText() const { return flag("clipboardImageText", true); }

    // Setters store the value unchanged (numbers are clamped by the reader, not here).
    void setSearchApps(bool on) { set("searchApps", on); }
    void setSearchBookmarks(bool on) { set("searchBookmarks", on); }
    void setSearchNotes(bool on) { set("searchNotes", on); }
    void setSearchShortcuts(bool on) { set("searchShortcuts", on); }
    void setSearchAppShortcuts(bool on) { set("searchAppShortcuts", on); }
    void setSearchCommands(bool on) { set("searchCommands", on); }
    void setSearchBuiltins(bool on) { set("searchBuiltins", on); }
    void setInlineCalculator(bool on) { set("inlineCalculator", on); }
    void setUsageRanking(bool on) { set("usageRanking", on); }
    void setMaximumResults(int value) { set("maximumResults", qint64(value)); }
    void setFilterDuplicateApps(bool on) { set("filterDuplicateApps", on); }
    void setHideServiceApps(bool on) { set("hideServiceApps", on); }
    void setServiceApps(const QStringList& names) { set("serviceApps", names); }
    void setSearchFiles(bool on) { set("searchFiles", on); }
    void setGroupFileResults(bool on) { set("groupFileResults", on); }
    void setFileMinimumCharacters(int value) { set("fileMinimumCharacters", qint64(value)); }
    void setFileLimit(int value) { set("fileLimit", qint64(value)); }
    void setFileIgnorePatterns(const QStringList& patterns) { set("fileIgnorePatterns", patterns); }
    // Stores each path once, in ascending plain string order.
    void setFileSearchRoots(const QStringList& paths);
    void setClipboardLimit(int value) { set("clipboardLimit", qint64(value)); }
    void setAssistantFallback(AssistantFallback fallback);
    void setSearchSnippets(bool on) { set("searchSnippets", on); }
    void setSearchEmoji(bool on) { set("searchEmoji", on); }
    void setEmptyField(EmptyField field);
    void setShowTips(bool on) { set("showTips", on); }
    void setClipboardImageText(bool on) { set("clipboardImageText", on); }

    // Removes the 26 keys (others stay), then posts didChange once.
    void restoreDefaults();

    // Whether an unanswered query gets the Ask row.
    bool offersAssistant(const QString& query) const;

private:
    bool flag(const char* key, bool fallback) const;
    int number(const char* key, int fallback, int lowest, int highest) const;
    QStringList list(const char* key, const QStringList& fallback) const;
    void set(const char* key, const QVariant& value);

    Preferences& m_prefs;
    NotificationCenter* m_notifications;
    BuiltinCommandsCache* m_builtinCache;
};

} // namespace pelko
