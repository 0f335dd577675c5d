/*
 * Streams one file or folder tree from disk into a new ZIP with libarchive: a disk reader walks
 * the tree, each entry's name is cut to start at the item itself and its header is written, and
 * the contents of regular files are copied in 64 KiB chunks. The three deleters let unique_ptr
 * free the libarchive handles on every early return. Cancellation is checked only between entries,
 * so a large file being copied is finished before a cancel takes effect.
 */
#include "app/Files/FileManagerArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <QString>

#include <memory>

#include <locale.h>

namespace pelko::FileManagerArchive {

namespace {

struct ReadDeleter {
    void operator()(struct archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};

QString describe(struct archive* a, const char* fallback)
{
    // Prefers libarchive's last error message for this handle; the fallback covers a handle with
    // none set.
    const char* text = archive_error_string(a);
    return QString::fromLocal8Bit(text ? text : fallback);
}

} // namespace

std::optional<QString> write(const QByteArray& item, const QByteArray& archivePath, const CancellationToken& cancel)
{
    QByteArray source = item;
    // Trailing slashes are dropped but a lone "/" is kept, so "/home/u/Photos/" becomes
    // "/home/u/Photos".
    while (source.size() > 1 && source.endsWith('/'))
        source.chop(1);
    const qsizetype slash = source.lastIndexOf('/');
    // For "/home/u/Photos" the last slash is at 7, so strip is 8 and "/home/u/Photos/a.jpg" is
    // stored as "Photos/a.jpg"; with no slash nothing is stripped.
    const qsizetype strip = slash < 0 ? 0 : slash + 1; // entries are named from the item itself on

    std::unique_ptr<struct archive, ReadDeleter> disk(archive_read_disk_new());
    std::unique_ptr<struct archive, WriteDeleter> zip(archive_write_new());
    if (!disk || !zip)
        return QStringLiteral("Out of memory.");
    archive_read_disk_set_symlink_physical(disk.get());
    // Fills in user and group names for the numeric owners of each entry.
    archive_read_disk_set_standard_lookup(disk.get());
    // ZIP keeps no extended attributes, ACLs or file flags: reading them only adds warnings.
    archive_read_disk_set_behavior(disk.get(), ARCHIVE_READDISK_NO_XATTR | ARCHIVE_READDISK_NO_ACL | ARCHIVE_READDISK_NO_FFLAGS);
    if (archive_write_set_format_zip(zip.get()) != ARCHIVE_OK)
        return describe(zip.get(), "ZIP archives cannot be written.");
    if (archive_write_open_filename(zip.get(), archivePath.constData()) != ARCHIVE_OK)
        return describe(zip.get(), "The archive could not be created.");
    if (archive_read_disk_open(disk.get(), source.constData()) != ARCHIVE_OK)
        return describe(disk.get(), "The item could not be read.");

    // A "C" locale for LC_CTYPE only, freed with freelocale when the call returns; when newlocale
    // fails the pointer is null and every name is written under the thread's current locale.
    const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> rawNames(
        newlocale(LC_CTYPE_MASK, "C", locale_t(nullptr)), &freelocale);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        if (cancel.isCancelled())
            return QStringLiteral("Cancelled.");
        // A fresh entry for each header, freed at the end of the iteration.
        std::unique_ptr<struct archive_entry, EntryDeleter> entry(archive_entry_new());
        const int read = archive_read_next_header2(disk.get(), entry.get());
        if (read == ARCHIVE_EOF)
            break;
        if (read != ARCHIVE_OK)
            return describe(disk.get(), "An item could not be read.");
        // Asking to descend after each folder header is what makes the next header come from
        // inside that folder; without it only the top item would be archived.
        if (archive_read_disk_can_descend(disk.get()) && archive_read_disk_descend(disk.get()) != ARCHIVE_OK)
            return describe(disk.get(), "A folder could not be read.");
        const QByteArray name = QByteArray(archive_entry_pathname(entry.get())).mid(strip);
        archive_entry_copy_pathname(entry.get(), name.constData());
        // A name that is not UTF-8 cannot be converted for the archive's UTF-8 names; under the
        // "C" locale (this thread only) it is stored as its bytes instead of being dropped.
        const bool utf8 = QString::fromUtf8(name).toUtf8() == name;
        // uselocale returns the thread's previous locale, which is put back right after the
        // header, so only a non-UTF-8 header is written under "C".
        const locale_t previous = utf8 || !rawNames ? locale_t(nullptr) : uselocale(rawNames.get());
        const int written = archive_write_header(zip.get(), entry.get());
        if (previous)
            uselocale(previous);
        // Warnings are accepted; only failures worse than ARCHIVE_WARN stop the archive.
        if (written < ARCHIVE_WARN)
            return describe(zip.get(), "The archive could not be written.");
        // Folders, links and other entries that are not regular files have no data to copy.
        if (archive_entry_filetype(entry.get()) != AE_IFREG)
            continue;
        for (;;) {
            const la_ssize_t got = archive_read_data(disk.get(), buffer.data(), buffer.size());
            if (got == 0)
                break;
            if (got < 0)
                return describe(disk.get(), "A file could not be read.");
            // A short write counts as a failure as well as an error.
            if (archive_write_data(zip.get(), buffer.data(), size_t(got)) != got)
                return describe(zip.get(), "The archive could not be written.");
        }
    }
    if (archive_read_close(disk.get()) != ARCHIVE_OK)
        return describe(disk.get(), "An item could not be read.");
    // The ZIP is only complete once the writer is closed, so a close error fails the whole
    // archive.
    if (archive_write_close(zip.get()) != ARCHIVE_OK)
        return describe(zip.get(), "The archive could not be written.");
    return std::nullopt;
}

} // namespace pelko::FileManagerArchive
