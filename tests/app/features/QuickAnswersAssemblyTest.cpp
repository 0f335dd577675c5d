// The quick answers of the palette as main builds it: the large tables are built after launch
// without holding up the first query, install dates come from the package database and flatpak
// deployments, and the screenshot folder from the desktop's setting.
#include "app/App/Headless.h"
#include "app/Model/PaletteModel.h"
#include "support/EventWait.h"
#include "support/PaletteParts.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// The environment variables a case sets are put back when it ends.
class QuickAnswersAssembly : public ::testing::Test, protected test::PaletteParts {
protected:
    QString printed(const QStringList& arguments)
    {
        auto palette = assembly(true);
        QByteArray out;
        Headless::run(Headless::Run{palette->model(), [&](const QByteArray& line) { out += line; },
                                    palette->appScanFinished, palette->liveCard},
                      QStringList{QStringLiteral("pelko")} + arguments);
        palette->model().suspend();
        return QString::fromUtf8(out);
    }

    static void set(const char* name, const QString& value) { qputenv(name, QFile::encodeName(value)); }
};

bool hasEmojiRow(const std::vector<ResultItem>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const ResultItem& row) { return row.id.startsWith(QLatin1String("emoji:")); });
}

TEST_F(QuickAnswersAssembly, TheFirstEmojiQueryDoesNotWaitForTheTableAndShowsItOnceBuilt)
{
    auto palette = assembly(false);
    PaletteModel& model = palette->model();
    // As the panel does when it shows.
    model.enter(PaletteMode::root, QString());
    ASSERT_FALSE(model.isSuspended());
    // Typed before the warm-up landed: answered at once, without the emoji rows.
    model.setQuery(QStringLiteral("grinning"));
    EXPECT_FALSE(hasEmojiRow(model.results()));
    // The palette asks again when the table lands.
    EXPECT_TRUE(test::processEventsUntil([&] { return hasEmojiRow(model.results()); }, 10000));
    model.suspend();
}

TEST_F(QuickAnswersAssembly, NewAppsAreDatedByTheirPackageOrTheirDeployment)
{
    TempDir tree;
    const QString share = tree.file(QStringLiteral("share"));
    const QString exports = tree.file(QStringLiteral("flatpak/exports/share"));
    const QString info = tree.file(QStringLiteral("dpkg/info"));
    const QString packaged = share + QStringLiteral("/applications/packaged-tool.desktop");
    writeFile(packaged, "[Desktop Entry]\nType=Application\nName=Packaged Tool\nExec=true\n");
    writeFile(exports + QStringLiteral("/applications/org.example.Flat.desktop"),
              "[Desktop Entry]\nType=Application\nName=Flat Viewer\nExec=true\n");
    writeFile(info + QStringLiteral("/packaged-tool.list"), (packaged + "\n").toUtf8());
    const QString deploy = tree.file(QStringLiteral("flatpak/app/org.example.Flat/current/active/deploy"));
    writeFile(deploy, "x");
    // The flatpak was deployed before the package was unpacked, although its desktop file is newer.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto& [path, when] : {std::pair{info + QStringLiteral("/packaged-tool.list"), now.addDays(-3)},
                                     std::pair{deploy, now.addDays(-10)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    set("XDG_DATA_DIRS", share + u':' + exports);
    set("PELKO_DPKG_INFO", info);

    const QString out = printed({QStringLiteral("--search"), QStringLiteral("new apps")});
    const qsizetype tool = out.indexOf(QStringLiteral("Packaged Tool — Installed 3 days ago"));
    const qsizetype flat = out.indexOf(QStringLiteral("Flat Viewer — Installed "));
    EXPECT_GE(tool, 0) << out.toStdString();
    EXPECT_GT(flat, tool) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("No install dates available"))) << out.toStdString();
}

TEST_F(QuickAnswersAssembly, ScreenshotsAreListedFromTheFolderTheDesktopSaysIsItsOwn)
{
    TempDir tree;
    const QString shots = tree.file(QStringLiteral("Shots"));
    writeFile(shots + QStringLiteral("/Screenshot from 2026-03-05 10-00-00.png"), "png");
    // Pictures/Screenshots exists too, but the desktop's setting names another folder.
    writeFile(homeFolder() + QStringLiteral("/Pictures/Screenshots/Screenshot old.png"), "png");
    set("XDG_CURRENT_DESKTOP", QStringLiteral("GNOME"));
    FakeProcessRunner::Script gsettings;
    gsettings.result = ScriptRunner::Output{.status = 0,
                                            .standardOutput = u'\'' + QUrl::fromLocalFile(shots).toString() + QStringLiteral("'\n"),
                                            .standardError = {}, .timedOut = false};
    runner.setScript(QStringLiteral("gsettings"), gsettings);

    const QString out = printed({QStringLiteral("--search"), QStringLiteral("last screenshot")});
    EXPECT_TRUE(out.contains(QStringLiteral("Screenshot from 2026-03-05 10-00-00.png"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Screenshot old.png"))) << out.toStdString();
    QStringList asked;
    for (const ScriptRunner::Request& call : runner.calls())
        if (call.program == QLatin1String("gsettings"))
            asked << call.arguments.join(u' ');
    EXPECT_EQ(asked, QStringList{QStringLiteral("get org.gnome.gnome-screenshot auto-save-directory")});
    QDir(homeFolder() + QStringLiteral("/Pictures")).removeRecursively();
}

} // namespace
} // namespace pelko
