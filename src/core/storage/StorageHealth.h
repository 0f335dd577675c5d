#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace pelko {

// Whether the stores run on the database file or, after it failed to open, on a temporary
// in-memory database; and the outcome of the last retry. Never persisted: every launch starts
// healthy. Written and read on the main thread; `changed` fires only when a field really changes.
class StorageHealth final : public QObject {
    Q_OBJECT
public:
    explicit StorageHealth(QObject* parent = nullptr) : QObject(parent) {}

    // The description of the error that kept the stores off the file; empty while healthy.
    const std::optional<QString>& failure() const { return m_failure; }
    // The outcome of the last retry, shown to the user.
    const std::optional<QString>& recoveryNote() const { return m_recoveryNote; }
    // The recovery backup package written by a successful retry.
    const std::optional<QString>& recoveryPath() const { return m_recoveryPath; }

    void setFailure(std::optional<QString> failure);
    void setRecoveryNote(std::optional<QString> note);
    void setRecoveryPath(std::optional<QString> path);

    // After a successful retry: healthy again, with the recovery backup and its note.
    void markReconnected(const QString& backupPath);
    // After a failed retry: the failure stays, the note says so.
    void markRetryFailed();

signals:
    void changed();

private:
    std::optional<QString> m_failure;
    std::optional<QString> m_recoveryNote;
    std::optional<QString> m_recoveryPath;
};

} // namespace pelko
