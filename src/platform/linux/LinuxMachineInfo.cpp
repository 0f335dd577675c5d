/*
 * Builds a short machine description from text files under a root folder: PRETTY_NAME from
 * os-release, the product name from the DMI sysfs entry and the first processor model name from
 * proc/cpuinfo. Each reader returns empty text for a missing or unreadable file, and orUnknown
 * turns empty fields into "?". The root parameter lets the same reading run against a tree other
 * than /.
 */
#include "platform/MachineInfo.h"

#include <QFile>
#include <QStringList>

namespace pelko {

namespace {

QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads only the first line, capped in length, and trims the newline.
    return QString::fromUtf8(file.readLine(1024)).trimmed();
}

// The value of `key` in a file of "key<separator>value" lines; empty when it is not there.
QString valueOf(const QString& path, const QString& key, QChar separator)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Scans at most 2000 lines of up to 4096 bytes each; the first matching key wins, e.g. "model
    // name\t: X" split at ':' gives "X".
    for (int lines = 0; lines < 2000 && !file.atEnd(); ++lines) {
        const QString line = QString::fromUtf8(file.readLine(4096));
        const qsizetype at = line.indexOf(separator);
        // at > 0 skips lines that lack the separator or start with it.
        if (at > 0 && line.left(at).trimmed() == key)
            return line.mid(at + 1).trimmed();
    }
    return {};
}

QString unquoted(QString value)
{
    // Strips one pair of matching quotes: "Foo Linux" in double quotes becomes Foo Linux, while a
    // value opened with one kind of quote and closed with the other stays as it is.
    if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        && value.endsWith(value.front()))
        value = value.mid(1, value.size() - 2);
    return value;
}

QString orUnknown(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("?") : value;
}

} // namespace

MachineInfo readMachineInfo(const QString& root)
{
    // A slash is added when missing so "/" and "/tmp/root" both work as prefixes.
    const QString base = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    QString system = unquoted(valueOf(base + QStringLiteral("etc/os-release"), QStringLiteral("PRETTY_NAME"), QLatin1Char('=')));
    // etc/os-release takes precedence; usr/lib/os-release is read only when the first gives no
    // PRETTY_NAME.
    if (system.isEmpty())
        system = unquoted(valueOf(base + QStringLiteral("usr/lib/os-release"), QStringLiteral("PRETTY_NAME"), QLatin1Char('=')));
    return MachineInfo{
        .system = orUnknown(system),
        .model = orUnknown(firstLine(base + QStringLiteral("sys/class/dmi/id/product_name"))),
        .processor = orUnknown(valueOf(base + QStringLiteral("proc/cpuinfo"), QStringLiteral("model name"), QLatin1Char(':')))};
}

} // namespace pelko
