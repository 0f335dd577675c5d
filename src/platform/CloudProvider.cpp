/*
 * Turns a provider's status into a row label, checked in order: transfers first, then online-only,
 * then a pending upload. A failed read or an item outside the drive gives none.
 */
#include "platform/CloudProvider.h"

namespace pelko {

std::optional<QString> cloudStatusLabel(CloudProvider& provider, const QString& path)
{
    QString error;
    const std::optional<CloudProvider::Status> status = provider.status(path, &error);
    if (!status || !status->isCloudItem)
        return std::nullopt;
    if (status->downloading)
        return QStringLiteral("Cloud · Downloading");
    if (status->uploading)
        return QStringLiteral("Cloud · Uploading");
    if (status->download == CloudProvider::Download::notDownloaded)
        return QStringLiteral("Cloud · Online only");
    // An unknown upload state counts as available locally; only an explicit false matches here.
    if (status->uploaded == false)
        return QStringLiteral("Cloud · Waiting to upload");
    return QStringLiteral("Cloud · Available locally");
}

} // namespace pelko
