// Where the quick answers find an app's install date (the package database, a flatpak's
// deployment) and the desktop's screenshot folder, on fixture trees.
#include "app/Quick/PackageInstallDates.h"
#include "app/Quick/ScreenshotFolder.h"
#include "core/util/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// Fixed UTC times, so the expected dates do not depend on the machine's zone. Package list files
// get kUnpacked, and the flatpak deploy file gets kDeployed.
const QDateTime kUnpacked(QDate(2025, 4, 1), QTime(9, 30), QTimeZone::utc());
const QDateTime kDeployed(QDate(2025, 6, 2), QTime(18, 0), QTimeZone::utc());

// setFileTime works on an open file, hence the ReadWrite open. An ASSERT failure here leaves only
// this helper; the calling test goes on.
void stamp(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime)) << path.toStdString();
}

TEST(PackageInstallDates, ThePackageOrTheDeploymentThatInstalledTheAppGivesTheDate)
{
    TempDir tree;
    const QString system = tree.file(QStringLiteral("usr/share/applications"));
    const QString flatpak = tree.file(QStringLiteral("var/lib/flatpak"));
    const QString info = tree.file(QStringLiteral("dpkg/info"));
    writeFile(system + QStringLiteral("/firefox-esr.desktop"), "[Desktop Entry]\n");
    writeFile(system + QStringLiteral("/multiarch.desktop"), "[Desktop Entry]\n");
    // Lives under home and belongs to no package list, so its date cannot come from the package
    // database.
    writeFile(tree.file(QStringLiteral("home/.local/share/applications/mine.desktop")), "[Desktop Entry]\n");
    // The package lists name the files as dpkg put them; other packages' lists hold no desktop file.
    writeFile(info + QStringLiteral("/firefox-esr.list"), ("/.\n/usr\n" + system + "/firefox-esr.desktop\n").toUtf8());
    // The list name carries an architecture suffix. The "one architecture" case expects this
    // list's stamp, so such names must still be matched to the desktop file.
    writeFile(info + QStringLiteral("/libmulti:amd64.list"), (system + "/multiarch.desktop\n").toUtf8());
    // An unrelated package whose list holds no desktop file, so a match cannot come from just any
    // list.
    writeFile(info + QStringLiteral("/coreutils.list"), "/usr/bin/ls\n");
    // This non-list file of another package names multiarch.desktop. The expected date for that
    // file stays libmulti's, so this entry must not count as ownership.
    writeFile(info + QStringLiteral("/firefox-esr.md5sums"), (system + "/multiarch.desktop\n").toUtf8());
    // The two lists are stamped a day apart, so a result taken from the wrong package shows up as
    // a wrong date.
    stamp(info + QStringLiteral("/firefox-esr.list"), kUnpacked);
    stamp(info + QStringLiteral("/libmulti:amd64.list"), kUnpacked.addDays(1));
    // A flatpak with a deploy file, and one whose active commit has none.
    const QString deployed = flatpak + QStringLiteral("/app/org.example.Deployed/current/active");
    writeFile(deployed + QStringLiteral("/deploy"), "x");
    stamp(deployed + QStringLiteral("/deploy"), kDeployed);
    // The exported desktop file is named after the app folder org.example.Deployed, which is where
    // its deploy file lives.
    writeFile(flatpak + QStringLiteral("/exports/share/applications/org.example.Deployed.desktop"), "[Desktop Entry]\n");
    // An active commit folder with no deploy file. Its own time is whenever the test ran, so the
    // later check asks only for some date.
    QDir().mkpath(flatpak + QStringLiteral("/app/org.example.Bare/current/active"));
    writeFile(flatpak + QStringLiteral("/exports/share/applications/org.example.Bare.desktop"), "[Desktop Entry]\n");
    // Reached through a link, as a merged /usr does.
    ASSERT_EQ(::symlink(QFile::encodeName(tree.file(QStringLiteral("usr"))).constData(),
                        QFile::encodeName(tree.file(QStringLiteral("linked"))).constData()), 0);

    // Constructed with only the package info folder; every case then asks through date() with a
    // desktop file path.
    const PackageInstallDates dates(info);
    struct Case {
        const char* what;
        QString desktop;
        std::optional<QDateTime> expected;
    };
    // In the linked case the path goes through the "linked" symlink to usr, yet it must still give
    // kUnpacked even though the list names the real path. A desktop file that does not exist gives
    // nullopt.
    const Case cases[] = {
        {"a package", system + QStringLiteral("/firefox-esr.desktop"), kUnpacked},
        {"a package of one architecture", system + QStringLiteral("/multiarch.desktop"), kUnpacked.addDays(1)},
        {"a package reached through a link", tree.file(QStringLiteral("linked/share/applications/firefox-esr.desktop")), kUnpacked},
        {"a flatpak", flatpak + QStringLiteral("/exports/share/applications/org.example.Deployed.desktop"), kDeployed},
        {"a missing desktop file", system + QStringLiteral("/gone.desktop"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dates.date(c.desktop), c.expected) << c.what;

    // Without a deploy file the active commit's folder stands in; the user's own file gives its own date.
    EXPECT_TRUE(dates.date(flatpak + QStringLiteral("/exports/share/applications/org.example.Bare.desktop")).has_value());
    EXPECT_TRUE(dates.date(tree.file(QStringLiteral("home/.local/share/applications/mine.desktop"))).has_value());
    // No package database (not Debian): the desktop file's own date.
    EXPECT_TRUE(PackageInstallDates(tree.file(QStringLiteral("none"))).date(system + QStringLiteral("/firefox-esr.desktop")).has_value());
}

TEST(ScreenshotFolder, TheDesktopsSettingWinsWhereItNamesAFolderThatExists)
{
    TempDir tree;
    const QString pictures = tree.file(QStringLiteral("Pictures"));
    const QString config = tree.file(QStringLiteral("config"));
    const QString shots = tree.file(QStringLiteral("My Shots"));
    QDir().mkpath(pictures);
    QDir().mkpath(shots);
    // Both tools' config files are present in every case; which one is read depends on the desktop
    // named. That is why the LXQt case expects the fallback even though shots is configured.
    writeFile(config + QStringLiteral("/xfce4/xfce4-screenshooter"), ("[General]\nscreenshot_dir=file://" + shots + "\n").toUtf8());
    writeFile(config + QStringLiteral("/spectaclerc"), ("[ImageSave]\nimageSaveLocation=file://" + shots + "\n").toUtf8());
    // GNOME's setting in the single-quoted, newline-ended form that gsettings prints for a string.
    const QString shotsUri = QStringLiteral("'") + QUrl::fromLocalFile(shots).toString() + QStringLiteral("'\n");

    struct Case {
        const char* what;
        QString desktop;
        std::optional<QString> gnome;
        bool screenshotsFolder; // Pictures/Screenshots exists
        QString expected;
    };
    // With no Screenshots subfolder, the answer is Pictures itself.
    const QString fallback = pictures;
    const QString screenshots = pictures + QStringLiteral("/Screenshots");
    // "ubuntu:GNOME" checks that a colon-separated desktop list still counts as GNOME. A nullopt
    // gnome means the setting could not be read, and the answer then falls to Pictures/Screenshots
    // when that folder exists.
    const Case cases[] = {
        {"GNOME's setting", QStringLiteral("ubuntu:GNOME"), shotsUri, false, shots},
        {"GNOME unset", QStringLiteral("GNOME"), QStringLiteral("''\n"), false, fallback},
        {"GNOME unset, Screenshots there", QStringLiteral("GNOME"), QStringLiteral("''\n"), true, screenshots},
        {"GNOME not answering", QStringLiteral("GNOME"), std::nullopt, true, screenshots},
        {"GNOME naming a missing folder", QStringLiteral("GNOME"), QStringLiteral("'file:///no/such/folder'"), false, fallback},
        {"XFCE's screenshooter", QStringLiteral("XFCE"), std::nullopt, true, shots},
        {"KDE's Spectacle", QStringLiteral("KDE"), std::nullopt, true, shots},
        {"another desktop reads no tool's file", QStringLiteral("LXQt"), shotsUri, false, fallback},
    };
    // The tree is shared between cases, so Screenshots is created or removed on every pass rather
    // than left over from the previous case.
    for (const Case& c : cases) {
        if (c.screenshotsFolder)
            QDir().mkpath(screenshots);
        else
            QDir(screenshots).removeRecursively();
        const QString folder = ScreenshotFolder::resolve(ScreenshotFolder::Desktop{
            .currentDesktop = c.desktop, .configHome = config, .pictures = pictures, .gnomeSetting = c.gnome});
        EXPECT_EQ(folder, c.expected) << c.what;
    }
}

TEST(ScreenshotFolder, SettingValuesAreReadAsFolders)
{
    const QString home = homeFolder();
    struct Case {
        QString value;
        std::optional<QString> expected;
    };
    // Surrounding quotes are stripped and %20 is decoded, a trailing slash is dropped, and "~"
    // expands to the given home. Empty values, relative paths and non-file URLs give nullopt.
    const Case cases[] = {
        {QStringLiteral("'file:///home/me/My%20Shots'"), QStringLiteral("/home/me/My Shots")},
        {QStringLiteral("file:///home/me/Shots/"), QStringLiteral("/home/me/Shots")},
        {QStringLiteral("/srv/shots"), QStringLiteral("/srv/shots")},
        {QStringLiteral("~/Shots"), home + QStringLiteral("/Shots")},
        {QStringLiteral("''"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("relative/shots"), std::nullopt},
        {QStringLiteral("'smb://server/shots'"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotFolder::folderOf(c.value, home), c.expected) << c.value.toStdString();
}

} // namespace
} // namespace pelko
