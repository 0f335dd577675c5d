// The text expander on fakes: the keys and clipboard steps of an expansion in order and on time,
// the monitor paused around them, keys ignored meanwhile, the gates that keep a keyword from
// expanding, the field form cancelled or the focus lost (nothing typed, the clipboard kept), a
// stop mid-expansion, a clipboard owner that hangs, and the retry while keys cannot be followed.
#include "app/Clipboard/ClipboardMonitor.h"
#include "app/Clipboard/TextExpander.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/storage/Database.h"
#include "support/ExpanderFakes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;

struct ExpanderFixture : test::ExpanderFakes {
    test::TempDir images;
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(std::make_shared<Database>(), 1000);
    std::unique_ptr<ClipboardMonitor> monitor;
    std::vector<Snippet> snippets = {
        {.name = QStringLiteral("Short sig"), .body = QStringLiteral("short"), .keyword = QStringLiteral("sig")},
        {.name = QStringLiteral("Signature"), .body = QStringLiteral("Best,{cursor}\nAnn"), .keyword = QStringLiteral(";sig")},
        {.name = QStringLiteral("Shrug"), .body = QStringLiteral("¯\\_(ツ)_/¯"), .keyword = QStringLiteral(";shrug")},
        {.name = QStringLiteral("Shrug again"), .body = QStringLiteral("second"), .keyword = QStringLiteral(";shrug")},
        {.name = QStringLiteral("Greeting"), .body = QStringLiteral("Dear {field:Name}"), .keyword = QStringLiteral(";dear")},
    };
    FrontApp editor{.pid = 42, .desktopId = QStringLiteral("org.gnome.TextEditor"), .wmClass = QStringLiteral("gnome-text-editor")};
    std::optional<FrontApp> front = editor;
    // The field form: the user's answer, none for a cancel. It takes the focus, as the dialog does.
    std::optional<QString> fieldAnswer = QStringLiteral("Dear Ann");
    int formsShown = 0;
    QStringList used;
    bool paletteVisible = false;
    bool snippetsDisabled = false;
    const ClipboardData before{{kPlainTextMime, "earlier copy"}, {QStringLiteral("text/html"), "<b>earlier copy</b>"}};
    std::unique_ptr<TextExpander> expander;

    ExpanderFixture()
    {
        monitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Context{.clipboard = clipboard,
                                                                               .prefs = prefs,
                                                                               .clock = clock,
                                                                               .scheduler = scheduler,
                                                                               .imagesFolder = images.path()},
                                                     store);
        monitor->start(false);
        clipboard.copyFromElsewhere(before);
        scheduler.advance(ClipboardMonitor::kPollInterval);
        focus.focused = editor;
        TextExpander::Context steered = context([this]() -> const std::vector<Snippet>& { return snippets; });
        steered.frontApp = [this] { return front; };
        steered.fillFields = [this](const Snippet& snippet) -> std::optional<QString> {
            if (SnippetExpander::fields(snippet.body).empty())
                return snippet.body;
            ++formsShown;
            focus.focused = FrontApp{.pid = 1, .desktopId = QStringLiteral("pelko"), .wmClass = QStringLiteral("pelko")};
            return fieldAnswer;
        };
        steered.monitor = [this] { return monitor.get(); };
        steered.recordUse = [this](const QString& key) { used << key; };
        steered.paletteVisible = [this] { return paletteVisible; };
        steered.snippetsDisabled = [this] { return snippetsDisabled; };
        expander = std::make_unique<TextExpander>(std::move(steered));
        expander->start();
    }

    QStringList posted() const
    {
        QStringList names;
        for (const KeyCombination& key : keys.posted)
            names << key.toStorageText();
        return names;
    }
    static QStringList times(const QString& key, int n)
    {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << key;
        return list;
    }
    // Nothing typed and the earlier copy still (or again) on the clipboard, nothing recorded.
    void expectUntouched()
    {
        EXPECT_TRUE(keys.posted.empty()) << posted().join(u' ').toStdString();
        EXPECT_EQ(clipboard.copies().back(), before);
        EXPECT_FALSE(expander->isExpanding());
        EXPECT_FALSE(monitor->isPaused());
    }
};

