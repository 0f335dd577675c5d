#pragma once

#include "app/Commands/ScriptRuns.h"
#include "app/Model/PaletteEnvironment.h"

#include <functional>
#include <set>

namespace pelko {

class WorkflowTimings;

// The rows of a list-mode script command's palette mode: after a short pause (a keystroke
// within it starts nothing), the script runs for the text as typed, and its rows are shown with
// pinned project folders first; a command with the keyword "kill" lists the matching app verbs
// above them. A failed run shows the recovery message with rows to retry, to open the command's
// setup and to inspect its outcome.
class ScriptListSource final {
public:
    static constexpr int kPauseMs = 80;

    struct Context {
        ScriptRunner::Services services;
        // Where the elapsed time of each shown answer goes.
        WorkflowTimings& timings;
        Clock& clock;
        // The palette row of one printed row, at its position (main thread).
        std::function<ResultItem(const CommandResult& result, int index, const ScriptCommand& command)> item;
        // The app rows for "kill " + the query, best first (main thread).
        std::function<std::vector<ResultItem>(const QString& text)> killRows;
        // The pinned project folders (main thread).
        std::function<std::set<QString>()> pins;
        std::function<void()> refresh;
        std::function<void(const ScriptCommand& command)> showSetup;
        std::function<void()> showDiagnostics;
    };

    explicit ScriptListSource(Context context);

    // Runs on a worker thread, blocking until the script ended or the token was cancelled; the
    // rows are made when the answer is shown.
    AsyncAnswer answer(const ScriptCommand& command, const QString& query, const CancellationToken& token) const;

    // The rows of a failed run, in the order shown.
    std::vector<ResultItem> recoveryRows(const ScriptCommand& command, const ScriptRunner::Failure& failure) const;

    // Rows whose path is pinned first, each part in the script's order.
    static std::vector<CommandResult> pinnedFirst(std::vector<CommandResult> rows, const std::set<QString>& pins);

private:
    Context m_context;
};

} // namespace pelko
