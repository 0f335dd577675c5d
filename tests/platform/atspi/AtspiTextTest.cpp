// Another app's text fields over the real accessibility bus: a Qt fixture app on a private X
// server, read and written through the AT-SPI adapter; the writing selection's capture,
// replace and undo against it; and the order of the selection shortcut's ways with the real
// PRIMARY selection.
#include "AccessibilityDesktop.h"
#include "TextFixture.h"

#include "app/App/UtilityWindows.h"
#include "app/Assistant/AIActionView.h"
#include "app/Assistant/AIActions.h"
#include "app/Clipboard/SelectedText.h"
#include "app/assistant/HeldEngine.h"
#include "core/assistant/WritingSelection.h"
#include "core/prefs/Preferences.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeSecureInput.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/linux/A11yBusSwitch.h"
#include "platform/linux/AtspiAccessibleText.h"
#include "platform/linux/LinuxSessionBus.h"
#include "platform/linux/XcbPrimarySelection.h"
#include "support/EventWait.h"
#include "support/Requirements.h"

#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The tests compare these whole user-facing messages, so any wording change must be made here too.
const QString kChanged = "The original text or selection changed. Copy the result or select the text again.";
const QString kUnsupported = "This app does not support direct replacement. Use Copy instead.";

// The desktop, the fixture app and the adapter; the fixture's window has the focus.
struct OnBus {
    // Members are built in declaration order, so the desktop with its private bus exists before
    // the fixture and the session-bus wrapper. They are destroyed in reverse order.
    test::AccessibilityDesktop desktop;
    test::TextFixture fixture;
    LinuxSessionBus sessionBus;
    std::unique_ptr<AtspiAccessibleText> access;
    QString problem;

    // Returns false with problem filled in when the desktop or the fixture app is missing. The
    // adapter is made only after both run.
    bool start()
    {
        problem = desktop.problem();
        if (!problem.isEmpty() || !fixture.start(&problem))
            return false;
        access = std::make_unique<AtspiAccessibleText>(sessionBus);
        return true;
    }
    // Waits until the app's focused object on the bus is the one holding `text`.
    std::unique_ptr<AccessibleTextField> focused(const QString& text)
    {
        std::unique_ptr<AccessibleTextField> field;
        // Polls for up to 20 seconds, because the bus learns of focus and text changes some time
        // after the fixture makes them. On timeout it returns the last field it found, which may
        // be null or hold other text.
        test::processEventsUntil(
            [&] {
                field = access->focusedField(fixture.pid());
                return field && field->wholeText() == text;
            },
            20000);
        return field;
    }
    // The field holds the text with [from, to) selected and has the focus, as the bus tells.
    bool show(const QString& field, const QString& text, int from, int to)
    {
        // Stops at the first step that fails. The final focused() call makes sure the bus, and not
        // just the fixture, sees the new text and focus.
        return fixture.set(field, text) && fixture.focus(field) && fixture.select(field, from, to) && focused(text);
    }
    std::unique_ptr<WritingSelection> capture()
    {
        // Trust is fixed to granted and secure input to off, so the capture depends only on what
        // the bus reports.
        const WritingSelection::Desktop d{.access = *access, .trusted = [] { return true; }, .secureInput = [] { return false; }};
        // The fixture's pid is passed as the previous app, so the capture reads that app's focused
        // field.
        return WritingSelection::capture(d, {.previousApp = WritingSelection::App{fixture.pid(), "Fixture"}});
    }
};

// Declares the OnBus, and stops the case with the problem as its message when start() fails.
#define START_ON_BUS(on)                                                                                              \
    OnBus on;                                                                                                         \
    PELKO_REQUIRE(on.start(), on.problem)

// A disabled case, so an ordinary run skips the fixture app's serving loop; its result is
// serve()'s return value.
TEST(TextFixtureApp, DISABLED_Serve)
{
    EXPECT_EQ(test::TextFixture::serve(), 0);
}

