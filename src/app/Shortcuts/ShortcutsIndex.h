#pragma once

#include "app/Search/SearchSources.h"
#include "core/process/ScriptRunner.h"
#include "core/util/CancellationToken.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class ProcessRunner;
class UsageStore;

// The user's library of automation shortcuts as the shortcuts command-line tool lists it ("list
// --show-identifiers": one "name (identifier)" line each), kept in memory, and running or
// opening one through the same tool. Linux has no such tool: the index is then built without
// one, lists nothing and says so. Main thread only; the tool runs in the background.
class ShortcutsIndex final : public QObject, public ShortcutSource {
    Q_OBJECT
public:
    static constexpr double kListTimeout = 15;
    static constexpr double kRunTimeout = 120;
    static constexpr double kViewTimeout = 15;

    struct Parts {
        ProcessRunner& runner;
        const Clock& clock;
        SearchDesktop* desktop = nullptr; // null: the palette is not shown or hidden
        UsageStore* usage = nullptr;      // null: no use is recorded
        QString tool{};                   // the tool's path; empty where the system has none
    };

    explicit ShortcutsIndex(Parts parts);
    ~ShortcutsIndex() override;

    const std::vector<UserShortcut>& shortcuts() override { return m_shortcuts; }
    ResultItem item(const UserShortcut& shortcut, const std::vector<int>& highlights) override;

    // Lists the library in the background, unless a listing runs or the tool is not executable.
    // A listing that fails or exits non-zero keeps the previous list; every finished one sets
    // the time of the last load.
    void load();
    // load(), unless the last load finished less than `maxAge` ago.
    void loadIfStale(std::chrono::duration<double> maxAge);
    bool loading() const { return m_loading; }
    const std::optional<std::chrono::steady_clock::time_point>& lastLoad() const { return m_lastLoad; }

    // The first shortcut whose name equals `name` ignoring letter case.
    const UserShortcut* entry(const QString& name) const;
    // Hides the palette and runs the shortcut; a failure shows the palette with its reason.
    // `countUse` records one use of its key (a chosen row is counted by the palette instead).
    void run(const UserShortcut& shortcut, bool countUse = true);
    // Shows the shortcut in the tool's app; the outcome is ignored.
    void open(const UserShortcut& shortcut);

    void hidePalette();

    bool isAvailable() const;
    // What the shortcuts list says where there is no tool.
    static QString unavailableMessage();

    // The tool's listing, one entry per "name (identifier)" line, in output order.
    static std::vector<UserShortcut> parse(const QString& output);
    // The status text of a run that exited with a non-zero status.
    static QString runFailureMessage(const UserShortcut& shortcut, const QString& standardError);

private:
    void report(const QString& message);
    void start(ScriptRunner::Request request, std::function<void(const ScriptRunner::Result&)> onResult);

    Parts m_parts;
    std::vector<UserShortcut> m_shortcuts;
    std::optional<std::chrono::steady_clock::time_point> m_lastLoad;
    bool m_loading = false;
    CancellationSource m_cancel;
};

} // namespace pelko
