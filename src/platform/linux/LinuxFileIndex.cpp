/*
 * Picks the file search backend from PELKO_FILE_INDEX and what the machine offers, then logs the
 * choice. An empty or "tracker" choice tries Tracker first; failing that, plocate is used when
 * named or when its program and a readable database exist, and the walking index is the fallback.
 */
#include "platform/FileIndex.h"

#include "core/files/WalkIndex.h"
#include "core/util/Log.h"
#include "platform/linux/PlocateIndex.h"
#include "platform/linux/TrackerIndex.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace pelko {

std::unique_ptr<IndexBackend> makeFileIndex(ProcessRunner& runner, const Clock& clock)
{
    // Lowercased, so "Tracker" and "TRACKER" select the same backend.
    const QString chosen = qEnvironmentVariable("PELKO_FILE_INDEX").toLower();
    const QString database = qEnvironmentVariableIsEmpty("PELKO_PLOCATE_DB") ? PlocateIndex::defaultDatabase()
                                                                             : qEnvironmentVariable("PELKO_PLOCATE_DB");
    // plocate counts as usable only when the program is on PATH and the database can be read.
    const bool plocate = !QStandardPaths::findExecutable(QStringLiteral("plocate")).isEmpty()
                         && QFileInfo(database).isReadable();
    std::unique_ptr<IndexBackend> index;
    if (chosen == QLatin1String("tracker") || chosen.isEmpty()) {
        auto tracker = std::make_unique<TrackerIndex>();
        // Asked for by name, Tracker is used even when it is not running yet (the bus starts it).
        if (!chosen.isEmpty() || tracker->isRunning())
            index = std::move(tracker);
    }
    if (!index) {
        // Worked cases: "walk" always walks; "plocate" uses plocate even when it is not usable; an
        // empty or unknown choice walks only when plocate is unusable.
        if (chosen == QLatin1String("walk") || (chosen != QLatin1String("plocate") && !plocate))
            index = std::make_unique<WalkIndex>(clock);
        else
            index = std::make_unique<PlocateIndex>(runner, clock, database);
    }
    qCInfo(pelkoLog, "File search uses the %s index", qPrintable(index->name()));
    return index;
}

} // namespace pelko
