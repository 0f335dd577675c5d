/*
 * Tests FileTransforms: the extra actions offered for a file or folder path and what each one
 * does. The fixture builds it over fakes. Desktop calls are recorded as strings such as "hide",
 * "enter:…" and "status:…", and the clipboard, wallpaper, runner and startup notifications keep
 * what they receive. Folders get terminal, browse and search-folder entries plus git entries from
 * the gitActions callback; images get conversions, wallpaper and copy; PDFs get text copying.
 * Conversions, merges and copies finish through the event loop, so tests wait for the desktop call
 * that ends them. FileActivity tracks merges and conversions and refuses a second operation while
 * one runs.
 */
#include "app/Files/FileActivity.h"
#include "app/Files/FileTransforms.h"
#include "app/Files/ImageConversion.h"
#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "core/util/FakeClock.h"
#include "core/util/Paths.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeRunningApps.h"
#include "platform/fake/FakeStartupNotification.h"
#include "platform/fake/FakeTrash.h"
#include "platform/fake/FakeWallpaper.h"
#include "support/EventWait.h"

#include "TransformFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::FaultyFiles;
using test::processEventsUntil;
using test::RecordingDesktop;
using test::TempDir;
using test::writeFile;

// Collects the ids of the entries in their order, so a whole entry list compares as one
// QStringList.
QStringList ids(const std::vector<ExtraAction>& entries)
{
    QStringList list;
    for (const ExtraAction& entry : entries)
        list << entry.id;
    return list;
}

// The conversion entries this system can offer, of the ones given.
QStringList writable(const QStringList& keys)
{
    // Keeps the order of keys and leaves out each key that ImageConversion::target does not
    // accept, so the expected lists follow the formats this system can write.
    QStringList list;
    for (const QString& key : keys)
        if (ImageConversion::target(key))
            list << QStringLiteral("convert.") + key;
    return list;
}

class FileTransformsTest : public ::testing::Test {
protected:
    // prefs is held by pointer and declared first, so the Context can take *prefs. activity is
    // built on the fake files, trash and clock declared before it. gitActions offers git.status
    // only for folders that contain a .git entry.
    FileTransformsTest()
        : prefs(std::make_unique<Preferences>()), activity(files, trash, clock),
          transforms(FileTransforms::Context{.prefs = *prefs, .desktop = desktop, .clipboard = clipboard, .runner = runner,
                                             .startup = startup, .files = files, .wallpaper = wallpaper, .activity = &activity,
                                             .runningApps = &running,
                                             .gitActions = [](const QString& folder) {
                                                 std::vector<ExtraAction> git;
                                                 if (QFileInfo::exists(folder + QStringLiteral("/.git")))
                                                     git.push_back(ExtraAction{.id = QStringLiteral("git.status")});
                                                 return git;
                                             }})
    {
    }

    // Returns the entry with this id. A missing id fails the test and returns a static entry whose
    // action does nothing, so the caller can still call action().
    const ExtraAction& entry(const std::vector<ExtraAction>& entries, const QString& id)
    {
        for (const ExtraAction& e : entries)
            if (e.id == id)
                return e;
        ADD_FAILURE() << "no entry " << id.toStdString();
        static const ExtraAction none{.action = [] {}};
        return none;
    }

    // Waits up to 20 s for any recorded desktop call that starts with prefix.
    bool waitForCall(const QString& prefix)
    {
        return processEventsUntil([&] {
            return std::any_of(desktop.calls.begin(), desktop.calls.end(), [&](const QString& c) { return c.startsWith(prefix); });
        }, 20000);
    }

    std::unique_ptr<Preferences> prefs;
    FakeClock clock;
    FakeTrash trash;
    FaultyFiles files;
    RecordingDesktop desktop;
    FakeClipboard clipboard;
    FakeProcessRunner runner;
    FakeStartupNotification startup;
    FakeWallpaper wallpaper;
    FakeRunningApps running;
    FileActivity activity;
    FileTransforms transforms;
};