TEST(TextExpander, ErasesTheKeywordPastesMovesTheCaretAndPutsTheClipboardBackOnTime)
{
    ExpanderFixture f;
    ASSERT_TRUE(f.expander->isListening());
    f.listener.type(QStringLiteral("x;sig"));

    // At once: the keyword's four characters erased, the expansion on the clipboard, the monitor paused.
    EXPECT_TRUE(f.expander->isExpanding());
    EXPECT_EQ(f.posted(), f.times(QStringLiteral("BackSpace"), 4));
    EXPECT_EQ(f.clipboard.text(), QStringLiteral("Best,\nAnn"));
    EXPECT_TRUE(f.monitor->isPaused());
    EXPECT_EQ(f.used, QStringList{QStringLiteral("snippet:Signature")});
    EXPECT_TRUE(f.expander->matcher().buffer().isEmpty());

    // Keys typed meanwhile (the expander's own among them) reach nothing.
    f.listener.type(QStringLiteral("abc"));
    f.listener.press(QStringLiteral("BackSpace"), {});
    EXPECT_TRUE(f.expander->matcher().buffer().isEmpty());

    f.scheduler.advance(59ms);
    EXPECT_EQ(f.keys.posted.size(), 4u);
    f.scheduler.advance(1ms);
    EXPECT_EQ(f.posted().mid(4), QStringList{QStringLiteral("Ctrl+v")});
    f.scheduler.advance(119ms);
    EXPECT_EQ(f.keys.posted.size(), 5u);
    f.scheduler.advance(1ms);
    EXPECT_EQ(f.posted().mid(5), f.times(QStringLiteral("Left"), 4)) << "the caret before \"\\nAnn\"";

    const size_t copies = f.clipboard.copies().size();
    f.scheduler.advance(449ms - 120ms);
    EXPECT_EQ(f.clipboard.copies().size(), copies);
    f.scheduler.advance(1ms);
    ASSERT_EQ(f.clipboard.copies().size(), copies + 1);
    EXPECT_EQ(f.clipboard.copies().back(), f.before);
    EXPECT_FALSE(f.monitor->isPaused());
    EXPECT_FALSE(f.expander->isExpanding());
    // The history records neither the expansion nor the restore: only the earlier copy.
    f.scheduler.advance(ClipboardMonitor::kPollInterval * 3);
    EXPECT_EQ(f.store->count(), 1);

    // Typed keys count again; the first snippet of a shared keyword wins, and a terminal gets Ctrl+Shift+V.
    f.keys.posted.clear();
    f.front = f.focus.focused = FrontApp{.pid = 7, .desktopId = {}, .wmClass = QStringLiteral("xterm")};
    f.listener.type(QStringLiteral(";shx"));
    f.listener.press(QStringLiteral("BackSpace"), {});
    f.listener.type(QStringLiteral("rug"));
    EXPECT_EQ(f.clipboard.text(), QStringLiteral("¯\\_(ツ)_/¯"));
    f.scheduler.advance(TextExpander::kPasteDelay);
    EXPECT_EQ(f.posted(), f.times(QStringLiteral("BackSpace"), 6) << QStringLiteral("Shift+Ctrl+v"));
    f.scheduler.advance(TextExpander::kRestoreDelay);
    EXPECT_EQ(f.clipboard.copies().back(), f.before);
}

