/*
 * Builds a backup package in a staging folder beside the destination and moves it into place with
 * one rename. The constructor creates the staging folder, addDatabase fills it, and commit renames
 * it to the destination; the destructor removes the staging folder unless commit succeeded.
 */
#include "core/backup/PackageWriter.h"

#include "core/i18n/Localization.h"
#include "core/storage/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace pelko {

namespace {

QString systemError(const QString& path)
{
    // Reads errno, so it must be called right after the failing call, before anything else can
    // change it.
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PackageWriter::PackageWriter(QString destination) : m_destination(QDir::cleanPath(std::move(destination)))
{
    const QFileInfo target(m_destination);
    // A dangling symlink reports exists() as false, so isSymLink is checked too.
    if (target.exists() || target.isSymLink())
        throw Failure(Localization::string(QStringLiteral("Choose a new backup name.")));
    QDir().mkpath(target.absolutePath());
    // A fresh name in the destination's own folder keeps the later rename within one file system
    // and apart from other writers.
    m_staging = target.absolutePath() + QStringLiteral("/.pelko-backup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (::mkdir(QFile::encodeName(m_staging).constData(), 0700) != 0) {
        const QString message = systemError(m_staging);
        m_staging.clear();
        throw Failure(message);
    }
}

PackageWriter::~PackageWriter()
{
    if (!m_committed && !m_staging.isEmpty())
        QDir(m_staging).removeRecursively();
}

QString PackageWriter::makeFolder(const QString& relativePath)
{
    const QString path = m_staging + QLatin1Char('/') + relativePath;
    // EEXIST is accepted, so asking twice for the same folder returns the same path.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        throw Failure(systemError(path));
    return path;
}

void PackageWriter::addDatabase(Database& database)
{
    const QString data = makeFolder(QStringLiteral("data"));
    database.backup(data + QStringLiteral("/pelko.sqlite"));
}

void PackageWriter::commit()
{
    // rename() would quietly replace an empty folder that appeared at the destination meanwhile.
    if (QFileInfo::exists(m_destination))
        throw Failure(Localization::string(QStringLiteral("Choose a new backup name.")));
    if (std::rename(QFile::encodeName(m_staging).constData(), QFile::encodeName(m_destination).constData()) != 0)
        throw Failure(systemError(m_destination));
    // Once set, the destructor leaves the renamed package alone.
    m_committed = true;
}

} // namespace pelko