TEST_F(FileTransformsTest, EntriesFollowTheKindOfItem)
{
    TempDir dir;
    // Home counts as a search folder here, so it offers root.remove, and folders below it get no
    // root.add.
    const QString home = homeFolder();
    QDir().mkpath(home + QStringLiteral("/projects/app/.git"));
    QDir().mkpath(home + QStringLiteral("/plain"));
    QDir().mkpath(dir.file("outside"));
    // A folder named like a picture gets the image entries after the folder ones, so the kind of
    // item also follows the name's extension.
    QDir().mkpath(dir.file("pictures.png"));
    for (const char* name : {"a.jpg", "b.JPEG", "c.png", "d.tiff", "e.pdf", "f.txt", "g.PDF"})
        writeFile(dir.file(QString::fromUtf8(name)), "x");

    const QStringList image = {QStringLiteral("wallpaper"), QStringLiteral("copyimage")};
    struct Case {
        QString path;
        QStringList expected;
    };
    // Extensions match without regard to case (b.JPEG, g.PDF). A picture is not offered a
    // conversion to its own format, and a text file gets no entries.
    const std::vector<Case> cases = {
        {home + QStringLiteral("/projects/app"), {QStringLiteral("terminal"), QStringLiteral("browse"), QStringLiteral("git.status")}},
        {home + QStringLiteral("/plain"), {QStringLiteral("terminal"), QStringLiteral("browse")}},
        {home, {QStringLiteral("terminal"), QStringLiteral("browse"), QStringLiteral("root.remove")}},
        {dir.file("outside"), {QStringLiteral("terminal"), QStringLiteral("browse"), QStringLiteral("root.add")}},
        {dir.file("pictures.png"), QStringList{QStringLiteral("terminal"), QStringLiteral("browse"), QStringLiteral("root.add")}
                                       + writable({QStringLiteral("jpeg"), QStringLiteral("heic")}) + image},
        {dir.file("a.jpg"), writable({QStringLiteral("png"), QStringLiteral("heic")}) + image},
        {dir.file("b.JPEG"), writable({QStringLiteral("png"), QStringLiteral("heic")}) + image},
        {dir.file("c.png"), writable({QStringLiteral("jpeg"), QStringLiteral("heic")}) + image},
        {dir.file("d.tiff"), writable({QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("heic")}) + image},
        {dir.file("e.pdf"), {QStringLiteral("pdftext")}},
        {dir.file("g.PDF"), {QStringLiteral("pdftext")}},
        {dir.file("f.txt"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(transforms.extraActions(c.path)), c.expected) << c.path.toStdString();
}

TEST_F(FileTransformsTest, SearchFolderEntriesChangeTheSettingAndSayWhat)
{
    TempDir dir;
    const QString home = homeFolder();
    // Home is the only search folder at the start, so removing it leaves the list empty.
    entry(transforms.extraActions(home), QStringLiteral("root.remove")).action();
    EXPECT_EQ(SearchSettings(*prefs).fileSearchRoots(), QStringList());
    EXPECT_EQ(desktop.calls.last(), QStringLiteral("status:") + QFileInfo(home).fileName() + QStringLiteral(" removed from the search folders."));

    QDir().mkpath(dir.file("extra folder"));
    // The trailing slash is dropped before the folder is stored.
    entry(transforms.extraActions(dir.file("extra folder") + QStringLiteral("/")), QStringLiteral("root.add")).action();
    EXPECT_EQ(SearchSettings(*prefs).fileSearchRoots(), QStringList{dir.file("extra folder")});
    EXPECT_EQ(desktop.calls.last(), QStringLiteral("status:extra folder is now searched."));

    // A sibling whose name merely starts like a search folder is not inside it.
    QDir().mkpath(dir.file("extra folder2"));
    EXPECT_TRUE(ids(transforms.extraActions(dir.file("extra folder2"))).contains(QStringLiteral("root.add")));
    QDir().mkpath(dir.file("extra folder/inner"));
    // A folder inside a search folder is already searched, so it gets no root.add.
    EXPECT_FALSE(ids(transforms.extraActions(dir.file("extra folder/inner"))).contains(QStringLiteral("root.add")));

    entry(transforms.extraActions(home + QStringLiteral("/")), QStringLiteral("browse")).action();
    // The home folder is entered as "~/".
    EXPECT_EQ(desktop.calls.last(), QStringLiteral("enter:~/"));
}

TEST_F(FileTransformsTest, ConvertingShowsTheNewFileAndTracksTheWork)
{
    TempDir dir;
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.file("shot.png"), "png"));

    entry(transforms.extraActions(dir.file("shot.png")), QStringLiteral("convert.jpeg")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("status:")));
    // The new file keeps the name with a .jpg extension; it is entered before the status line
    // reports it.
    EXPECT_EQ(desktop.calls, (QStringList{QStringLiteral("enter:shot.jpg"), QStringLiteral("status:Saved shot.jpg")}));
    EXPECT_TRUE(QFileInfo::exists(dir.file("shot.jpg")));
    EXPECT_FALSE(activity.running());
    // The conversion ran under FileActivity, which is idle again with a message ending in
    // "Complete".
    EXPECT_TRUE(activity.message().endsWith(QStringLiteral("Complete")));
}

