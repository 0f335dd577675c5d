// The clipboard entry's detail pane: its counts, file list and accessibility label, what privacy
// mode hides, a missing image, and pasting or copying an edited text.
#include "app/Model/PaletteModel.h"
#include "app/Panel/ClipboardDetailView.h"
#include "app/Panel/DetailPane.h"
#include "app/Search/CalculatorMemory.h"
#include "app/Search/SearchSources.h"
#include "support/FakeDesktop.h"
#include "app/palette/PaletteFixture.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/IconCache.h"
#include "platform/fake/FakeIconLookup.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The expected values show that characters count as user-perceived characters (an accent with its
// letter, or CR LF, counts as one), that U+2028 breaks a line like LF, and that empty text has 0
// lines. "a\n\nb\n" counts 5 characters but only 2 lines, so the blank line is not counted.
TEST(ClipboardDetailView, CountsFilesAndLabelFollowTheEntry)
{
    struct Count {
        const char* text;
        const char* shown;
    };
    const Count counts[] = {
        {"a\n\nb\n", "5 characters · 2 lines"},
        {"", "0 characters · 0 lines"},
        {"e\xcc\x81t\xc3\xa9", "3 characters · 1 lines"}, // a combining accent is one character with its letter
        {"x\r\ny\u2028z", "5 characters · 3 lines"},        // CR LF is one character and one break
    };
    for (const Count& c : counts)
        EXPECT_EQ(ClipboardDetailView::counts(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;

    struct Files {
        const char* content;
        QStringList paths;
    };
    // Only a JSON array made entirely of strings yields paths. A non-string element, an object or
    // text that isn't JSON gives an empty list, never a partial one.
    const Files files[] = {
        {R"(["/home/me/a.txt", "/tmp/b"])", {"/home/me/a.txt", "/tmp/b"}},
        {R"([])", {}},
        {R"(["/a", 3])", {}},
        {R"({"path": "/a"})", {}},
        {"not json", {}},
    };
    for (const Files& f : files)
        EXPECT_EQ(ClipboardDetailView::filePaths(QString::fromUtf8(f.content)), f.paths) << f.content;

    // A home-directory prefix is shown as "~". With true, only the file name is shown, whatever
    // the directory.
    EXPECT_EQ(ClipboardDetailView::shownPath(QDir::homePath() + "/Documents/a.txt", false), "~/Documents/a.txt");
    EXPECT_EQ(ClipboardDetailView::shownPath(QDir::homePath() + "/Documents/a.txt", true), "a.txt");
    EXPECT_EQ(ClipboardDetailView::shownPath("/etc/hosts", false), "/etc/hosts");

    // Without a source app the label says "an app"; a default entry's kind reads "text".
    EXPECT_EQ(ClipboardDetailView::accessibleLabel(ClipboardEntry{.id = 1}), "Clipboard entry from an app, text");
    EXPECT_EQ(ClipboardDetailView::accessibleLabel(ClipboardEntry{
                  .id = 2, .kind = ClipboardEntry::Kind::image, .sourceApp = QStringLiteral("Editor")}),
              "Clipboard entry from Editor, image");
}

// Records desktop calls in order so tests can compare the whole sequence; copyText always reports
// that copying worked.
class RecordingDesktop final : public testing::FakeDesktop {
public:
    std::vector<QString> log;
    Availability copyText(const QString& text) override
    {
        log.push_back("copy:" + text);
        return Availability::yes();
    }
    void finishPaste() override { log.push_back("paste"); }
    void hidePalette() override { log.push_back("hide"); }
};

// One installed app, for the source app's name; nothing is asked of it.
class OneApp final : public AppSource {
public:
    // A single app named "Editor" lets the pane look up a source app's name. Every method that
    // would act fails the test if called.
    std::vector<AppEntry> list{AppEntry{.name = "Editor", .path = "/usr/share/applications/org.example.Editor.desktop"}};
    const std::vector<AppEntry>& apps() override { return list; }
    bool hasActions(const AppEntry&) override { return false; }
    void launch(const AppEntry&) override { ADD_FAILURE() << "launched"; }
    std::vector<ScoredRow> actionRows(const QString&) override { return {}; }
    std::vector<ResultItem> appActions(const AppEntry&) override { return {}; }
    bool isRunning(const AppEntry&) override { return false; }
    const AppEntry* appOfProcess(qint64) override { return nullptr; }
    Availability runningAppsAvailability() override { return Availability::yes(); }
    void hideRunning(const AppEntry&) override { ADD_FAILURE() << "hidden"; }
    void quitRunning(const AppEntry&) override { ADD_FAILURE() << "quit"; }
    bool isPinned(const AppEntry&) override { return false; }
    void togglePin(const AppEntry&) override { ADD_FAILURE() << "pinned"; }
    void hideFromResults(const AppEntry&) override { ADD_FAILURE() << "hidden from results"; }
    void uninstall(const AppEntry&) override { ADD_FAILURE() << "uninstalled"; }
};

// env refers to prefs, clock, memory, desktop, apps and images, all declared before it, so they
// exist when env is built. imagesFolder is a temporary directory that tests fill as needed.
struct ClipboardWorld {
    Preferences prefs;
    FakeClock clock;
    CalculatorMemory memory{prefs};
    RecordingDesktop desktop;
    OneApp apps;
    test::TempDir images;
    SearchEnvironment env{.prefs = prefs, .clock = clock, .memory = memory, .sources = {.apps = &apps},
                          .desktop = &desktop, .imagesFolder = images.path()};
    FakeIconLookup lookup;
    IconCache icons{lookup};

    // isVisibleTo() works on a view that is never shown. Empty labels are skipped, so placeholders
    // don't clutter failure output.
    static QStringList texts(const QWidget& view)
    {
        QStringList out;
        for (const QLabel* label : view.findChildren<QLabel*>())
            if (label->isVisibleTo(&view) && !label->text().isEmpty())
                out << label->text();
        return out;
    }
};

TEST(ClipboardDetailView, PrivacyModeHidesTheContentsButNotTheHeader)
{
    struct Case {
        const char* name;
        ClipboardEntry entry;
        bool privacy;
        const char* shown;   // a text the pane shows
        bool textBody;       // the entry's text is shown in full
    };
    // Five minutes before a fixed instant, so the time shown does not depend on when the test
    // runs.
    const QDateTime created = QDateTime::fromSecsSinceEpoch(1767225600 - 300, QTimeZone::utc());
    const ClipboardEntry text{.id = 1, .content = "secret\nnote", .createdAt = created, .byteCount = 11};
    // "gone.png" is never written to the images folder, which gives the missing-image case.
    const ClipboardEntry missingImage{.id = 2, .kind = ClipboardEntry::Kind::image, .content = "gone.png",
                                      .createdAt = created, .sourceApp = QStringLiteral("Editor"), .pinned = true};
    const Case cases[] = {
        {"text without a source app", text, false, "Unknown app", true},
        {"its counts", text, false, "11 characters · 2 lines", true},
        {"text in privacy mode", text, true, "Text hidden in Privacy Mode", false},
        {"the header stays in privacy mode", text, true, "Unknown app", false},
        {"a deleted image", missingImage, false, "The image is no longer available.", false},
        {"a deleted image in privacy mode", missingImage, true, "Image hidden in Privacy Mode", false},
        {"the pinned image's source app", missingImage, false, "Editor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardWorld world;
        // Privacy is set before the view is built, so the first layout already reflects it.
        world.prefs.setBool(QStringLiteral("privacyMode"), c.privacy);
        ClipboardDetailView view(c.entry, world.env, world.icons);
        const QStringList texts = ClipboardWorld::texts(view);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.shown))) << texts.join('|').toStdString();
        bool body = false;
        // The body counts only if a visible text editor holds the entry's whole content; a partial
        // or hidden copy does not.
        for (const QPlainTextEdit* edit : view.findChildren<QPlainTextEdit*>())
            body = body || (edit->isVisibleTo(&view) && edit->toPlainText() == c.entry.content);
        EXPECT_EQ(body, c.textBody);
    }

    // Switching privacy mode on while the pane shows hides the text at once.
    ClipboardWorld world;
    ClipboardDetailView view(text, world.env, world.icons);
    // Privacy is turned on after construction: the pane must react to the preference change
    // without being rebuilt.
    world.prefs.setBool(QStringLiteral("privacyMode"), true);
    EXPECT_TRUE(ClipboardWorld::texts(view).contains("Text hidden in Privacy Mode"));
}