TEST(AtspiText, CaptureReplaceAndUndoInALineAndATextArea)
{
    START_ON_BUS(on);
    struct Case {
        const char* field;
        QString text;
        int from, to;
        QString suggestion;
        QString replaced;
    };
    // Here 2..5 selects "has", and 11..22 selects "she go home" on the area's second line. In the
    // emoji case, 4..7 are UTF-16 indexes selecting "teh", while the bus sees the same span as
    // 3..6.
    const Case cases[] = {
        {"line", "I has a cat.", 2, 5, "have", "I have a cat."},
        {"area", "First line\nshe go home\nlast", 11, 22, "she goes home", "First line\nshe goes home\nlast"},
        // The bus counts code points; the emoji before the selection is two UTF-16 units.
        {"line", "a😀 teh cat 😀", 4, 7, "the 🐈", "a😀 the 🐈 cat 😀"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(on.show(c.field, c.text, c.from, c.to));
        const std::unique_ptr<WritingSelection> selection = on.capture();
        ASSERT_TRUE(selection);
        // mid() works on the UTF-16 span, so the captured text must match it whatever unit the bus
        // counted in.
        EXPECT_EQ(selection->text(), c.text.mid(c.from, c.to - c.from));
        ASSERT_TRUE(selection->canReplace());

        // replace returns no error on success, and the fixture's field then holds the replaced
        // text.
        EXPECT_EQ(selection->replace(c.suggestion), std::nullopt);
        EXPECT_EQ(on.fixture.dump()[c.field], c.replaced);
        EXPECT_TRUE(selection->replacementValue());
        // undo puts the original text back, checked again through the fixture.
        EXPECT_EQ(selection->undo(), std::nullopt);
        EXPECT_EQ(on.fixture.dump()[c.field], c.text);
    }
}

TEST(AtspiText, AReplaceAfterTheFocusMovedWritesNothing)
{
    START_ON_BUS(on);
    ASSERT_TRUE(on.fixture.set("line", "teh cat"));
    ASSERT_TRUE(on.fixture.set("area", "elsewhere"));
    ASSERT_TRUE(on.fixture.focus("line"));
    ASSERT_TRUE(on.fixture.select("line", 0, 3));
    ASSERT_TRUE(on.focused("teh cat"));
    const std::unique_ptr<WritingSelection> selection = on.capture();
    ASSERT_TRUE(selection && selection->canReplace());
    // The focus moves to the other field after capture, so replace must notice the change and
    // refuse with kChanged instead of writing into the area.
    ASSERT_TRUE(on.fixture.focus("area"));
    ASSERT_TRUE(on.focused("elsewhere"));
    const std::optional<AssistantError> error = selection->replace("the");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, kChanged);
    // Neither field has changed.
    const auto fields = on.fixture.dump();
    EXPECT_EQ(fields.at("line"), "teh cat");
    EXPECT_EQ(fields.at("area"), "elsewhere");
}

TEST(AtspiText, FieldsThatRefuseWritesAreCopyOnlyOrSaySo)
{
    START_ON_BUS(on);
    // A read-only field is never offered for replacing.
    ASSERT_TRUE(on.show("readonly", "fixed words", 0, 5));
    std::unique_ptr<WritingSelection> selection = on.capture();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->text(), "fixed");
    EXPECT_FALSE(selection->canReplace());

    // A field that takes the call but keeps its text: the replacement is not reported as done.
    ASSERT_TRUE(on.show("stubborn", "keep this", 0, 4));
    selection = on.capture();
    ASSERT_TRUE(selection && selection->canReplace());
    const std::optional<AssistantError> error = selection->replace("hold");
    ASSERT_TRUE(error);
    // The text stayed as it was, so the error is kUnsupported rather than kChanged.
    EXPECT_EQ(error->message, kUnsupported);
    EXPECT_EQ(on.fixture.dump().at("stubborn"), "keep this");
}

TEST(AtspiText, AHangingAppGivesNoSelectionAndItsFieldRefusesTheReplace)
{
    START_ON_BUS(on);
    ASSERT_TRUE(on.show("line", "slow app", 0, 4));
    const std::unique_ptr<WritingSelection> selection = on.capture();
    ASSERT_TRUE(selection && selection->canReplace());
    // After the fixture is told to hang, a fresh capture gives null, and the earlier selection's
    // replace fails with kChanged instead of completing.
    ASSERT_TRUE(on.fixture.command("hang 8000"));
    EXPECT_EQ(on.capture(), nullptr);
    const std::optional<AssistantError> error = selection->replace("fast");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, kChanged);
}

// The selection shortcut's reader on the real bus and PRIMARY, with keys and the clipboard faked.
struct ShortcutReader {
    Preferences prefs;
    ManualScheduler scheduler;
    FrontApp front;
    // When true, ignoredApp reports the front app as one whose contents are never read.
    bool ignored = false;
    FakeAccessibilitySwitch accessibility;
    XcbPrimarySelection primary;
    FakeSyntheticKeys keys;
    FakeSecureInput secure;
    FakeClipboard clipboard;
    std::unique_ptr<SelectedText> reader;

    ShortcutReader(AccessibleText& access, qint64 pid) : front{.pid = pid, .desktopId = {}, .wmClass = "fixture"}
    {
        // Accessibility is reported as on, so the reader may use the bus.
        accessibility.enabled = true;
        reader = std::make_unique<SelectedText>(SelectedText::Context{
            .prefs = prefs,
            .scheduler = scheduler,
            .frontApp = [this] { return std::optional<FrontApp>(front); },
            .ignoredApp = [this](const FrontApp&) { return ignored; },
            .access = access,
            .accessibility = accessibility,
            .primary = &primary,
            .keys = &keys,
            .secureInput = &secure,
            .clipboard = clipboard,
            .keepClipboard = [](std::function<void(std::function<void()>)> kept) { kept({}); }});
    }
    QString read()
    {
        QString text;
        // read answers through a callback. Advancing the manual scheduler by kCopyWait lets any
        // pending copy wait run out in test time, and text stays empty if nothing answered.
        reader->read([&](const QString& t) { text = t; });
        scheduler.advance(SelectedText::kCopyWait);
        return text;
    }
};