TEST_F(FileTransformsTest, BackgroundWorkWaitsForNoOtherFileOperation)
{
    TempDir dir;
    // This run's callback never calls Done, so the activity stays busy for the rest of the test.
    activity.run(QStringLiteral("Busy"), 1, [](FileActivity::Done) {});
    std::optional<PathOrError> outcome;
    transforms.mergePdfs({dir.file("a.pdf")}, [&](const PathOrError& result) { outcome = result; });
    // There is no wait: the refusal is reported before mergePdfs returns.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->error, QStringLiteral("A file operation is already running."));
}

TEST_F(FileTransformsTest, MergeRunsInTheBackgroundWithProgress)
{
    TempDir dir;
    for (const char* name : {"a.pdf", "b.pdf"}) {
        QPdfWriter writer(dir.file(QString::fromUtf8(name)));
        QPainter painter(&writer);
        painter.drawText(QPoint(100, 100), QString::fromUtf8(name));
    }
    std::optional<PathOrError> outcome;
    transforms.mergePdfs({dir.file("a.pdf"), dir.file("b.pdf")}, [&](const PathOrError& result) { outcome = result; });
    // Right after the call the work is still running, with a total of 2, one for each input file.
    EXPECT_TRUE(activity.running());
    EXPECT_EQ(activity.total(), 2);
    ASSERT_TRUE(processEventsUntil([&] { return outcome.has_value(); }, 20000));
    // The merged file is Merged.pdf in the inputs' folder.
    EXPECT_EQ(outcome->path, dir.file("Merged.pdf"));
    EXPECT_FALSE(activity.running());
}