TEST(ClipboardDetailView, AnImageShowsWithItsRecognisedText)
{
    ClipboardWorld world;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Saving into the environment's images folder lets the entry's relative content "shot.png"
    // resolve.
    ASSERT_TRUE(image.save(QDir(world.images.path()).filePath("shot.png")));
    const ClipboardEntry entry{.id = 3, .kind = ClipboardEntry::Kind::image, .content = "shot.png",
                               .imageText = QStringLiteral("INVOICE 42")};
    ClipboardDetailView view(entry, world.env, world.icons);
    bool picture = false;
    for (const QLabel* label : view.findChildren<QLabel*>())
        picture = picture || !label->pixmap().isNull();
    EXPECT_TRUE(picture);
    bool recognised = false;
    for (const QPlainTextEdit* edit : view.findChildren<QPlainTextEdit*>())
        recognised = recognised || edit->toPlainText() == "INVOICE 42";
    EXPECT_TRUE(recognised);
}

TEST(ClipboardDetailView, TheEditedTextIsPastedOrCopiedAndTheEntryKept)
{
    ClipboardWorld world;
    const ClipboardEntry entry{.id = 4, .content = "Dear Sam"};
    ClipboardDetailView view(entry, world.env, world.icons);
    EXPECT_FALSE(view.editing());

    // startEditing() fills the editor with the entry's text. pasteEdited() copies and then pastes,
    // while copyEdited() copies and then hides the palette. Even empty text is copied, and
    // cancelEditing() brings back the original.
    view.startEditing();
    ASSERT_TRUE(view.editing());
    EXPECT_EQ(view.text(), "Dear Sam");
    view.setText("Dear Alex");
    view.pasteEdited();
    EXPECT_EQ(world.desktop.log, (std::vector<QString>{"copy:Dear Alex", "paste"}));

    world.desktop.log.clear();
    view.setText(QString());
    view.copyEdited();
    EXPECT_EQ(world.desktop.log, (std::vector<QString>{"copy:", "hide"}));

    view.cancelEditing();
    EXPECT_FALSE(view.editing());
    EXPECT_EQ(view.text(), "Dear Sam");
}

