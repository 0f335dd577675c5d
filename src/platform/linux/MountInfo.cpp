/*
 * Parses the kernel's mount table text into entries, and picks from them the mounts that count as
 * the user's drives. splitLine finds the "-" that ends the variable run of optional fields, so
 * type and source are read relative to it rather than at fixed places; parse and mountPoints both
 * skip any line it rejects. Escapes are undone byte by byte before decoding, so paths go through
 * the file-name codec and types through UTF-8. userMounts filters an already parsed list, in the
 * kernel's order, keeping the first mount of each device when it is also the top mount on its
 * point.
 */
#include "platform/linux/MountInfo.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace pelko {

namespace {

// The kernel writes a space, tab, newline and backslash in a field as \ and three octal digits.
QByteArray unescaped(const QByteArray& field)
{
    QByteArray out;
    // Unescaping only shrinks a field, since each four-byte escape becomes one byte, so the
    // field's size is an upper bound.
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The bounds test comes first, so a backslash near the end of the field is copied as it is
        // instead of being read past the end.
        const auto isOctal = [&](qsizetype at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            // Example: "\040" gives (0 << 6) | (4 << 3) | 0 = 32, a space.
            out.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            // Together with the loop's ++i this steps over all four bytes of the escape.
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

QString pathField(const QByteArray& field)
{
    // Goes through the codec Qt uses for file names, so a mount point decodes as other paths of
    // this file system do.
    return QFile::decodeName(unescaped(field));
}

// File systems that hold no drive: the kernel's own, memory-backed ones, automounter
// placeholders and the desktop's virtual file systems.
bool isSystemType(const QString& type)
{
    static const QSet<QString> kTypes = {
        QStringLiteral("autofs"),      QStringLiteral("binfmt_misc"), QStringLiteral("bpf"),
        QStringLiteral("cgroup"),      QStringLiteral("cgroup2"),     QStringLiteral("configfs"),
        QStringLiteral("debugfs"),     QStringLiteral("devpts"),      QStringLiteral("devtmpfs"),
        QStringLiteral("efivarfs"),    QStringLiteral("fusectl"),     QStringLiteral("hugetlbfs"),
        QStringLiteral("mqueue"),      QStringLiteral("nsfs"),        QStringLiteral("overlay"),
        QStringLiteral("proc"),        QStringLiteral("pstore"),      QStringLiteral("ramfs"),
        QStringLiteral("rpc_pipefs"),  QStringLiteral("securityfs"),  QStringLiteral("squashfs"),
        QStringLiteral("sysfs"),       QStringLiteral("tmpfs"),       QStringLiteral("tracefs"),
        QStringLiteral("fuse.gvfsd-fuse"), QStringLiteral("fuse.portal"),
    };
    return kTypes.contains(type);
}

bool isBelow(const QString& path, const QString& folder)
{
    // Requires at least one character after the slash: for folder "/mnt", "/mnt/usb" is below it,
    // but "/mnt", "/mnt/" and "/mntx/a" are not.
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path[folder.size()] == u'/';
}

// The fields of one line: id, parent, major:minor, root, mount point, options, optional
// fields..., "-", type, source, super options. None for a line that is not of that form.
struct LineFields {
    QList<QByteArray> fields;
    qsizetype separator = 0; // index of "-"
};

std::optional<LineFields> splitLine(const QByteArray& line)
{
    LineFields split{.fields = line.split(' ')};
    // The search starts at index 6 because fields 0 to 5 (id through options) are fixed; the
    // optional fields, if any, lie between them and the "-".
    split.separator = split.fields.indexOf(QByteArray("-"), 6);
    // Ten is the shortest well-formed line: six fixed fields, "-", type, source and super options;
    // the separator check also ensures type and source exist.
    if (split.fields.size() < 10 || split.separator < 0 || split.separator + 2 >= split.fields.size())
        return std::nullopt;
    return split;
}

} // namespace

std::vector<MountInfoEntry> MountInfo::parse(const QByteArray& text)
{
    std::vector<MountInfoEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const std::optional<LineFields> split = splitLine(line);
        if (!split)
            continue;
        const QList<QByteArray>& fields = split->fields;
        bool idOk = false;
        bool parentOk = false;
        MountInfoEntry entry{.id = fields[0].toInt(&idOk),
                             .parentId = fields[1].toInt(&parentOk),
                             .device = QString::fromLatin1(fields[2]),
                             .root = pathField(fields[3]),
                             .mountPoint = pathField(fields[4]),
                             .fsType = QString::fromUtf8(unescaped(fields[split->separator + 1])),
                             .source = QString::fromUtf8(unescaped(fields[split->separator + 2]))};
        // A line whose numbers do not parse, whose device lacks the major:minor colon, or whose
        // mount point is not absolute is dropped.
        if (!idOk || !parentOk || !entry.device.contains(u':') || !entry.mountPoint.startsWith(u'/'))
            continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<QByteArray> MountInfo::mountPoints(const QByteArray& text)
{
    std::vector<QByteArray> points;
    for (const QByteArray& line : text.split('\n')) {
        // Unlike parse this keeps every line splitLine accepts, without checking the numbers,
        // device or mount point.
        if (const std::optional<LineFields> split = splitLine(line))
            points.push_back(unescaped(split->fields[4]));
    }
    return points;
}

bool MountInfo::isUserLocation(const QString& mountPoint, const QString& user)
{
    const QString mnt = QStringLiteral("/mnt");
    // /mnt counts itself and below; /media and /run/media/<user> count only below. A user name
    // with a slash is refused so it cannot name a deeper folder, and an empty one leaves only /mnt
    // and /media.
    return mountPoint == mnt || isBelow(mountPoint, mnt) || isBelow(mountPoint, QStringLiteral("/media"))
           || (!user.isEmpty() && !user.contains(u'/') && isBelow(mountPoint, QStringLiteral("/run/media/") + user));
}

std::vector<MountInfoEntry> MountInfo::userMounts(const std::vector<MountInfoEntry>& entries, const QString& user)
{
    QHash<QString, size_t> top; // mount point → index of its last (visible) mount
    for (size_t i = 0; i < entries.size(); ++i)
        top.insert(entries[i].mountPoint, i);
    QSet<QString> devices;
    std::vector<MountInfoEntry> mounts;
    for (size_t i = 0; i < entries.size(); ++i) {
        const MountInfoEntry& entry = entries[i];
        // The device is recorded before the other tests, so a file system first mounted outside a
        // user location still makes later mounts duplicates: 8:17 at /home/x (index 2) then bound
        // to /media/y (index 5) leaves index 5 out.
        const bool firstOfItsFileSystem = !devices.contains(entry.device);
        devices.insert(entry.device);
        if (!firstOfItsFileSystem || top.value(entry.mountPoint) != i || isSystemType(entry.fsType)
            || !isUserLocation(entry.mountPoint, user))
            continue;
        mounts.push_back(entry);
    }
    return mounts;
}

} // namespace pelko
