// The clipboard history in the running app as main puts it together, with fakes only at the
// platform edge: a copy made in another app is recorded with that app's name, its row offers
// "Paste into <app>" and pastes into it, a concealed copy is never listed, secure input turns
// the paste into the toast, and the clipboard's text transforms are root-search rows that paste.
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Clipboard/ClipboardMonitor.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeSecureInput.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The app the fake window list puts in front once the shell is up. The desktop entry written below
// uses the same desktop id, and the tests expect copies made while it is in front to name Writer.
const FrontApp kWriter{.pid = 5151, .desktopId = QStringLiteral("org.example.Writer"), .wmClass = QStringLiteral("Writer")};

// Builds the app the way main does, with fake platform services. prefs, services and runner are
// declared before shell, which holds references to them. The shell and panel are made in the
// constructor body, after the environment is prepared.
struct ClipboardApp {
    test::TempDir dataDirs;
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;

    ClipboardApp()
    {
        // Writes a desktop entry for Writer into a temporary data folder.
        QDir(dataDirs.path()).mkpath(QStringLiteral("applications"));
        QFile entry(dataDirs.file(QStringLiteral("applications/org.example.Writer.desktop")));
        entry.open(QIODevice::WriteOnly);
        entry.write("[Desktop Entry]\nType=Application\nName=Writer\nExec=writer\n");
        entry.close();
        // This must be set before the shell is constructed, so that its app scan reads the
        // temporary folder.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs.path()));
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        EXPECT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
        // Writer is activated only after the app scan has finished, so each test starts with
        // Writer as the front app.
        EXPECT_TRUE(test::processEventsUntil([&] { return shell->palette().appScanFinished(); }));
        fakeOf<FakeActiveWindows>(services.windows).activate(kWriter);
    }
    ~ClipboardApp()
    {
        // The palette drops its panel pointer before the panel is freed. The shell itself is
        // destroyed later, as a member.
        shell->palette().setPanel(nullptr);
        panel.reset();
    }
    PaletteModel& model() { return shell->palette().model(); }
    FakeClipboard& clipboard() { return fakeOf<FakeClipboard>(services.clipboard); }
    FakeSyntheticKeys& keys() { return fakeOf<FakeSyntheticKeys>(services.keys); }
    // Returns the first row in model order whose id starts with `id`, or ends with ':' followed by
    // `id`, or null if none does. For example, "clip:" matches by prefix and "text.upper" matches
    // an id like "x:text.upper".
    const ResultItem* row(const QString& id)
    {
        for (const ResultItem& item : model().results())
            if (item.id.startsWith(id) || item.id.endsWith(QLatin1Char(':') + id))
                return &item;
        return nullptr;
    }
    // The clipboard mode once it lists `count` rows.
    bool clipboardRows(int count)
    {
        // The clipboard mode is shown again on every poll, so the list reflects the newest
        // history. This returns false if the count is not reached before processEventsUntil gives
        // up.
        return test::processEventsUntil([&] {
            panel->controller->show(PaletteMode::clipboard, QString());
            return int(model().results().size()) == count;
        });
    }
};

TEST(ClipboardRowsThroughAssembly, ACopyInAnotherAppIsListedByItsNameAndItsRowPastesIntoIt)
{
    ClipboardApp app;
    ASSERT_NE(app.shell->palette().clipboardMonitor(), nullptr);
    EXPECT_TRUE(app.shell->palette().clipboardMonitor()->isPolling());
    app.clipboard().copyFromElsewhere({{kPlainTextMime, "the draft"}});
    ASSERT_TRUE(app.clipboardRows(1));
    // A password manager's hint keeps the next copy out of the history.
    app.clipboard().copyFromElsewhere({{kPlainTextMime, "hunter2"}, {kPasswordManagerHintMime, "secret"}});
    // Four copies are made but only two rows are expected, so neither the hinted copy nor the
    // whitespace-only copy is listed.
    app.clipboard().copyFromElsewhere({{kPlainTextMime, "  "}});
    app.clipboard().copyFromElsewhere({{kPlainTextMime, "second"}});
    ASSERT_TRUE(app.clipboardRows(2));

    app.panel->controller->show(PaletteMode::clipboard, QString());
    const ResultItem* draft = app.row(QStringLiteral("clip:"));
    ASSERT_NE(draft, nullptr);
    QStringList titles;
    for (const ResultItem& item : app.model().results())
        titles << item.title;
    // The newest copy is listed first.
    EXPECT_EQ(titles, (QStringList{"second", "the draft"}));
    EXPECT_EQ(app.model().results().back().primaryLabel, QStringLiteral("Paste into Writer"));
    EXPECT_TRUE(app.model().results().back().subtitle.value_or(QString()).startsWith(QStringLiteral("Writer")));

    // Row 1 is the older "the draft" copy, made while Writer was in front.
    app.model().select(1);
    app.model().activateSelected(false);
    EXPECT_FALSE(app.panel->controller->isVisible());
    EXPECT_EQ(app.clipboard().text(), QStringLiteral("the draft"));
    // The paste keystroke arrives after activation, so the test waits up to 3 s for it.
    ASSERT_TRUE(test::processEventsUntil([&] { return !app.keys().posted.empty(); }, 3000));
    EXPECT_EQ(app.keys().posted.back().toStorageText(), QStringLiteral("Ctrl+v"));
}

TEST(ClipboardRowsThroughAssembly, WithSecureInputTheRowShowsTheToastInsteadOfTyping)
{
    ClipboardApp app;
    // With secure input on, activating a row copies and shows the toast instead of posting keys.
    fakeOf<FakeSecureInput>(app.services.secureInput).on = true;
    app.clipboard().copyFromElsewhere({{kPlainTextMime, "a note"}});
    ASSERT_TRUE(app.clipboardRows(1));
    app.model().select(0);
    app.model().activateSelected(false);
    EXPECT_FALSE(app.panel->controller->isVisible());
    EXPECT_EQ(app.panel->controller->feedback().visibleMessage(), QStringLiteral("Copied — press Ctrl+V to paste"));
    // Waits 300 ms so that a late keystroke would have shown up before checking that none was
    // posted.
    test::processEventsUntil([] { return false; }, 300);
    EXPECT_TRUE(app.keys().posted.empty());
}

TEST(ClipboardRowsThroughAssembly, TheTextTransformsAreRootRowsThatPasteTheTransformedText)
{
    ClipboardApp app;
    app.clipboard().setText(QStringLiteral("hello world"));
    app.panel->controller->show(PaletteMode::root, QString());
    app.model().setQuery(QStringLiteral("clipboard uppercase"));
    QStringList ids;
    // The streamed lambda runs only when the assertion fails, listing every row id to show what
    // was found.
    ASSERT_TRUE(test::processEventsUntil([&] { return app.row(QStringLiteral("text.upper")) != nullptr; }, 5000))
        << [&] {
               for (const ResultItem& item : app.model().results())
                   ids << item.id;
               return ids.join(u' ').toStdString();
           }();
    const ResultItem* upper = app.row(QStringLiteral("text.upper"));
    // select takes an index, so the row found by id is located by its address in the results.
    for (int i = 0; i < int(app.model().results().size()); ++i)
        if (&app.model().results()[size_t(i)] == upper)
            app.model().select(i);
    app.model().activateSelected(false);
    // The transformed text is what goes onto the clipboard before the paste keystroke.
    EXPECT_EQ(app.clipboard().text(), QStringLiteral("HELLO WORLD"));
    ASSERT_TRUE(test::processEventsUntil([&] { return !app.keys().posted.empty(); }, 3000));
}

} // namespace
} // namespace pelko
