/*
 * Assembles the standard child environment from this app's state and builds the runner's failure
 * messages. Each message names the program by the last component of its path.
 */
#include "core/process/ScriptRunner.h"

#include "core/util/Paths.h"

namespace pelko::ScriptRunner {
namespace {

QString lastComponent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A path without '/' is returned whole.
    return slash < 0 ? path : path.sliced(slash + 1);
}

} // namespace

ChildEnvironment environment(const QString& query)
{
    EnvironmentInputs inputs;
    inputs.inherited = ChildEnvironment::ofThisProcess();
    inputs.home = homeFolder();
    inputs.query = query;
    // An empty PELKO_VERSION macro ends up as "dev" through buildChildEnvironment.
    inputs.version = QStringLiteral(PELKO_VERSION);
    inputs.commandsDir = Paths::current().commands;
    return buildChildEnvironment(inputs);
}

ChildEnvironment environment(const QString& query, const std::map<QString, QString>& extras)
{
    ChildEnvironment env = environment(query);
    // Extras are applied after the standard variables, so an extra named PATH replaces the merged
    // search path.
    for (const auto& [name, value] : extras)
        env.set(name, value);
    return env;
}

Failure notExecutable(const QString& path)
{
    return Failure(lastComponent(path) + QStringLiteral(" is not executable. Run: chmod +x \"") + path + QLatin1Char('"'),
                   Failure::Kind::execution);
}

Failure couldNotStart(const QString& path, const QString& reason)
{
    return Failure(QStringLiteral("Could not start ") + lastComponent(path) + QStringLiteral(": ") + reason,
                   Failure::Kind::execution);
}

Failure outputTooLarge(std::int64_t cap)
{
    constexpr std::int64_t kKiB = 1024;
    constexpr std::int64_t kMiB = 1024 * kKiB;
    // The largest whole unit is chosen: the default 8,388,608 gives "8 MB", 2,048 gives "2 KB",
    // and 1,536 gives "1536-byte".
    const QString size = cap % kMiB == 0   ? QStringLiteral("%1 MB").arg(cap / kMiB)
                         : cap % kKiB == 0 ? QStringLiteral("%1 KB").arg(cap / kKiB)
                                           : QStringLiteral("%1-byte").arg(cap);
    return Failure(QStringLiteral("Command output exceeded the ") + size + QStringLiteral(" limit"),
                   Failure::Kind::execution);
}

Failure cancelled()
{
    return Failure(QStringLiteral("Command cancelled"), Failure::Kind::cancelled);
}

} // namespace pelko::ScriptRunner