TEST_F(FileTransformsTest, CopyingAPictureOrAPdfsTextFillsTheClipboardOrSaysWhyNot)
{
    TempDir dir;
    QImage image(3000, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(dir.file("wide.png"), "png"));
    // A file with an image name but text content cannot be decoded.
    writeFile(dir.file("broken.png"), "not a picture");
    {
        QPdfWriter writer(dir.file("scan.pdf"));
        QPainter painter(&writer);
        // A PDF with only a filled rectangle has no text to extract.
        painter.fillRect(QRect(100, 100, 500, 500), Qt::black);
    }
    {
        QPdfWriter writer(dir.file("text.pdf"));
        QPainter painter(&writer);
        painter.drawText(QPoint(100, 100), QStringLiteral("Hello"));
    }

    entry(transforms.extraActions(dir.file("wide.png")), QStringLiteral("copyimage")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("hide")));
    ASSERT_EQ(clipboard.copies().size(), 1u);
    // The 3000 by 10 picture is scaled to 2048 wide with its aspect kept: 10 × 2048 / 3000 ≈ 6.8,
    // which becomes 7.
    EXPECT_EQ(QImage::fromData(clipboard.copies()[0].at(QStringLiteral("image/png"))).size(), QSize(2048, 7));

    desktop.calls.clear();
    entry(transforms.extraActions(dir.file("broken.png")), QStringLiteral("copyimage")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("status:")));
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("status:The image could not be read.")});

    desktop.calls.clear();
    entry(transforms.extraActions(dir.file("scan.pdf")), QStringLiteral("pdftext")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("status:")));
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("status:No text in that PDF. It may be scanned; try Copy Text from Screen.")});
    // The failed text copy adds nothing, so the one copy is still the picture.
    EXPECT_EQ(clipboard.copies().size(), 1u);

    desktop.calls.clear();
    entry(transforms.extraActions(dir.file("text.pdf")), QStringLiteral("pdftext")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("hide")));
    EXPECT_EQ(clipboard.text().trimmed(), QStringLiteral("Hello"));

    desktop.calls.clear();
    // With the clipboard unavailable, the status line shows its reason instead of copying.
    clipboard.setAvailability(Availability::no(QStringLiteral("This needs an X11 session.")));
    entry(transforms.extraActions(dir.file("text.pdf")), QStringLiteral("pdftext")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("status:")));
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("status:This needs an X11 session.")});
}

TEST_F(FileTransformsTest, WallpaperHidesThePaletteOrReportsWhy)
{
    TempDir dir;
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.file("sky.png"), "png"));
    writeFile(dir.file("fake.png"), "text");

    entry(transforms.extraActions(dir.file("sky.png")), QStringLiteral("wallpaper")).action();
    // A readable picture goes to the wallpaper and the palette hides.
    ASSERT_TRUE(waitForCall(QStringLiteral("hide")));
    EXPECT_EQ(wallpaper.pictures(), QStringList{dir.file("sky.png")});

    desktop.calls.clear();
    entry(transforms.extraActions(dir.file("fake.png")), QStringLiteral("wallpaper")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("status:")));
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("status:The image could not be read.")});

    desktop.calls.clear();
    // The wallpaper's own error text becomes the status line.
    wallpaper.setFailure(QStringLiteral("No such schema"));
    entry(transforms.extraActions(dir.file("sky.png")), QStringLiteral("wallpaper")).action();
    ASSERT_TRUE(waitForCall(QStringLiteral("status:")));
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("status:No such schema")});

    desktop.calls.clear();
    wallpaper.setAvailability(Availability::no(QStringLiteral("unknown desktop")));
    entry(transforms.extraActions(dir.file("sky.png")), QStringLiteral("wallpaper")).action();
    // An unavailable wallpaper gives a fixed status line, not its reason, and it appears at once
    // with no wait.
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("status:Set as Wallpaper is not available on this system.")});
}

TEST_F(FileTransformsTest, TheTerminalIsThePreferredOneThenARunningOneThenTheDefault)
{
    TempDir dir;
    writeFile(dir.file("org.kde.konsole.desktop"), "[Desktop Entry]\nName=Konsole\n");
    // Every executable counts as installed except x-terminal-emulator.
    const auto installed = [](const QString& executable) { return executable != QLatin1String("x-terminal-emulator"); };
    const auto chosen = [&] {
        const std::optional<TerminalEmulator> terminal = FileTransforms::terminalApp(*prefs, &running, installed);
        return terminal ? terminal->desktopId : QStringLiteral("<none>");
    };
    // A running window with WM class kitty and no desktop id.
    running.setApps({RunningApp{.pid = 10, .desktopId = QString(), .wmClass = QStringLiteral("kitty")}});

    prefs->setString(QStringLiteral("preferredTerminalPath"), dir.file("org.kde.konsole.desktop"));
    // The preferred desktop file comes first, and its id is the file name without .desktop.
    EXPECT_EQ(chosen(), QStringLiteral("org.kde.konsole"));
    QFile::remove(dir.file("org.kde.konsole.desktop"));
    // Once that file is gone, the running kitty is chosen.
    EXPECT_EQ(chosen(), QStringLiteral("kitty"));
    running.setApps({});
    // With nothing running, the choice falls back to Terminals::choose with no preference.
    EXPECT_EQ(chosen(), Terminals::choose(QString(), installed)->desktopId);
    // With no terminal installed, nothing is chosen.
    EXPECT_EQ(FileTransforms::terminalApp(*prefs, &running, [](const QString&) { return false; }), std::nullopt);
}

