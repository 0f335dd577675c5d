#include "platform/FileIndex.h"

#include "core/files/WalkIndex.h"
#include "core/util/Log.h"
#include "platform/linux/PlocateIndex.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace pelko {

std::unique_ptr<IndexBackend> makeFileIndex(ProcessRunner& runner, const Clock& clock)
{
    const QString chosen = qEnvironmentVariable("PELKO_FILE_INDEX").toLower();
    const QString database = qEnvironmentVariableIsEmpty("PELKO_PLOCATE_DB") ? PlocateIndex::defaultDatabase()
                                                                             : qEnvironmentVariable("PELKO_PLOCATE_DB");
    const bool plocate = !QStandardPaths::findExecutable(QStringLiteral("plocate")).isEmpty()
                         && QFileInfo(database).isReadable();
    std::unique_ptr<IndexBackend> index;
    if (chosen == QLatin1String("walk") || (chosen != QLatin1String("plocate") && !plocate))
        index = std::make_unique<WalkIndex>(clock);
    else
        index = std::make_unique<PlocateIndex>(runner, database);
    qCInfo(pelkoLog, "File search uses the %s index", qPrintable(index->name()));
    return index;
}

} // namespace pelko
