/*
 * Creates a hidden temporary file, writes to it by path, and moves it into place under the first
 * unused name. The constructor creates the file and closes it at once; callers then check isOpen()
 * and write to path(). publish() asks FileOperations to move it, and the destructor lets
 * QTemporaryFile delete it unless publish succeeded.
 */
#include "app/Files/OutputFile.h"

#include "platform/FileOperations.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace pelko {
namespace {

bool occupied(const QString& path)
{
    struct stat info {};
    // lstat does not follow links, so a dangling symlink, a folder or any other item counts as
    // taken.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString candidate(const QString& base, int counter, const QString& extension)
{
    const QString suffix = extension.isEmpty() ? QString() : u'.' + extension;
    // Counter 1 gives the bare name, later counters a suffix: base "/d/photo" with "jpg" gives
    // "/d/photo.jpg", then "/d/photo-2.jpg".
    return counter < 2 ? base + suffix : base + u'-' + QString::number(counter) + suffix;
}

QString withoutExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // The dot must come after at least one character of the last component: "/d/.bashrc" and
    // "/d.x/file" stay whole, "/d/a.png" becomes "/d/a".
    return dot > slash + 1 ? path.left(dot) : path;
}

} // namespace

OutputFile::OutputFile(const QString& folder)
    : m_file(std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.pelko-output-XXXXXX")))
{
    // The file name stays empty when creation fails, which isOpen() tests.
    if (m_file->open())
        m_file->close(); // writers open the path themselves
}

OutputFile::~OutputFile()
{
    // Once moved, nothing of ours is left at the temporary path, so QTemporaryFile must not remove
    // anything there.
    if (m_published)
        m_file->setAutoRemove(false);
}

bool OutputFile::isOpen() const
{
    return !m_file->fileName().isEmpty() && QFileInfo::exists(m_file->fileName());
}

QString OutputFile::path() const
{
    return m_file->fileName();
}

QString OutputFile::freeName(const QString& path, const QString& extension)
{
    const QString base = withoutExtension(path);
    // There is no upper bound; the loop ends only at the first name with nothing there.
    for (int counter = 1;; ++counter) {
        const QString name = candidate(base, counter, extension);
        if (!occupied(name))
            return name;
    }
}

PathOrError OutputFile::publish(FileOperations& files, const QString& wanted, const QString& extension)
{
    QString name = freeName(wanted, extension);
    for (;;) {
        const std::optional<QString> failed = files.move(path(), name);
        if (!failed) {
            m_published = true;
            return PathOrError{name};
        }
        // A retry happens only when the failed move left the temporary in place and the
        // destination now exists, meaning the name was taken after freeName() checked it; any
        // other failure is returned with the move's reason.
        if (!files.exists(name) || !files.exists(path()))
            return PathOrError::failure(*failed);
        name = freeName(wanted, extension); // taken meanwhile: the next free one
    }
}

} // namespace pelko
