/*
 * Builds an environment for running the tracker file miner on a single folder. Its settings are
 * read from a keyfile written below `folder`, and its config, cache, data and temporary folders
 * all point there as well.
 */
#include "support/TrackerSettings.h"

#include <QDir>
#include <QFile>

namespace pelko::test {

QProcessEnvironment trackerEnvironment(const QString& folder, const QString& root)
{
    const QString config = folder + QStringLiteral("/config");
    // The keyfile backend reads glib-2.0/settings/keyfile below XDG_CONFIG_HOME, which is set to
    // this same config folder further down.
    QDir().mkpath(config + QStringLiteral("/glib-2.0/settings"));
    QFile keyfile(config + QStringLiteral("/glib-2.0/settings/keyfile"));
    // Only `root` is indexed, recursively, with monitors and throttling off and no start delay.
    if (keyfile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        keyfile.write("[org/freedesktop/tracker/miner/files]\n"
                      "index-recursive-directories=['" + root.toUtf8() + "']\n"
                      "index-single-directories=@as []\n"
                      "index-applications=false\n"
                      "index-removable-devices=false\n"
                      "index-optical-discs=false\n"
                      "enable-monitors=false\n"
                      "initial-sleep=0\n"
                      "throttle=0\n");
    QDir().mkpath(folder + QStringLiteral("/miner-tmp"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    // Fixed system data folders replace the isolated ones this test process set, so the miner
    // finds its installed data.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
    // Keeps the miner's temporary files below `folder` as well.
    env.insert(QStringLiteral("TMPDIR"), folder + QStringLiteral("/miner-tmp"));
    return env;
}

} // namespace pelko::test
