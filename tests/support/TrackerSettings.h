#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace pelko::test {

// The environment in which Tracker's files miner and extractor index the tree at `root` and
// nothing else: their settings (a GSettings key file, with no pause before the crawl and no
// throttling), their database and a temporary folder of their own, all below `folder`. The miner
// leaves out the temporary folder, where a fixture tree usually is, hence a temporary folder of
// its own. The data folders are the system's, where their settings schemas and the MIME
// database are; the test process's own name no system folder. The bus is the one named by
// DBUS_SESSION_BUS_ADDRESS when the processes start.
QProcessEnvironment trackerEnvironment(const QString& folder, const QString& root);

} // namespace pelko::test
