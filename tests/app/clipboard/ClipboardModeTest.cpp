// The clipboard mode on the stores as the app and the command-line mode open them: the history
// of a fixture profile's database file is listed pinned first, then newest first, and searched as
// the user types; a deleted row offers the undo row, which goes after 30 seconds, and Ctrl+Z in
// the empty field brings the entry back.
#include "app/App/AppShell.h"
#include "app/App/Headless.h"
#include "app/App/PaletteAssembly.h"
#include "app/Clipboard/ClipboardExclusions.h"
#include "app/Clipboard/ClipboardExport.h"
#include "app/Clipboard/ClipboardHistory.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/clipboard/ClipboardHygiene.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EventWait.h"
#include "support/FilePermissions.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;
using Kind = ClipboardEntry::Kind;

// Inserts a text entry whose content, preview and stored bytes are all the given text, attributed
// to "Editor", with the byte count taken as the QString length. It returns what insert returns,
// which seedProfile then passes to setPinned as the entry's id.
qint64 addText(ClipboardStore& store, const QString& text, const QDateTime& at)
{
    return store.insert(Kind::text, text, text, text.toUtf8(), QStringLiteral("Editor"), text.size(), at);
}

// The history a running app left in the profile's database file.
void seedProfile(const QDateTime& now)
{
    // Writes to the database file that every later AppStores::open in these tests reads, so the
    // seeded rows stay after this function's stores, preferences and clock go out of scope.
    const Paths paths = Paths::current();
    paths.createDirectories();
    Preferences preferences;
    FakeClock clock;
    const AppStores stores = AppStores::open(paths.database, true, preferences, clock);
    addText(*stores.clipboard, QStringLiteral("older text"), now.addSecs(-300));
    addText(*stores.clipboard, QStringLiteral("newest text"), now.addSecs(-10));
    // The pinned note is an hour old, the oldest of the three. So when it is listed first, the pin
    // is what put it there, not its age.
    const qint64 pinned = addText(*stores.clipboard, QStringLiteral("pinned note"), now.addSecs(-3600));
    stores.clipboard->setPinned(pinned, true);
}

// Keeps the order of model.results(), so each comparison of these lists checks ranking as well as
// membership.
QStringList titles(const PaletteModel& model)
{
    QStringList out;
    for (const ResultItem& row : model.results())
        out << row.title;
    return out;
}

// The command-line mode's palette on the profile's database file, as `pelko` builds it.
struct CommandLine {
    Preferences prefs;
    // Starts at the real current UTC time so that seedProfile's offsets are relative to this
    // clock. Tests then move it forward by hand with advance.
    FakeClock clock{QDateTime::currentDateTimeUtc()};
    FakeClipboard clipboard;
    FakeProcessRunner runner;
    // Built only in the constructor, after the fields it refers to. As the last member it is
    // destroyed first, while prefs, clock, clipboard and runner still exist.
    std::unique_ptr<PaletteAssembly> palette;

    CommandLine()
    {
        // Seeding comes first so the file already holds the three rows when the palette's own
        // AppStores opens it.
        seedProfile(clock.now());
        palette = std::make_unique<PaletteAssembly>(PaletteAssembly::Context{
            .prefs = prefs,
            .clock = clock,
            .paths = Paths::current(),
            .stores = AppStores::open(Paths::current().database, false, prefs, clock),
            .clipboard = clipboard,
            .runner = runner,
            .commandLine = true});
    }
    // Suspends the model while everything it refers to is still alive. The members are then
    // destroyed, the palette first.
    ~CommandLine() { palette->model().suspend(); }

    // Runs the headless command line with "pelko" as the program name in front of the arguments.
    // Every line it emits is appended to one buffer, and the buffer is returned decoded as UTF-8.
    QString printed(const QStringList& arguments)
    {
        QByteArray out;
        Headless::run(Headless::Run{palette->model(), [&](const QByteArray& line) { out += line; }, {}, {}},
                      QStringList{QStringLiteral("pelko")} + arguments);
        return QString::fromUtf8(out);
    }
};

