#include "app/App/StaleSources.h"

#include <QDir>
#include <QFileInfo>

namespace pelko {

ReadStamp ReadStamp::of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.lastModified().toUTC(), info.size()};
}

FolderFingerprint folderFingerprint(const QString& folder)
{
    FolderFingerprint fingerprint;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries)
        fingerprint[info.fileName()] = {info.lastModified().toUTC(), info.size(), int(info.permissions())};
    return fingerprint;
}

} // namespace pelko
