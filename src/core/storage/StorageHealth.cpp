#include "core/storage/StorageHealth.h"

#include "core/i18n/Localization.h"

namespace pelko {

namespace {

bool assign(std::optional<QString>& field, std::optional<QString> value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace

void StorageHealth::setFailure(std::optional<QString> failure)
{
    if (assign(m_failure, std::move(failure)))
        emit changed();
}

void StorageHealth::setRecoveryNote(std::optional<QString> note)
{
    if (assign(m_recoveryNote, std::move(note)))
        emit changed();
}

void StorageHealth::setRecoveryPath(std::optional<QString> path)
{
    if (assign(m_recoveryPath, std::move(path)))
        emit changed();
}

void StorageHealth::markReconnected(const QString& backupPath)
{
    setFailure(std::nullopt);
    setRecoveryPath(backupPath);
    // The note stops short of advising a restore: restoring this package would replace the real,
    // larger history with the short session kept in memory.
    setRecoveryNote(Localization::string(
        QStringLiteral("Storage reconnected. Temporary history was saved in a recovery backup beside your data.")));
}

void StorageHealth::markRetryFailed()
{
    setRecoveryNote(Localization::string(QStringLiteral("Storage is still unavailable. Export a backup before quitting.")));
}

} // namespace pelko
