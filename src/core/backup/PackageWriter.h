#pragma once

#include <QString>

#include <exception>

namespace pelko {

class Database;

// Writes one backup package (a folder whose name ends in ".pelkobackup"). Its content is put
// together in a private staging folder beside the destination and moved into place with one
// rename at commit, so that a package exists either complete or not at all. A writer dropped
// before commit removes its staging folder.
//
// Package layout so far: "data/pelko.sqlite", the database copied with SQLite's online backup.
class PackageWriter final {
public:
    // Why a package could not be written; its message is shown as it stands.
    class Failure final : public std::exception {
    public:
        explicit Failure(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}
        const QString& message() const { return m_message; }
        const char* what() const noexcept override { return m_what.constData(); }

    private:
        QString m_message;
        QByteArray m_what;
    };

    // Starts a package at `destination`, which must not exist yet. Throws Failure.
    explicit PackageWriter(QString destination);
    ~PackageWriter();
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    const QString& destination() const { return m_destination; }
    const QString& stagingPath() const { return m_staging; }

    // "data/pelko.sqlite": a standalone copy of the database. Throws Database::Error.
    void addDatabase(Database& database);

    // Moves the finished package to its destination. Throws Failure.
    void commit();

private:
    // Creates a folder inside the package with mode 0700. Throws Failure.
    QString makeFolder(const QString& relativePath);

    QString m_destination;
    QString m_staging;
    bool m_committed = false;
};

} // namespace pelko
