#pragma once

#include "core/storage/AppStores.h"

#include <QString>

#include <optional>

namespace pelko {

class Clock;
class Preferences;
class StorageHealth;
struct Paths;

// Opening the stores at launch with the in-memory fallback, and the later retry that reconnects
// them to the database file after saving the temporary session as a recovery backup.
namespace StorageRecovery {

// The stores on `paths.database` (its folder must exist). When they cannot be opened there, the
// error's description goes to `health.failure` and the log, and the stores open on a private
// in-memory database instead; the file is left as it was. Throws Database::Error only when the
// in-memory database fails too.
AppStores openAtLaunch(const Paths& paths, const Preferences& preferences, const Clock& clock, StorageHealth& health);

struct Reconnection {
    AppStores stores;   // open on the database file
    QString backupPath; // the recovery backup of the temporary session
};

// Nothing while storage is healthy. Otherwise opens a new set on the database file and writes
// the temporary database as a recovery backup ("Pelko Temporary Session-<UUID>.pelkobackup"
// beside the data folder). Throws Database::Error or PackageWriter::Failure when either fails;
// the new set is then closed again and nothing else changes. The caller puts the new stores in
// place and then calls health.markReconnected(backupPath).
std::optional<Reconnection> reconnect(const AppStores& temporary, const Paths& paths, const Preferences& preferences,
                                      const Clock& clock, const StorageHealth& health);

// "<data home>/Pelko Temporary Session-<UUID>.pelkobackup", a new UUID each time.
QString recoveryBackupPath(const Paths& paths);

} // namespace StorageRecovery

} // namespace pelko