TEST(TextExpander, LeavesTheKeywordWhereAGateIsClosed)
{
    struct Case {
        const char* name;
        std::function<void(ExpanderFixture&)> close;
        unsigned lastKeyModifiers = 0;
        const char* lastKey = "g";
    };
    const Case cases[] = {
        {"Ctrl with the last key", nullptr, KeyCombination::Ctrl},
        {"Alt with the last key", nullptr, KeyCombination::Alt},
        {"Super with the last key", nullptr, KeyCombination::Super},
        {"an arrow before the last key", nullptr, 0, "Left"},
        {"the palette visible", [](ExpanderFixture& f) { f.paletteVisible = true; }},
        {"secure input", [](ExpanderFixture& f) { f.secure.on = true; }},
        {"an input method composing", [](ExpanderFixture& f) { f.inputMethod.composing = true; }},
        {"the snippets feature off", [](ExpanderFixture& f) { f.snippetsDisabled = true; }},
        {"expansion switched off", [](ExpanderFixture& f) { f.prefs.setBool(QStringLiteral("expandSnippets"), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpanderFixture f;
        if (c.close)
            c.close(f);
        f.listener.type(QStringLiteral(";si"));
        if (QLatin1String(c.lastKey) == QLatin1String("Left")) {
            f.listener.press(QStringLiteral("Left"), {});
            f.listener.type(QStringLiteral("g"));
        } else {
            f.listener.press(QStringLiteral("g"), QStringLiteral("g"), c.lastKeyModifiers);
        }
        f.scheduler.advance(1s);
        f.expectUntouched();
        EXPECT_TRUE(f.used.isEmpty());
    }
}

TEST(TextExpander, AFormCancelledOrTheFocusNotBackTypesNothingAndKeepsTheClipboard)
{
    // The form cancelled: the keyword stays.
    {
        ExpanderFixture f;
        f.fieldAnswer = std::nullopt;
        f.listener.type(QStringLiteral(";dear"));
        EXPECT_EQ(f.formsShown, 1);
        f.scheduler.advance(1s);
        f.expectUntouched();
    }
    // After the form the app is activated again and the fields' text is pasted there.
    {
        ExpanderFixture f;
        f.listener.type(QStringLiteral(";dear"));
        ASSERT_EQ(f.focus.activatedApps.size(), 1u);
        EXPECT_EQ(f.focus.activatedApps.front(), f.editor);
        EXPECT_EQ(f.posted(), f.times(QStringLiteral("BackSpace"), 5));
        EXPECT_EQ(f.clipboard.text(), QStringLiteral("Dear Ann"));
        f.scheduler.advance(TextExpander::kPasteDelay + TextExpander::kRestoreDelay + 100ms);
        EXPECT_EQ(f.clipboard.copies().back(), f.before);
        EXPECT_FALSE(f.expander->isExpanding());
    }
    // The app does not take the focus back: nothing is typed anywhere.
    {
        ExpanderFixture f;
        f.focus.focusFollowsActivation = false;
        f.listener.type(QStringLiteral(";dear"));
        f.scheduler.advance(TextExpander::kRefocusWait + 100ms);
        f.expectUntouched();
        EXPECT_EQ(f.store->count(), 1);
    }
    // The focus moves away after the keyword was erased: no paste, the clipboard back at once.
    {
        ExpanderFixture f;
        f.listener.type(QStringLiteral(";shrug"));
        ASSERT_EQ(f.keys.posted.size(), 6u);
        f.focus.focused = FrontApp{.pid = 9, .desktopId = QStringLiteral("other"), .wmClass = QStringLiteral("other")};
        f.scheduler.advance(TextExpander::kPasteDelay);
        EXPECT_EQ(f.keys.posted.size(), 6u) << "no Ctrl+V into another window";
        EXPECT_EQ(f.clipboard.copies().back(), f.before);
        EXPECT_FALSE(f.expander->isExpanding());
    }
    // A password prompt takes the keyboard after the keyword was erased: no paste into it.
    {
        ExpanderFixture f;
        f.listener.type(QStringLiteral(";shrug"));
        f.secure.on = true;
        f.scheduler.advance(TextExpander::kPasteDelay);
        EXPECT_EQ(f.keys.posted.size(), 6u);
        EXPECT_EQ(f.clipboard.copies().back(), f.before);
        EXPECT_FALSE(f.monitor->isPaused());
    }
}

TEST(TextExpander, StopsListeningAtOnceButFinishesAnExpansionAndSurvivesAHungClipboard)
{
    // stop() mid-expansion: no more keys are followed, and the clipboard still comes back.
    {
        ExpanderFixture f;
        f.listener.type(QStringLiteral(";shrug"));
        f.expander->stop();
        EXPECT_FALSE(f.listener.isListening());
        f.scheduler.advance(TextExpander::kPasteDelay + TextExpander::kRestoreDelay);
        EXPECT_EQ(f.clipboard.copies().back(), f.before);
        EXPECT_FALSE(f.monitor->isPaused());
    }
    // An owner that never answers: after the capture's deadline the keyword stays.
    {
        ExpanderFixture f;
        f.clipboard.setHoldingReads(true);
        f.listener.type(QStringLiteral(";shrug"));
        EXPECT_TRUE(f.expander->isExpanding());
        f.scheduler.advance(PasteboardSnapshot::kCaptureDeadline);
        f.expectUntouched();
        f.clipboard.answerHeldReads();
        f.expectUntouched();
    }
    // A key typed while the clipboard is read lands after the keyword: erasing would hit it.
    {
        ExpanderFixture f;
        f.clipboard.setHoldingReads(true);
        f.listener.type(QStringLiteral(";shrug"));
        f.listener.type(QStringLiteral(" "));
        f.clipboard.answerHeldReads();
        f.expectUntouched();
    }
}

TEST(TextExpander, RetriesEveryFifteenSecondsWhileKeysCannotBeFollowed)
{
    ExpanderFixture f;
    f.expander->stop();
    f.listener.available = Availability::no(needsX11SessionReason());
    f.expander->start();
    EXPECT_FALSE(f.expander->isListening());
    EXPECT_TRUE(f.expander->isRetrying());
    EXPECT_EQ(f.expander->lastProblem().reason, QStringLiteral("This needs an X11 session."));
    f.scheduler.advance(TextExpander::kRetryInterval);
    EXPECT_EQ(f.listener.subscribeCalls, 3);
    f.listener.available = Availability::yes();
    f.scheduler.advance(TextExpander::kRetryInterval);
    EXPECT_TRUE(f.expander->isListening());
    EXPECT_FALSE(f.expander->isRetrying());
    f.listener.type(QStringLiteral(";shrug"));
    EXPECT_EQ(f.keys.posted.size(), 6u);

    // Switched off: start() does nothing.
    f.scheduler.advance(1s);
    f.expander->stop();
    f.prefs.setBool(QStringLiteral("expandSnippets"), false);
    f.expander->start();
    EXPECT_FALSE(f.expander->isListening());
    EXPECT_FALSE(f.expander->isRetrying());
}

} // namespace
} // namespace pelko
