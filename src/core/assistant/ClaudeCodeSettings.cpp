#include "core/assistant/ClaudeCodeSettings.h"

#include "core/assistant/AssistantSettings.h"
#include "core/prefs/Preferences.h"
#include "core/process/ChildEnvironment.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/text/SpaceTrim.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Paths.h"

#include <QFileInfo>

namespace pelko {

ClaudeCodeSettings::ClaudeCodeSettings(Preferences& prefs, NotificationCenter* notifications,
                                       BuiltinCommandsCache* builtinCache, std::function<void()> resetEngine)
    : m_prefs(&prefs), m_notifications(notifications), m_builtinCache(builtinCache), m_resetEngine(std::move(resetEngine))
{
}

QString ClaudeCodeSettings::executable() const
{
    return SpaceTrim::trimmed(m_prefs->stringValue(QLatin1String(kExecutableKey)).value_or(QString()));
}

void ClaudeCodeSettings::setExecutable(const QString& command)
{
    m_prefs->setString(QLatin1String(kExecutableKey), SpaceTrim::trimmed(command));
    changed();
}

QString ClaudeCodeSettings::model() const
{
    return SpaceTrim::trimmed(m_prefs->stringValue(QLatin1String(kModelKey)).value_or(QString()));
}

void ClaudeCodeSettings::setModel(const QString& model)
{
    m_prefs->setString(QLatin1String(kModelKey), SpaceTrim::trimmed(model));
    changed();
}

QStringList ClaudeCodeSettings::candidatePaths()
{
    // The native installer's folder, then Homebrew's Linux prefix and the local prefix that npm
    // and hand installs use (the same folders lead the runner's search path).
    return {homeFolder() + QStringLiteral("/.local/bin/claude"), QStringLiteral("/home/linuxbrew/.linuxbrew/bin/claude"),
            QStringLiteral("/usr/local/bin/claude")};
}

std::optional<QString> ClaudeCodeSettings::resolve(const QString& configured, const QStringList& candidates)
{
    if (!configured.isEmpty()) {
        // Absolute, as a file URL is: a bare name is a file in the working folder, never one that
        // the runner would look up in PATH, and a name beginning with "-" can never read as an option.
        const QString path = QFileInfo(expandTilde(configured)).absoluteFilePath();
        if (isExecutableFile(path))
            return path;
        return std::nullopt;
    }
    for (const QString& candidate : candidates)
        if (isExecutableFile(candidate))
            return candidate;
    return std::nullopt;
}

void ClaudeCodeSettings::changed() const
{
    m_resetEngine();
    if (m_builtinCache)
        m_builtinCache->invalidate();
    if (m_notifications)
        m_notifications->post(QString::fromLatin1(AssistantSettings::kDidChange));
}

} // namespace pelko