// The mode has no keyword of its own: the command line reaches it as the user does, through the
// "Clipboard History" row.
TEST(ClipboardMode, TheCommandLineListsTheProfilesHistoryPinnedFirst)
{
    CommandLine cli;
    const QString found = cli.printed({QStringLiteral("--search"), QStringLiteral("clipboard history")});
    // Multiline mode lets ^ match at each printed line. The optional space allows for the padded
    // one-digit numbers seen in lines such as " 0. pinned note", and capture 1 is the number that
    // --run takes back.
    const QRegularExpression rowLine(QStringLiteral("^ ?(\\d+)\\. Clipboard History — "), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch row = rowLine.match(found);
    ASSERT_TRUE(row.hasMatch()) << found.toStdString();

    const QString listed = cli.printed({QStringLiteral("--search"), QStringLiteral("clipboard history"), QStringLiteral("--run"),
                                        row.captured(1)});
    EXPECT_TRUE(listed.contains(QStringLiteral("(Clipboard History): 3 rows\n"))) << listed.toStdString();
    // indexOf returns -1 for a missing line, so any missing row fails the chained comparisons.
    // Requiring pinned > 0 also requires the header to come before the rows.
    const qsizetype pinned = listed.indexOf(QStringLiteral(" 0. pinned note"));
    const qsizetype newest = listed.indexOf(QStringLiteral(" 1. newest text"));
    const qsizetype older = listed.indexOf(QStringLiteral(" 2. older text"));
    EXPECT_TRUE(pinned > 0 && newest > pinned && older > newest) << listed.toStdString();

    // Typed text searches the history.
    const QString searched = cli.printed({QStringLiteral("--search"), QStringLiteral("clipboard history"), QStringLiteral("--run"),
                                          row.captured(1), QStringLiteral("--query"), QStringLiteral("OLDER")});
    // The query is in capitals but still matches "older text", so this expects the search to
    // ignore case.
    EXPECT_TRUE(searched.contains(QStringLiteral("== query \"OLDER\": 1 rows\n 0. older text"))) << searched.toStdString();
}

TEST(ClipboardMode, ADeletedRowCanBeUndoneForThirtySeconds)
{
    CommandLine cli;
    PaletteModel& model = cli.palette->model();
    // Enters the mode with an empty query, so the full history is listed: pinned note first, then
    // newest to oldest.
    model.enter(PaletteMode::clipboard, QString());
    ASSERT_EQ(titles(model), (QStringList{QStringLiteral("pinned note"), QStringLiteral("newest text"), QStringLiteral("older text")}));

    // Index 1 is "newest text" in the order checked just above.
    model.setSelectedIndex(1);
    ASSERT_TRUE(model.deleteSelected());
    // The count stays at three because the undo row takes the deleted entry's slot, ahead of the
    // two rows that remain.
    ASSERT_EQ(model.results().size(), 3u);
    const ResultItem& undo = model.results().front();
    EXPECT_EQ(undo.id, QStringLiteral("clipboard-undo"));
    EXPECT_EQ(undo.title, QStringLiteral("Undo clipboard deletion"));
    EXPECT_EQ(undo.subtitle, QStringLiteral("Ctrl+Z in the empty field · available for 30 seconds · restores images and pins"));
    EXPECT_EQ(undo.primaryLabel, QStringLiteral("Undo"));
    EXPECT_EQ(titles(model).mid(1), (QStringList{QStringLiteral("pinned note"), QStringLiteral("older text")}));

    // The undo row restores the entry in its old place.
    model.perform(undo);
    // The restored entry goes back between the pinned note and the older text, so it keeps its
    // place by time rather than being added on top.
    EXPECT_EQ(titles(model), (QStringList{QStringLiteral("pinned note"), QStringLiteral("newest text"), QStringLiteral("older text")}));

    // After 30 seconds the deletion is final and the row is gone, timer or not.
    model.setSelectedIndex(2);
    ASSERT_TRUE(model.deleteSelected());
    EXPECT_EQ(model.results().front().id, QStringLiteral("clipboard-undo"));
    // Moving the clock exactly 30 seconds is enough to end the undo window. refresh then drops the
    // row with no timer firing, because the expiry is judged against the clock.
    cli.clock.advance(30s);
    model.refresh();
    EXPECT_EQ(titles(model), (QStringList{QStringLiteral("pinned note"), QStringLiteral("newest text")}));
    // undo() returns false once the window is over, so the entry cannot come back by any path.
    EXPECT_FALSE(cli.palette->clipboardHistory().undo());
}

TEST(ClipboardMode, AFailingDatabaseKeepsTheHistoryAndSaysSo)
{
    CommandLine cli;
    PaletteModel& model = cli.palette->model();
    model.enter(PaletteMode::clipboard, QString());
    model.setSelectedIndex(1);
    // Deleting "newest text" first leaves an undo pending, which the failing restore later needs.
    ASSERT_TRUE(model.deleteSelected());
    // Keeps the store to count rows directly, underneath whatever the model shows.
    ClipboardStore& store = *cli.palette->clipboardHistory().store();
    const auto db = cli.palette->context().stores.database;
    // Each trigger aborts every insert, delete or update on the clipboard table with an I/O-style
    // error. %1 fills in both the trigger name and the event, so all writes fail while reads still
    // work.
    for (const char* event : {"INSERT", "DELETE", "UPDATE"})
        db->execute(QStringLiteral("CREATE TRIGGER broken_%1 BEFORE %1 ON clipboard BEGIN SELECT RAISE(ABORT, 'disk I/O "
                                   "error'); END")
                        .arg(QLatin1String(event)));

    // With the undo row at index 0, index 1 is now the pinned note.
    model.setSelectedIndex(1);
    // deleteSelected still returns true here; the failure is shown only through displayStatus.
    ASSERT_TRUE(model.deleteSelected());
    EXPECT_EQ(model.displayStatus(), QStringLiteral("Could not delete this entry. Your clipboard history has been kept."));
    model.perform(model.results().front());
    EXPECT_EQ(model.displayStatus(), QStringLiteral("Could not restore the entry. Try Undo again."));
    EXPECT_TRUE(cli.palette->clipboardHistory().canUndo());
    // Two rows remain: the pinned note was kept, and "newest text" is still deleted because its
    // restore failed.
    EXPECT_EQ(store.count(), 2);

    for (const char* event : {"INSERT", "DELETE", "UPDATE"})
        db->execute(QStringLiteral("DROP TRIGGER broken_%1").arg(QLatin1String(event)));
    // With the triggers gone, the same undo row, which was kept because canUndo stayed true, now
    // brings the entry back.
    model.perform(model.results().front());
    EXPECT_EQ(store.count(), 3);

    // A history that cannot be read is not shown as empty.
    db->execute(QStringLiteral("ALTER TABLE clipboard RENAME TO clipboard_gone"));
    model.refresh();
    EXPECT_TRUE(model.results().empty());
    EXPECT_EQ(model.displayStatus(), QStringLiteral("The clipboard history could not be read."));
}

// The running app as it is assembled, on the same kind of profile.
struct RunningApp {
    Preferences prefs;
    // Fake platform services, so the shell launches without touching the host's session.
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;

    RunningApp()
    {
        // No apps of the host: the applications folders are an empty one of the case's own.
        const QString data = QDir::homePath() + QStringLiteral("/share");
        QDir().mkpath(data);
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data));
        // Seeded before the shell is built, so launch finds three rows in the profile's database
        // file.
        seedProfile(QDateTime::currentDateTimeUtc());
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used inside a
        // constructor.
        EXPECT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
    }
    ~RunningApp()
    {
        // Detaches the panel from the palette before the panel is destroyed, so the palette no
        // longer holds it once it is gone.
        shell->palette().setPanel(nullptr);
        panel.reset();
    }
    PaletteModel& model() { return shell->palette().model(); }
    // Sends a key press synchronously to the focused widget, or to the panel itself when nothing
    // has focus, so its effect is visible as soon as the call returns.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = panel->controller->panel().focusWidget() ? panel->controller->panel().focusWidget()
                                                                   : &panel->controller->panel();
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &event);
    }
};

