/*
 * Builds the environment handed to a child process and finds executables on its search path.
 * ofThisProcess copies this process's own variables into a ChildEnvironment. buildChildEnvironment
 * starts from EnvironmentInputs.inherited, replaces PATH with the merged list from childSearchPath
 * and sets the three PELKO_ variables. findInSearchPath then checks each absolute folder of such a
 * PATH value with isExecutableFile.
 */
#include "core/process/ChildEnvironment.h"

#include <QFile>

#include <set>

#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace pelko {
namespace {

// Used only when the inherited environment has no PATH at all; an inherited PATH that is empty
// contributes no entries.
const QString kSystemSearchPath = QStringLiteral("/usr/bin:/bin:/usr/sbin:/sbin");

} // namespace

ChildEnvironment ChildEnvironment::ofThisProcess()
{
    ChildEnvironment env;
    for (char** entry = environ; entry && *entry; ++entry) {
        const QByteArray text(*entry);
        const qsizetype eq = text.indexOf('=');
        // An entry without '=', or with an empty name (eq of 0), is skipped.
        if (eq <= 0)
            continue;
        const QString name = QString::fromUtf8(text.first(eq));
        // Only the first occurrence of a repeated name is kept.
        if (!env.contains(name))
            env.set(name, QString::fromUtf8(text.sliced(eq + 1)));
    }
    return env;
}

std::optional<QString> ChildEnvironment::value(const QString& name) const
{
    const auto it = m_variables.find(name);
    if (it == m_variables.end())
        return std::nullopt;
    return it->second;
}

QString childSearchPath(const std::optional<QString>& inheritedPath, const QString& home)
{
    QStringList parts = {
        QStringLiteral("/home/linuxbrew/.linuxbrew/bin"),
        QStringLiteral("/home/linuxbrew/.linuxbrew/sbin"),
        QStringLiteral("/usr/local/bin"),
        home + QStringLiteral("/.local/bin"),
        home + QStringLiteral("/bin"),
    };
    // The fixed folders always come before the inherited ones, whatever their order in the
    // inherited PATH.
    parts += inheritedPath.value_or(kSystemSearchPath).split(QLatin1Char(':'), Qt::SkipEmptyParts);

    QStringList kept;
    std::set<QString> seen;
    for (const QString& part : parts) {
        // set::insert reports false for a repeat, so each folder keeps its first position. An
        // inherited "/usr/local/bin::/usr/bin" keeps /usr/local/bin in its fixed slot, drops the
        // empty part and appends only /usr/bin.
        if (seen.insert(part).second)
            kept.append(part);
    }
    return kept.join(QLatin1Char(':'));
}

ChildEnvironment buildChildEnvironment(const EnvironmentInputs& inputs)
{
    ChildEnvironment env = inputs.inherited;
    env.set(QStringLiteral("PATH"), childSearchPath(inputs.inherited.value(QStringLiteral("PATH")), inputs.home));
    env.set(QStringLiteral("PELKO_QUERY"), inputs.query);
    // An empty version becomes "dev".
    env.set(QStringLiteral("PELKO_VERSION"), inputs.version.isEmpty() ? QStringLiteral("dev") : inputs.version);
    env.set(QStringLiteral("PELKO_COMMANDS_DIR"), inputs.commandsDir);
    return env;
}

bool isExecutableFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // stat follows symbolic links, so a link to a regular executable file counts; access checks
    // X_OK with this process's real user and group ids.
    return !path.isEmpty() && ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)
           && ::access(native.constData(), X_OK) == 0;
}

QString findInSearchPath(const QString& name, const QString& searchPath)
{
    // A name holding a slash is a path, not a search name, so it gets no lookup and the result is
    // empty.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    for (const QString& folder : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!folder.startsWith(QLatin1Char('/')))
            continue;
        const QString candidate = folder + QLatin1Char('/') + name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

} // namespace pelko
