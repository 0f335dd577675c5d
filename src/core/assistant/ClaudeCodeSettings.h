#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

class BuiltinCommandsCache;
class NotificationCenter;
class Preferences;

// The command-line agent's two settings, "claudeCodeExecutable" (the command that starts it; empty:
// look in the usual places) and "claudeCodeModel" (empty: the agent's own default), and where its
// executable is found. A value is cheap to copy; every read goes to the preferences store, and the
// lookup runs again on every call, nothing is cached. Main thread only.
class ClaudeCodeSettings {
public:
    static constexpr const char* kExecutableKey = "claudeCodeExecutable";
    static constexpr const char* kModelKey = "claudeCodeModel";

    // `resetEngine` makes the engine forget its session; each setter calls it after storing and
    // before it posts the assistant's change notification. The engine outlives every copy.
    ClaudeCodeSettings(Preferences& prefs, NotificationCenter* notifications, BuiltinCommandsCache* builtinCache,
                       std::function<void()> resetEngine);

    // The stored command with spaces and tabs trimmed at both ends (line breaks stay); "" when unset.
    QString executable() const;
    // Stores the command trimmed the same way, also when that leaves it empty (the key stays).
    void setExecutable(const QString& command);
    // The stored model, trimmed as above; "" when unset.
    QString model() const;
    void setModel(const QString& model);

    // Where the agent's installers put it, in the order they are tried.
    static QStringList candidatePaths();
    // The executable the engine starts, as an absolute path: the configured command when one is set
    // (a leading tilde expanded), else the first candidate that is an executable regular file;
    // none when the command, or every candidate, is not. A
    // configured command that is unusable never falls back to the candidates.
    std::optional<QString> resolvedExecutable() const { return resolve(executable(), candidatePaths()); }
    static std::optional<QString> resolve(const QString& configured, const QStringList& candidates);

private:
    void changed() const;

    Preferences* m_prefs;
    NotificationCenter* m_notifications;
    BuiltinCommandsCache* m_builtinCache;
    std::function<void()> m_resetEngine;
};

} // namespace pelko