TEST(AtspiText, TheShortcutReadsTheFrontAppsPrimaryFirstAndPassesOverAnotherOwner)
{
    START_ON_BUS(on);
    const QString xclip = test::findTool("xclip");
    PELKO_REQUIRE(!xclip.isEmpty(), QStringLiteral("xclip is not installed"));
    ASSERT_TRUE(on.show("line", "bus words here", 0, 9));
    ASSERT_TRUE(on.fixture.ownPrimary("primary words"));
    // Waits until X reports the fixture's process as the owner of PRIMARY before the first read.
    ASSERT_TRUE(test::processEventsUntil([&] { return XcbPrimarySelection().ownerProcess() == on.fixture.pid(); }));

    ShortcutReader shortcut(*on.access, on.fixture.pid());
    // PRIMARY held by the front app is used first: no key is posted and the clipboard is never
    // changed.
    EXPECT_EQ(shortcut.read(), "primary words");
    EXPECT_TRUE(shortcut.keys.posted.empty());
    EXPECT_EQ(shortcut.clipboard.changeCount(), 0u);

    // Another client takes PRIMARY: the fixture's focused field on the bus answers instead.
    QProcess other;
    // With -quiet, xclip stays in the foreground and holds PRIMARY with the text it reads from
    // standard input.
    other.start(xclip, {"-quiet", "-selection", "primary"});
    ASSERT_TRUE(other.waitForStarted());
    other.write("someone else");
    other.closeWriteChannel();
    ASSERT_TRUE(test::processEventsUntil([&] {
        const std::optional<qint64> owner = XcbPrimarySelection().ownerProcess();
        return owner && *owner != on.fixture.pid();
    }));
    // PRIMARY now belongs to another process, so the text comes from the bus: characters 0..9 of
    // the field, "bus words".
    EXPECT_EQ(shortcut.read(), "bus words");
    EXPECT_TRUE(shortcut.keys.posted.empty());

    // The fixture registered as an app whose contents are never read: nothing at all.
    shortcut.ignored = true;
    // An ignored app gives empty text and posts no keys, even though both PRIMARY and the bus
    // could answer.
    EXPECT_EQ(shortcut.read(), "");
    EXPECT_TRUE(shortcut.keys.posted.empty());
    // Killing xclip gives up its hold on PRIMARY before the fixture is torn down.
    other.kill();
    other.waitForFinished();
}

TEST(AtspiText, FixGrammarReviewsAndReplacesTheFixturesSelectionAndUndoesIt)
{
    START_ON_BUS(on);
    // Characters 10..22 select "we was late.", which becomes the action's source text.
    ASSERT_TRUE(on.show("line", "Yesterday we was late.", 10, 22));

    test::HeldRouter router;
    UtilityWindows windows;
    // Only capture reaches the real bus; every session callback is a stub.
    AIActions actions(AIActions::Context{
        .prefs = router.prefs,
        .windows = windows,
        .capture = [&] { return on.capture(); },
        .session = {.router = router.intelligence,
                    .chatIsLoading = [] { return false; },
                    .clipboardText = [] { return std::optional<QString>(); },
                    .copyText = [](const QString&) {},
                    .hidePalette = [] {},
                    .openAssistantSettings = [] {}}});
    const std::optional<AIActionRoute> route = AIAction::route("fix grammar");
    ASSERT_TRUE(route);
    actions.open(route->action, route->text);
    QWidget* window = windows.window(AIActions::kWindowId);
    ASSERT_TRUE(window);
    auto* view = window->findChild<AIActionView*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->session().source(), "we was late.");
    const auto button = [&](const char* name) { return window->findChild<QPushButton*>(name); };

    // generate sends the captured text as the prompt to the held engine, which produces output
    // only when the test yields it.
    button("generate")->click();
    ASSERT_EQ(router.engine.calls.size(), 1u);
    EXPECT_EQ(router.engine.calls[0].prompt, "we was late.");
    // Partial output shows at once, and the stop button stays visible while the engine has not
    // finished.
    router.engine.last().yield("we were");
    EXPECT_EQ(view->session().output(), "we were");
    EXPECT_TRUE(button("stop")->isVisibleTo(window));
    router.engine.last().yield("we were late.");
    router.engine.last().finish();
    // replace becomes visible and enabled only after finish().
    ASSERT_TRUE(button("replace")->isVisibleTo(window));
    ASSERT_TRUE(button("replace")->isEnabled());

    button("replace")->click();
    EXPECT_EQ(view->session().message(), "Selection replaced.");
    // Replacing writes the output over the selected part only, leaving "Yesterday " in front.
    EXPECT_EQ(on.fixture.dump().at("line"), "Yesterday we were late.");
    ASSERT_TRUE(button("undo")->isVisibleTo(window));
    button("undo")->click();
    EXPECT_EQ(view->session().message(), "Original text restored.");
    // undo puts back the text that was there before the replace.
    EXPECT_EQ(on.fixture.dump().at("line"), "Yesterday we was late.");
}

} // namespace
} // namespace pelko
