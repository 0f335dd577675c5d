// Typed paths and recent files through the palette the command-line mode builds, as
// `pelko --search "~/"` and `pelko --mode recent` print them.
#include "app/App/Headless.h"
#include "app/Model/PaletteModel.h"
#include "support/PaletteParts.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::writeFile;

// Builds a palette from the test parts, runs the headless command line with "pelko" as program
// name, appends each printed line to `out`, and suspends the model before returning the text.
QString printed(const QStringList& arguments)
{
    test::PaletteParts parts;
    const std::unique_ptr<PaletteAssembly> palette = parts.assembly(true);
    QByteArray out;
    Headless::run(Headless::Run{palette->model(), [&](const QByteArray& line) { out += line; }, {}, {}},
                  QStringList{QStringLiteral("pelko")} + arguments);
    palette->model().suspend();
    return QString::fromUtf8(out);
}

TEST(TypedPathCommandLine, ListsAFolderAndItsPrefix)
{
    // The files must exist before printing, since the listing reads them from disk.
    const QString home = homeFolder();
    QDir().mkpath(home + QStringLiteral("/Projects/pelko"));
    writeFile(home + QStringLiteral("/Projects/plan.txt"), "x");
    writeFile(home + QStringLiteral("/Projects/notes.md"), "x");

    const QString folder = printed({QStringLiteral("--search"), QStringLiteral("~/Projects/")});
    // With a trailing slash, row 0 is the folder itself and the rows after it are its entries; the
    // absent "Reading folder" shows the listing was complete when printed.
    EXPECT_TRUE(folder.contains(QStringLiteral(" 0. Projects — This folder · the rows below are inside it\n"))) << folder.toStdString();
    EXPECT_TRUE(folder.contains(QStringLiteral(" 1. pelko — ~/Projects\n"))) << folder.toStdString();
    EXPECT_TRUE(folder.contains(QStringLiteral("notes.md — ~/Projects\n"))) << folder.toStdString();
    EXPECT_TRUE(folder.contains(QStringLiteral("Include Hidden Files\n"))) << folder.toStdString();
    EXPECT_FALSE(folder.contains(QStringLiteral("Reading folder"))) << folder.toStdString();

    // Without the slash, "p" filters the folder's entries, so pelko and plan.txt lead a four-row
    // list.
    const QString prefix = printed({QStringLiteral("--search"), QStringLiteral("~/Projects/p")});
    EXPECT_TRUE(prefix.contains(QStringLiteral("== search \"~/Projects/p\": 4 rows\n 0. pelko — ~/Projects\n 1. plan.txt — ~/Projects\n")))
        << prefix.toStdString();
}

TEST(TypedPathCommandLine, TheRecentModeListsTheDesktopsRecentFiles)
{
    const QString home = homeFolder();
    const QString file = home + QStringLiteral("/Documents/budget 2026.ods");
    writeFile(file, "x");
    // The bookmark file lists the real file and a path that does not exist; only the real file is
    // printed, dated "just now" because its modified time is the current time.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    writeFile(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/recently-used.xbel"),
              "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n<bookmark href=\"" + QUrl::fromLocalFile(file).toEncoded()
                  + "\" modified=\"" + now.toUtf8() + "\"/>\n<bookmark href=\"file:///gone/away.txt\" modified=\""
                  + now.toUtf8() + "\"/>\n</xbel>\n");
    const QString recent = printed({QStringLiteral("--mode"), QStringLiteral("recent")});
    EXPECT_TRUE(recent.contains(QStringLiteral(": 1 rows\n 0. budget 2026.ods — just now · ~/Documents\n"))) << recent.toStdString();
}

} // namespace
} // namespace pelko
