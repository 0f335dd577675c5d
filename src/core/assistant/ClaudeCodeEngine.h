#pragma once

#include "core/assistant/AnswerSize.h"
#include "core/assistant/AssistantEngine.h"
#include "core/assistant/ClaudeCodeSettings.h"
#include "core/process/ScriptRunner.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

class QObject;

namespace pelko {

class BuiltinCommandsCache;
class NotificationCenter;
class Preferences;

// The engine of the outside coding agent "Claude Code", which answers with the user's own login
// and plan. Each prompt starts the agent's command once, through the app's process runner, with
// the prompt on its standard input; the answer comes from the stream-json lines it prints, read
// as they arrive. The agent keeps the chat on its side: the engine keeps the agent's session
// identifier between prompts and hands it back with "--resume". The agent runs with no tools and
// no setting sources, so it can answer but cannot read or change files. Main thread only.
class ClaudeCodeEngine final : public AssistantEngine {
public:
    // The longest answer, in UTF-8 bytes; exactly this much is allowed.
    static constexpr qsizetype kMaxAnswerBytes = AnswerSize::kMaxBytes;
    // What the agent may print on each stream. Far above what a full answer takes in stream-json
    // lines, where every text piece is wrapped in an object and the last lines repeat the answer.
    static constexpr std::int64_t kStreamCap = 64 * 1024 * 1024;
    static constexpr double kVersionTimeout = 20.0;
    // How much of the agent's standard error reaches the log, in characters.
    static constexpr int kLoggedErrorCharacters = 500;
    static constexpr const char* kInstallPage = "https://docs.claude.com/en/docs/claude-code/setup";

    // The agent's last line of a run: how it ended, the final text and its session.
    struct ResultLine {
        std::optional<QString> subtype;
        std::optional<bool> isError;
        std::optional<QString> result;
        std::optional<QString> sessionID;

        bool operator==(const ResultLine&) const = default;
    };

    // What one printed line means for the engine.
    struct Event {
        enum class Kind { delta, result, ignored };
        Kind kind = Kind::ignored;
        QString text;    // delta: the piece of answer text, never empty
        ResultLine line; // result

        static Event delta(QString piece) { return {Kind::delta, std::move(piece), {}}; }
        static Event result(ResultLine line) { return {Kind::result, {}, std::move(line)}; }
        static Event ignored() { return {}; }
        bool operator==(const Event&) const = default;
    };

    // What a run that ended well gives.
    struct Outcome {
        QString text;
        std::optional<QString> sessionID;
        bool operator==(const Outcome&) const = default;
    };

    // The engine's failures, as fixed English user texts.
    static QString notInstalledText();
    static QString incompleteText();
    static QString tooLongText();
    // The agent's own failure: worded by its message.
    static QString toolText(const QString& message);
    // A request that a newer one, a reset or its consumer stopped.
    static QString stoppedText();

    // `startRun` is the app's process runner (ProcessRunner::executeAsync); it outlives the engine.
    ClaudeCodeEngine(Preferences& prefs, NotificationCenter* notifications, BuiltinCommandsCache* builtinCache,
                     ScriptRunner::StartRun startRun);
    ~ClaudeCodeEngine() override;
    ClaudeCodeEngine(const ClaudeCodeEngine&) = delete;
    ClaudeCodeEngine& operator=(const ClaudeCodeEngine&) = delete;

    // Stops the request before, then starts the agent for this prompt. The session goes on with
    // "--resume" unless a fresh conversation is asked for or the instructions differ.
    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override;
    // None when an executable is found; else the install text, or the configured command quoted
    // as stored (a tilde not expanded).
    std::optional<QString> statusMessage() const override;
    // Stops the active request and forgets the session and its instructions.
    void reset() override;

    // The engine's settings; their setters reset this engine.
    ClaudeCodeSettings settings() const { return m_settings; }

    // The agent's version text for the settings page's check, or why there is none. `done` runs
    // once, later, on the main thread (not at all once the engine is gone).
    using VersionCheck = std::variant<QString, AssistantError>;
    void version(std::function<void(const VersionCheck&)> done);

    // One line of the agent's standard output (without its line end) as an event; never fails.
    static Event parse(const QString& line);
    // The agent's arguments: 11, 13 with a model, 15 when a session is resumed (even an empty one).
    static QStringList arguments(const QString& instructions, const QString& model, const std::optional<QString>& resuming);
    // The runner's standard environment without CLAUDECODE, with CLAUDE_CODE_ENTRYPOINT=pelko.
    static ChildEnvironment environment();

    // The session the next prompt resumes, and the instructions it was opened with.
    const std::optional<QString>& sessionID() const { return m_sessionID; }
    const std::optional<QString>& instructionsInUse() const { return m_instructionsInUse; }

private:
    struct Pending;
    struct Reader;
    struct Conclusion;

    // On the main thread, from the reader of request `generation`.
    void deliver(quint64 generation);
    void conclude(quint64 generation, Conclusion conclusion);

    ClaudeCodeSettings m_settings;
    ScriptRunner::StartRun m_startRun;
    std::optional<QString> m_sessionID;
    std::optional<QString> m_instructionsInUse;
    // The newest request; a request of another generation delivers nothing more.
    quint64 m_generation = 0;
    std::shared_ptr<Pending> m_active;
    // Every request whose run has not come back yet, by generation.
    std::map<quint64, std::shared_ptr<Pending>> m_pending;
    // Cancels the version checks still running when the engine goes.
    CancellationSource m_lifetime;
    std::shared_ptr<QObject> m_relay;
    // What work posted back from the runner's threads checks before it touches the engine.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pelko