TEST_F(FileTransformsTest, OpeningAFolderInTheTerminalStartsItThere)
{
    TempDir dir;
    // The folder name starts with a dash. It is passed only as the working directory and not among
    // the arguments, so it cannot be read as an option.
    QDir().mkpath(dir.file("-a folder"));
    writeFile(dir.file("my terminal"), "#!/bin/sh\n");
    // The preferred terminal is an executable script that is run as it is, and its file name
    // becomes the entry's subtitle.
    QFile::setPermissions(dir.file("my terminal"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    prefs->setString(QStringLiteral("preferredTerminalPath"), dir.file("my terminal"));

    const std::vector<ExtraAction> entries = transforms.extraActions(dir.file("-a folder"));
    EXPECT_EQ(entry(entries, QStringLiteral("terminal")).subtitle, QStringLiteral("my terminal"));
    entry(entries, QStringLiteral("terminal")).action();
    // The palette hides before the terminal starts.
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("hide")});
    ASSERT_EQ(runner.detachedCalls().size(), 1u);
    EXPECT_EQ(runner.detachedCalls()[0].program, dir.file("my terminal"));
    EXPECT_EQ(runner.detachedCalls()[0].arguments, QStringList());
    EXPECT_EQ(runner.detachedCalls()[0].directory, dir.file("-a folder"));
    // Announced to the desktop, so that the terminal's window comes to the front.
    ASSERT_EQ(startup.begun.size(), 1u);
    ASSERT_TRUE(runner.detachedCalls()[0].environment.has_value());
    // The launch carries the id of the announcement begun for it in DESKTOP_STARTUP_ID.
    EXPECT_EQ(runner.detachedCalls()[0].environment->value(QStringLiteral("DESKTOP_STARTUP_ID")),
              QStringLiteral("fake-1_TIME1000"));
    EXPECT_TRUE(startup.cancelled.empty());

    desktop.calls.clear();
    // The next detached launch fails to start.
    runner.setDetachedResult(DetachedLaunch{0, ScriptRunner::couldNotStart(dir.file("my terminal"), QStringLiteral("gone"))});
    entry(entries, QStringLiteral("terminal")).action();
    ASSERT_EQ(desktop.calls.size(), 2);
    EXPECT_TRUE(desktop.calls[1].startsWith(QStringLiteral("status:")));
    // The failed launch cancels its own announcement, the second one begun.
    EXPECT_EQ(startup.cancelled, std::vector<QString>{QStringLiteral("fake-2_TIME1000")});
}

// Without any terminal no announcement stays behind, and the status line says so.
TEST_F(FileTransformsTest, WithoutATerminalTheStatusSaysSo)
{
    TempDir dir;
    QDir().mkpath(dir.file("work"));
    const QByteArray path = qgetenv("PATH");
    // PATH points at a folder that was never created, so no terminal executable can be found. It
    // is restored before the checks, so a failing check cannot leave it changed.
    qputenv("PATH", QFile::encodeName(dir.file("empty-bin")));
    entry(transforms.extraActions(dir.file("work")), QStringLiteral("terminal")).action();
    qputenv("PATH", path);
    EXPECT_EQ(desktop.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("status:No terminal emulator was found.")}));
    EXPECT_TRUE(runner.detachedCalls().empty());
    // Each announcement begun, if any, has been cancelled.
    EXPECT_EQ(startup.cancelled.size(), startup.begun.size());
}

} // namespace
} // namespace pelko
