#pragma once

#include "core/util/UniqueFd.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

namespace pelko {

// The models folder, in the model hub's cache layout:
//   models--<owner>--<name>/refs/main             the commit "main" stands for (40 hex digits)
//   models--<owner>--<name>/snapshots/<commit>/…  the repository's files as of that commit
// A snapshot counts only once refs/main names it, and refs/main is written after every file of
// the snapshot is in place. Everything below the models folder is reached through open folders,
// never by following a symbolic link: a link in place of the models folder, a repository folder,
// a snapshot or a file makes it absent, and removing a repository removes a link itself, never
// what it points to.
class ModelHubCache {
public:
    explicit ModelHubCache(QString modelsFolder) : m_folder(std::move(modelsFolder)) {}

    // "owner/name": two parts of 1 to 96 letters, digits, '-', '_' and '.', neither starting nor
    // ending with '-' or '.', without "--" (the folder name's separator) or "..".
    static bool isValidRepositoryId(const QString& id);
    // Exactly `length` hexadecimal digits, of either case.
    static bool isHexDigits(const QString& text, qsizetype length);
    // Exactly 40 hexadecimal digits.
    static bool isCommit(const QString& text) { return isHexDigits(text, 40); }
    // A relative path of plain components: none empty, ".", ".." or absolute, no backslash or
    // control character.
    static bool isSafeFileName(const QString& name);
    // "models--owner--name" for a valid identifier.
    static QString repositoryFolderName(const QString& id);

    const QString& folder() const { return m_folder; }
    QString repositoryFolder(const QString& id) const;

    // The commit refs/main names; none without a valid one.
    std::optional<QString> resolveMain(const QString& id) const;
    // The snapshot folder refs/main names, when it holds every one of `requiredFiles` as a
    // regular file.
    std::optional<QString> completeSnapshot(const QString& id, const QStringList& requiredFiles) const;
    // The sizes of the regular files below the repository's folder; links and folders add
    // nothing, and a folder that cannot be read gives 0.
    qint64 bytesOnDisk(const QString& id) const;
    // Deletes the repository's folder (or a link in its place, not what it points to). True when
    // nothing of it is left.
    bool removeRepository(const QString& id) const;

    // A snapshot being written: files go in under a temporary name and are renamed into place
    // once complete; every write stays below the snapshot folder.
    class Snapshot;
    // Makes (mode 0700 for the models folder) and opens the snapshot folder of `commit`, or says
    // why it could not.
    std::variant<std::unique_ptr<Snapshot>, QString> openSnapshot(const QString& id, const QString& commit) const;

private:
    QString m_folder;
};

class ModelHubCache::Snapshot {
public:
    Snapshot(UniqueFd repository, UniqueFd snapshot, QString path, QString commit)
        : m_repository(std::move(repository)), m_snapshot(std::move(snapshot)), m_path(std::move(path)),
          m_commit(std::move(commit))
    {
    }

    const QString& path() const { return m_path; }
    // Whether the snapshot holds `name` as a regular file of `size` bytes (one put in place by an
    // earlier download, which checked it).
    bool holds(const QString& name, qint64 size) const;

    // One file under its temporary name. Dropping it unfinished removes what was written.
    class Part {
    public:
        Part(UniqueFd folder, UniqueFd file, QByteArray temporary, QByteArray final)
            : m_folder(std::move(folder)), m_file(std::move(file)), m_temporary(std::move(temporary)),
              m_final(std::move(final))
        {
        }
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;
        ~Part() { discard(); }

        // Empty on success, else why the write failed (the temporary file is removed then).
        QString write(QByteArrayView bytes);
        // Flushes the file and renames it into place; empty on success.
        QString commit();
        void discard();

    private:
        UniqueFd m_folder;
        UniqueFd m_file;
        QByteArray m_temporary;
        QByteArray m_final;
        bool m_done = false;
    };

    // Opens `name` (a safe file name) for writing, making its folders; or says why it could not.
    std::variant<std::unique_ptr<Part>, QString> create(const QString& name);
    // Points refs/main at this snapshot; empty on success.
    QString publish();

private:
    UniqueFd m_repository;
    UniqueFd m_snapshot;
    QString m_path;
    QString m_commit;
};

} // namespace pelko
