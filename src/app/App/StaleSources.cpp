/*
 * A missing file gives the default stamp; the modification time is kept in UTC.
 */
#include "app/App/StaleSources.h"

#include <QFileInfo>

namespace pelko {

ReadStamp ReadStamp::of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.lastModified().toUTC(), info.size()};
}

} // namespace pelko
