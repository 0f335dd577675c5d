/*
 * Helpers behind PELKO_REQUIRE: reading the CI variable, finding an executable, and the message
 * that says whether a missing tool fails or skips.
 */
#include "support/Requirements.h"

#include <QStandardPaths>

namespace pelko::test {

bool underCi()
{
    // Only the exact value "true" counts.
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

QString findTool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

std::string missingMessage(const QString& what)
{
    const QString advice = underCi() ? QStringLiteral(" (CI=true: scripts/setup-deps must provide it, so this is a failure)")
                                     : QStringLiteral(" (scripts/setup-deps installs it; skipped)");
    return (what + advice).toStdString();
}

} // namespace pelko::test
