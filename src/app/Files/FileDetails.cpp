/*
 * Builds the detail pane's strings for one path by reading the file system at call time: the name
 * and folder (replaced in privacy mode), the kind from the MIME database, the size, two dates in
 * the clock's zone and locale, the tags from FileOperations and the cloud state. When stat fails
 * it returns early with a placeholder kind, a zero size and dashes, and leaves the tags and the
 * cloud state absent.
 */
#include "app/Files/FileDetails.h"

#include "app/Files/FileResults.h"
#include "app/Model/PrivacyMode.h"
#include "core/i18n/Localization.h"
#include "core/text/ByteCount.h"
#include "core/util/Clock.h"
#include "platform/CloudProvider.h"
#include "platform/FileOperations.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <sys/stat.h>

namespace pelko {

FileDetails FileDetails::of(const QString& path, const QString& home, Preferences& prefs, FileOperations& files,
                            CloudProvider* cloud, const Clock& clock)
{
    const bool privacy = PrivacyMode::isOn(prefs);
    // lastIndexOf gives -1 for a path with no slash, so mid(0) keeps the whole path as the name.
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const QLocale locale = clock.locale();
    FileDetails details;
    details.name = privacy ? QStringLiteral("File") : fileName;
    // Uses the real file name even in privacy mode, unlike `name` and `where`.
    details.accessibleName = Localization::string(QStringLiteral("Details for ")) + fileName;
    details.where = privacy ? QStringLiteral("Hidden in Privacy Mode") : FileResults::folderText(path, home);

    const QFileInfo info(path);
    struct stat st {};
    // stat follows symbolic links, so a link is described by its target and a dangling link takes
    // the unreadable branch.
    const bool readable = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    if (!readable) {
        details.kind = QStringLiteral("File");
        details.size = ByteCount::file(0, locale);
        details.modified = details.created = QStringLiteral("—");
        return details;
    }
    const bool folder = S_ISDIR(st.st_mode);
    // Built once per process and shared by every call.
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(info);
    // The MIME description wins when it is non-empty; only then does the folder bit decide between
    // "Folder" and "File".
    details.kind = type.isValid() && !type.comment().isEmpty() ? type.comment()
                   : folder                                     ? QStringLiteral("Folder")
                                                                : QStringLiteral("File");
    // st_blocks counts 512-byte units: 8 blocks give 4096 bytes. A file with no blocks allocated
    // reports 0, so its length is shown instead.
    const qint64 allocated = qint64(st.st_blocks) * 512;
    details.size = folder ? QStringLiteral("Folder")
                          : ByteCount::file(allocated > 0 ? allocated : qint64(st.st_size), locale);
    auto date = [&](const QDateTime& when) {
        return when.isValid() ? locale.toString(when.toTimeZone(clock.timeZone()), QLocale::ShortFormat)
                              : QStringLiteral("—");
    };
    details.modified = date(info.lastModified());
    details.created = date(info.birthTime());
    QString error;
    // The read error is not used: a failed read and an empty list both leave `tags` absent.
    if (const std::optional<QStringList> tags = files.tags(path, &error); tags && !tags->isEmpty())
        details.tags = tags->join(QStringLiteral(", "));
    if (cloud)
        if (std::optional<QString> label = cloudStatusLabel(*cloud, path))
            details.cloud = label->remove(QStringLiteral("Cloud · "));
    return details;
}

} // namespace pelko
