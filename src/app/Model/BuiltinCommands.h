#pragma once

#include "app/Model/BuiltinServices.h"
#include "app/Model/ResultItem.h"
#include "core/util/Paths.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class BuiltinCommandsCache;
class Clock;
class Preferences;
class SlowInputsCache;

// The built-in command table: every feature the palette offers as a row without a script, file
// or app behind it (modes, system actions, connection cards, settings panes, extensions, assistant
// actions, clipboard transforms, keyboard layouts, SSH hosts, window positions, settings pages and
// the app's own commands). Root search scores its entries, the item catalog resolves "builtin:"
// keys through it, automation lists it.
//
// The table is rebuilt at most once a second per environment, and at once after any writer of
// what it shows clears the shared BuiltinCommandsCache. Everything runs on the main thread; the
// slow inputs (SSH hosts, calendar, crash reports) come from SlowInputsCache and are never read
// on the keystroke path.
class BuiltinCommands {
public:
    struct Builtin {
        QString id; // without prefix; the item key is "builtin:" + id
        QString title;
        std::optional<QString> subtitle;
        QString symbol;
        QStringList keywords;
        ResultItem::Action action;

        ResultItem item() const;
    };

    // The services the rows read and call; null ones contribute nothing of their own.
    struct Services {
        PaletteControl* palette = nullptr;
        SystemServices* system = nullptr;
        AssistantServices* assistant = nullptr;
        ClipboardServices* clipboard = nullptr;
        ExtensionServices* extensions = nullptr;
        FeatureServices* features = nullptr;
        SlowInputsCache* slowInputs = nullptr;
        // Opens a file or address with its default app (xdg-open, detached).
        std::function<void(const QString& target)> open;
        // Opens `command` (an argument list) in the user's terminal, announced to the desktop so
        // that its window comes to the front (the SSH rows); none when it started, else the
        // status text that says why not.
        std::function<std::optional<QString>(const QStringList& command)> runInTerminal;
        // Copies text through the palette's one clipboard path and hides the palette; a copy the
        // clipboard refuses leaves the palette up with the reason on its status line.
        std::function<void(const QString& text)> copyAndHide;
        // The palette language's extra words for a command or mode id.
        std::function<QStringList(const QString& key)> synonyms;
    };

    BuiltinCommands(Preferences& prefs, BuiltinCommandsCache& cache, Clock& clock, Paths paths, Services services,
                    const void* environment = nullptr);
    ~BuiltinCommands();
    BuiltinCommands(const BuiltinCommands&) = delete;
    BuiltinCommands& operator=(const BuiltinCommands&) = delete;

    // The table to use, built at most once a second (and after every invalidation).
    const std::vector<Builtin>& all();
    // One entry by id, from all().
    const Builtin* find(const QString& id);

    // Phrases appended to the keywords of these ids, lower case, not translated.
    static const QHash<QString, QStringList>& everydayPhrases();
    // Ids of rows the table never has on Linux, kept reserved so that no other row takes them.
    static const QStringList& reservedIds();

    // The next meeting of today: not all-day, not over; none without calendar access.
    std::optional<UpcomingEvent> nextMeeting() const;
    QString meetingTitle() const;
    QString meetingSubtitle() const;
    void joinMeeting() const;

    // How many times the table was assembled (the cache's effect shows in it).
    int buildCount() const { return m_builds; }

private:
    std::vector<Builtin> build();

    void systemActions(std::vector<Builtin>& out);
    void connectionCards(std::vector<Builtin>& out);
    void settingsPanes(std::vector<Builtin>& out);
    void fixedRows(std::vector<Builtin>& out);
    void extensionRows(std::vector<Builtin>& out);
    void writingActions(std::vector<Builtin>& out);
    void assistantRows(std::vector<Builtin>& out);
    void clipboardTransforms(std::vector<Builtin>& out);
    void keyboardLayouts(std::vector<Builtin>& out);
    void sshHosts(std::vector<Builtin>& out);
    void windowPositions(std::vector<Builtin>& out);
    void appRows(std::vector<Builtin>& out);
    void settingsPages(std::vector<Builtin>& out);
    void trailingRows(std::vector<Builtin>& out);

    // Helpers for actions: each reads the service when the action runs.
    ResultItem::Action run(std::function<void()> body) const { return ResultItem::Action::run(std::move(body)); }
    void hide() const;
    void report(const QString& message) const;
    void unavailable(const QString& title) const;
    // Whether the feature services are there and offer the capability.
    bool has(FeatureServices::Capability capability) const;
    void openPage(const QString& page, bool hideFirst) const;
    void openTarget(const QString& target) const;
    QString abbreviated(const QString& path) const;

    Preferences& m_prefs;
    BuiltinCommandsCache& m_cache;
    Clock& m_clock;
    Paths m_paths;
    Services m_services;
    const void* m_environment;
    std::vector<Builtin> m_list;
    SlowInputs m_slow;
    int m_builds = 0;
    // Delayed parts of actions (the rescan count, the window move) die with the table.
    std::unique_ptr<QObject> m_timerContext;
};

} // namespace pelko
