/*
 * Keeps the shelf's parked paths in memory and mirrors them into the preferences. The constructor
 * loads the stored list, and add() turns dropped URLs into cleaned local paths through localPath()
 * and somethingAt(). Every change ends in save(), which writes the whole list under kKey. exists()
 * and existingPaths() look at the disk on each call, so their answers follow files that come and
 * go.
 */
#include "core/files/ShelfItems.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSysInfo>

#include <sys/stat.h>

namespace pelko {

namespace {

// The file name of a path as far as it can be shown, for messages.
QString shownName(const QString& path)
{
    // QFileInfo gives an empty name for "/" or a path ending in a slash, so the whole path is
    // shown then.
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

} // namespace

ShelfItems::ShelfItems(Preferences& prefs) : m_prefs(prefs)
{
    // Empty entries, second copies of a path and paths where nothing exists are skipped on load;
    // the stored value is only rewritten by the next add() or clear().
    for (const QString& path : m_prefs.stringListValue(kKey).value_or(QStringList())) {
        if (!path.isEmpty() && !m_paths.contains(path) && somethingAt(path))
            m_paths << path;
    }
}

bool ShelfItems::somethingAt(const QString& path)
{
    // lstat, so that a parked link whose target went away is still an item of its own.
    struct stat info {};
    // A path that encodes to no bytes counts as absent, with no system call.
    const QByteArray native = QFile::encodeName(path);
    return !native.isEmpty() && ::lstat(native.constData(), &info) == 0;
}

QList<QUrl> ShelfItems::urls() const
{
    QList<QUrl> result;
    result.reserve(m_paths.size());
    for (const QString& path : m_paths)
        result << QUrl::fromLocalFile(path);
    return result;
}

bool ShelfItems::exists(int index) const
{
    // Out-of-range indices read as missing instead of failing.
    return index >= 0 && index < m_paths.size() && somethingAt(m_paths.at(index));
}

QStringList ShelfItems::existingPaths() const
{
    QStringList result;
    for (const QString& path : m_paths) {
        if (somethingAt(path))
            result << path;
    }
    return result;
}

QString ShelfItems::localPath(const QUrl& url, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return QString();
    };
    // An empty reason makes add() drop the URL without a message; this applies to anything not a
    // local file and, below, to a path that is not absolute.
    if (!url.isValid() || !url.isLocalFile())
        return refuse(QString());
    // The raw bytes of the path: a name that is not UTF-8 cannot be kept as text, and turning it
    // into text would name another file.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    const QString name = shownName(decoded);
    // A NUL byte cannot reach the system inside a path, so "%00" is refused like a name that is
    // not UTF-8.
    if (decoder.hasError() || bytes.contains('\0'))
        return refuse(Localization::string(QStringLiteral("“%1” was not added: its name is not valid text.")).arg(name));
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 &&
        host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return refuse(Localization::string(QStringLiteral("“%1” was not added: it is on another computer.")).arg(name));
    if (!decoded.startsWith(QLatin1Char('/')))
        return refuse(QString());
    return QDir::cleanPath(decoded);
}

ShelfItems::AddOutcome ShelfItems::add(const QList<QUrl>& urls)
{
    AddOutcome outcome;
    for (const QUrl& url : urls) {
        QString why;
        const QString path = localPath(url, &why);
        if (path.isEmpty()) {
            if (!why.isEmpty())
                outcome.refused << why;
            continue;
        }
        // A path already parked is skipped silently and not counted as added.
        if (m_paths.contains(path))
            continue;
        if (!somethingAt(path)) {
            outcome.refused << Localization::string(QStringLiteral("“%1” was not added: it no longer exists."))
                                   .arg(shownName(path));
            continue;
        }
        m_paths << path;
        ++outcome.added;
    }
    // A drop that parked nothing leaves the stored list untouched.
    if (outcome.added > 0)
        save();
    return outcome;
}

void ShelfItems::clear()
{
    m_paths.clear();
    save();
}

void ShelfItems::save()
{
    m_prefs.setStringList(kKey, m_paths);
}

} // namespace pelko
