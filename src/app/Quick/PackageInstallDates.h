#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace pelko {

// When an app was installed, from what installed it: a Debian package's file list in dpkg's
// database (its modification time is when the package was unpacked), a flatpak's deployment (the
// "deploy" file of its active commit); for any other desktop file (the user's own, a copied one)
// the file's birth time, or its last change where the file system keeps none. Reads the disk:
// call it off the main thread. Safe from any thread.
class PackageInstallDates {
public:
    static QString defaultDpkgInfo() { return QStringLiteral("/var/lib/dpkg/info"); }

    explicit PackageInstallDates(QString dpkgInfo = defaultDpkgInfo());

    std::optional<QDateTime> date(const QString& desktopPath) const;

private:
    // Every desktop file a package installed, to that package's file list; read once from all
    // the lists.
    const QHash<QString, QString>& owners() const;

    QString m_dpkgInfo;
    mutable std::once_flag m_read;
    mutable QHash<QString, QString> m_owners;
};

} // namespace pelko