TEST(ClipboardMode, TheRunningPaletteListsSearchesAndUndoesWithCtrlZ)
{
    RunningApp app;
    app.panel->controller->show(PaletteMode::clipboard, QString());
    // Lets queued events from show run before the model is inspected.
    QCoreApplication::processEvents();
    PaletteModel& model = app.model();
    ASSERT_EQ(model.mode().kind(), PaletteMode::clipboard);
    EXPECT_EQ(titles(model), (QStringList{QStringLiteral("pinned note"), QStringLiteral("newest text"), QStringLiteral("older text")}));

    // "text" matches the two unpinned entries and not "pinned note", so the search looks at the
    // entry text.
    model.setQuery(QStringLiteral("text"));
    EXPECT_EQ(titles(model), (QStringList{QStringLiteral("newest text"), QStringLiteral("older text")}));
    // Clears the query so the field is empty, which Ctrl+Z needs before it undoes a deletion.
    model.setQuery(QString());

    model.setSelectedIndex(1);
    ASSERT_TRUE(model.deleteSelected());
    EXPECT_EQ(model.results().front().id, QStringLiteral("clipboard-undo"));
    app.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titles(model), (QStringList{QStringLiteral("pinned note"), QStringLiteral("newest text"), QStringLiteral("older text")}));
    // A single undo is used up once it has been applied.
    EXPECT_FALSE(app.shell->palette().clipboardHistory().canUndo());
}

