#include "app/Quick/PackageInstallDates.h"

#include "app/Quick/RecentAnswers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelko {

namespace {

const QString kFlatpakExports = QStringLiteral("/exports/share/applications/");

// The flatpak deployment a desktop file was exported from: "<installation>/exports/share/
// applications/<id>.desktop" belongs to "<installation>/app/<id>/current/active".
std::optional<QString> flatpakDeployment(const QString& desktopPath)
{
    const qsizetype at = desktopPath.lastIndexOf(kFlatpakExports);
    if (at < 0 || !desktopPath.endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    const QString installation = desktopPath.left(at);
    if (!installation.endsWith(QLatin1String("/flatpak")))
        return std::nullopt;
    QString id = desktopPath.mid(at + kFlatpakExports.size());
    id.chop(int(QStringLiteral(".desktop").size()));
    if (id.isEmpty() || id.contains(u'/'))
        return std::nullopt;
    return installation + QStringLiteral("/app/") + id + QStringLiteral("/current/active");
}

std::optional<QDateTime> modified(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime date = info.lastModified();
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

} // namespace

PackageInstallDates::PackageInstallDates(QString dpkgInfo) : m_dpkgInfo(std::move(dpkgInfo)) {}

const QHash<QString, QString>& PackageInstallDates::owners() const
{
    std::call_once(m_read, [this] {
        const QDir info(m_dpkgInfo);
        for (const QString& name : info.entryList({QStringLiteral("*.list")}, QDir::Files)) {
            QFile list(info.filePath(name));
            if (!list.open(QIODevice::ReadOnly))
                continue;
            while (!list.atEnd()) {
                const QByteArray line = list.readLine().trimmed();
                if (line.endsWith(".desktop") && line.contains("/applications/"))
                    m_owners.insert(QFile::decodeName(line), list.fileName());
            }
        }
    });
    return m_owners;
}

std::optional<QDateTime> PackageInstallDates::date(const QString& desktopPath) const
{
    if (const std::optional<QString> deployment = flatpakDeployment(desktopPath)) {
        // The "deploy" file is written when the commit is deployed; the folder stands in without it.
        if (std::optional<QDateTime> deployed = modified(*deployment + QStringLiteral("/deploy")))
            return deployed;
        if (std::optional<QDateTime> deployed = modified(*deployment))
            return deployed;
    }
    // dpkg lists the path the package put the file at; a desktop file reached through a link
    // (/usr/share/applications from a merged /usr) is looked up by where it leads too.
    const QHash<QString, QString>& lists = owners();
    auto owner = lists.constFind(QDir::cleanPath(desktopPath));
    if (owner == lists.constEnd()) {
        const QString target = QFileInfo(desktopPath).canonicalFilePath();
        if (!target.isEmpty())
            owner = lists.constFind(target);
    }
    if (owner != lists.constEnd())
        if (std::optional<QDateTime> unpacked = modified(*owner))
            return unpacked;
    return InstallDates::fileDate(desktopPath);
}

} // namespace pelko
