/*
 * Opens the app's stores on the database file at launch, falling back to an in-memory database and
 * recording the failure in StorageHealth. reconnect is the later retry: it acts only while
 * health.failure() is set, and it saves the temporary database into a recovery backup package
 * beside the data folder.
 */
#include "core/storage/StorageRecovery.h"

#include "core/backup/PackageWriter.h"
#include "core/storage/Database.h"
#include "core/storage/StorageHealth.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"

#include <QUuid>

namespace pelko::StorageRecovery {

AppStores openAtLaunch(const Paths& paths, const Preferences& preferences, const Clock& clock, StorageHealth& health)
{
    // Read once, so the file attempt and the fallback both start with the same recording setting.
    const bool recording = AppStores::usageRankingSetting(preferences);
    try {
        return AppStores::open(paths.database, recording, preferences, clock);
    } catch (const Database::Error& error) {
        health.setFailure(error.description());
        qCWarning(pelkoLog, "Could not open persistent stores: %s", error.what());
    }
    // Placed outside the try, so a failure of the in-memory database too reaches the caller as
    // Database::Error.
    return AppStores::open(QStringLiteral(":memory:"), recording, preferences, clock);
}

std::optional<Reconnection> reconnect(const AppStores& temporary, const Paths& paths, const Preferences& preferences,
                                      const Clock& clock, const StorageHealth& health)
{
    if (!health.failure())
        return std::nullopt;
    // The new stores open before the backup is written; if PackageWriter throws, unwinding
    // destroys `reconnection` together with its new stores.
    Reconnection reconnection{AppStores::open(paths.database, AppStores::usageRankingSetting(preferences), preferences,
                                              clock),
                              recoveryBackupPath(paths)};
    PackageWriter package(reconnection.backupPath);
    package.addDatabase(*temporary.database);
    package.commit();
    return reconnection;
}

QString recoveryBackupPath(const Paths& paths)
{
    // A fresh UUID per call keeps each retry from overwriting an earlier backup.
    return paths.appSupportParent + QStringLiteral("/Pelko Temporary Session-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".pelkobackup");
}

} // namespace pelko::StorageRecovery