// The first visible button is "Paste into <app>" when pasting works and the destination is known,
// "Paste" without a destination, and "Copy" when pasting is unavailable. 1500 bytes reads "1.5 kB"
// because the size uses units of 1000.
TEST(ClipboardDetailView, ThePasteButtonSaysWhereItPastesAndTheHeaderTheSizeInDecimalUnits)
{
    struct Case {
        bool canPaste;
        std::optional<QString> destination;
        const char* title;
    };
    const Case cases[] = {
        {true, QStringLiteral("Editor"), "Paste into Editor"},
        {true, std::nullopt, "Paste"},
        {false, QStringLiteral("Editor"), "Copy"},
    };
    for (const Case& c : cases) {
        ClipboardWorld world;
        world.desktop.paste = c.canPaste;
        world.desktop.destination = c.destination;
        ClipboardDetailView view(ClipboardEntry{.id = 7, .content = "x", .byteCount = 1'500}, world.env, world.icons);
        view.startEditing();
        QStringList buttons;
        for (const QPushButton* button : view.findChildren<QPushButton*>())
            if (button->isVisibleTo(&view))
                buttons << button->text();
        // value(0) gives an empty string when no button is visible, so the check fails with the
        // list printed instead of crashing.
        EXPECT_EQ(buttons.value(0), QString::fromUtf8(c.title)) << buttons.join('|').toStdString();
        bool sized = false;
        for (const QString& text : ClipboardWorld::texts(view))
            sized = sized || text.contains(QStringLiteral(" · 1.5 kB"));
        EXPECT_TRUE(sized) << ClipboardWorld::texts(view).join('|').toStdString();
    }
}

// The row ids "clip:5" and "clip:6" point at the fixture's clips. The pane's factory reads the
// model's inspected entry, so a change of selection must build a view for the new entry.
TEST(ClipboardDetailView, TheDetailPaneShowsItForTheSelectedEntry)
{
    test::PaletteFixture palette;
    palette.sources.clips[5] = ClipboardEntry{.id = 5, .content = QStringLiteral("hello")};
    palette.sources.clips[6] = ClipboardEntry{.id = 6, .content = QStringLiteral("world")};
    palette.sources.lists[int(PaletteMode::clipboard)] = {test::row("clip:5"), test::row("clip:6")};
    PaletteModel& model = palette.make();
    model.enter(PaletteMode::clipboard, QString());
    ClipboardWorld world;
    DetailPane pane(model, world.icons);
    pane.setViewFactory(DetailPane::Kind::clipboard, [&](QWidget* parent) -> QWidget* {
        const std::optional<ClipboardEntry> entry = model.inspectedClipboard();
        return entry ? new ClipboardDetailView(*entry, world.env, world.icons, parent) : nullptr;
    });
    // The text of the first visible clipboard view, or empty if the pane shows none.
    auto shown = [&pane] {
        for (const ClipboardDetailView* view : pane.findChildren<ClipboardDetailView*>())
            if (view->isVisibleTo(&pane))
                return view->text();
        return QString();
    };
    EXPECT_EQ(shown(), "hello");
    // Selecting index 1 picks the second row, "clip:6".
    model.select(1);
    EXPECT_EQ(shown(), "world");
}

} // namespace
} // namespace pelko