// At launch on the database file, the images that no entry names are removed before anything is
// recorded; the in-memory fallback names none and removes none.
TEST(ClipboardMode, TheLaunchRemovesImagesNoEntryNames)
{
    const Paths paths = Paths::current();
    paths.createDirectories();
    {
        Preferences preferences;
        FakeClock clock;
        const AppStores stores = AppStores::open(paths.database, true, preferences, clock);
        // An image entry's content is the file name in the images folder, so "kept.png" is the
        // only name that any entry uses.
        stores.clipboard->insert(Kind::image, QStringLiteral("kept.png"), QStringLiteral("Image"), "kept", std::nullopt, 4,
                                 clock.now());
    }
    // Each image has a ".thumb.png" companion. Only the orphan pair has no entry naming it.
    for (const char* name : {"kept.png", "kept.png.thumb.png", "orphan.png", "orphan.png.thumb.png"})
        test::writeFile(paths.images + QLatin1Char('/') + QLatin1String(name), "png");

    RunningApp app;
    QStringList left = QDir(paths.images).entryList(QDir::Files);
    // entryList gives no order that the test relies on, so the list is sorted before comparing.
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("kept.png"), QStringLiteral("kept.png.thumb.png")}));
}

TEST(ClipboardExport, WritesTheChosenFileOrSaysWhyNot)
{
    // A default-constructed Database that is never saved to disk, with 1000 passed as the store's
    // second argument.
    auto store = ClipboardStore(std::make_shared<Database>(), 1000);
    addText(store, QStringLiteral("exported"), QDateTime(QDate(2025, 3, 1), QTime(8, 30), QTimeZone::utc()));
    test::TempDir dir;
    QStringList alerts;
    QString proposed;
    // Left empty first, so the path dialog reports a cancel.
    std::optional<QString> chosen;
    // choosePath records the proposed file name and returns whatever chosen holds. alert records
    // the message and the path joined by " | ", so the test can check both.
    const ClipboardExport::Dialogs dialogs{
        .choosePath = [&](const QString& name) { proposed = name; return chosen; },
        .alert = [&](const QString& message, const QString& path) { alerts << message + QStringLiteral(" | ") + path; }};

    ClipboardExport::run(store, dialogs); // cancelled: silent
    EXPECT_EQ(proposed, QStringLiteral("Pelko Clipboard.json"));
    EXPECT_TRUE(alerts.isEmpty());

    chosen = dir.file(QStringLiteral("Pelko Clipboard.json"));
    ClipboardExport::run(store, dialogs);
    EXPECT_TRUE(alerts.isEmpty());
    // The written file must be exactly ClipboardHygiene::exportJson of every entry in the store.
    EXPECT_EQ(test::readFile(*chosen), ClipboardHygiene::exportJson(store.all()));

    // A folder that cannot be written: an alert, and nothing left behind.
    const QString locked = dir.file(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Read and execute only, with no write bit, so nothing can be created in the folder.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    chosen = locked + QStringLiteral("/export.json");
    // On a thread where file modes bind even for root; the fake alert only records.
    ASSERT_TRUE(test::whereFileModesBind([&] { ClipboardExport::run(store, dialogs); }));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.front().endsWith(QStringLiteral(" | ") + *chosen)) << alerts.front().toStdString();
    // Hidden is included so that a leftover temporary file would also fail the check.
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Gives back the write permission so the temporary folder can be removed afterwards.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ClipboardExclusions, ExcludesTheTerminalsThatHaveADesktopFile)
{
    test::TempDir dir;
    const QString applications = dir.file(QStringLiteral("applications"));
    test::writeFile(applications + QStringLiteral("/org.gnome.Terminal.desktop"), "[Desktop Entry]\nName=Terminal\n");
    test::writeFile(applications + QStringLiteral("/kitty.desktop"), "[Desktop Entry]\nName=kitty\n");
    test::writeFile(applications + QStringLiteral("/org.example.Editor.desktop"), "[Desktop Entry]\nName=Editor\n");
    Preferences prefs;
    ClipboardHygiene::setExcludedApps(prefs, {QStringLiteral("org.keepassxc.KeePassXC")});
    // Run twice: both calls return 2 and neither adds a duplicate. So the count is of installed
    // terminals found, not of names newly added, and the existing exclusion is kept in a sorted
    // list.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(ClipboardExclusions::excludeInstalledTerminals(prefs, {applications}), 2);
        EXPECT_EQ(ClipboardHygiene::excludedApps(prefs), (QStringList{QStringLiteral("kitty"), QStringLiteral("org.gnome.Terminal"),
                                                                       QStringLiteral("org.keepassxc.KeePassXC")}));
    }
}

} // namespace
} // namespace pelko
