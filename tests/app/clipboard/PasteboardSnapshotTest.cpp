// The clipboard's contents saved before Pelko borrows the clipboard and put back afterwards:
// every target but the selection's bookkeeping ones, read with bounded waits, restored in one
// copy; an owner that hangs gives a snapshot that says what it could not save.
#include "app/Clipboard/PasteboardSnapshot.h"
#include "core/util/ManualScheduler.h"
#include "core/util/Scheduler.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/XcbConnection.h"
#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/SelectionOwner.h"
#include "support/XServer.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Starts a capture and waits for its callback, failing if the callback is called twice. Returns
// the snapshot, or nullopt when the capture gave none.
std::optional<PasteboardSnapshot> captureNow(Clipboard& clipboard, Scheduler& scheduler)
{
    std::optional<PasteboardSnapshot> result;
    bool answered = false;
    PasteboardSnapshot::capture(clipboard, scheduler, [&](std::optional<PasteboardSnapshot> snapshot) {
        EXPECT_FALSE(answered) << "answered twice";
        answered = true;
        result = std::move(snapshot);
    });
    EXPECT_TRUE(test::processEventsUntil([&] { return answered; }));
    return result;
}

TEST(PasteboardSnapshot, RestoresEveryFormatButTheBookkeepingTargetsWithTheTextServedAgain)
{
    const QByteArray png("\x89PNG fake", 9);
    struct Case {
        const char* name;
        ClipboardData offered;
        ClipboardData restored;
    };
    // TARGETS, TIMESTAMP, MULTIPLE and SAVE_TARGETS are never restored. Text offered only as
    // UTF8_STRING or STRING is also served again as plain text in UTF-8, so the Latin-1 é gains a
    // two-byte form. An empty clipboard restores as an empty copy.
    const Case cases[] = {
        {"several formats, bookkeeping left out",
         {{QStringLiteral("TARGETS"), "atoms"}, {QStringLiteral("TIMESTAMP"), "t"}, {QStringLiteral("MULTIPLE"), "m"},
          {QStringLiteral("SAVE_TARGETS"), "s"}, {kPlainTextMime, "hello"}, {QStringLiteral("text/html"), "<b>hello</b>"},
          {QStringLiteral("image/png"), png}},
         {{kPlainTextMime, "hello"}, {QStringLiteral("text/html"), "<b>hello</b>"}, {QStringLiteral("image/png"), png}}},
        {"text only under UTF8_STRING",
         {{QStringLiteral("UTF8_STRING"), "caf\xc3\xa9"}, {QStringLiteral("STRING"), "caf\xe9"}},
         {{QStringLiteral("UTF8_STRING"), "caf\xc3\xa9"}, {QStringLiteral("STRING"), "caf\xe9"}, {kPlainTextMime, "caf\xc3\xa9"}}},
        {"text only as Latin-1 STRING",
         {{QStringLiteral("STRING"), "caf\xe9"}},
         {{QStringLiteral("STRING"), "caf\xe9"}, {kPlainTextMime, "caf\xc3\xa9"}}},
        {"an image without text", {{QStringLiteral("image/png"), png}}, {{QStringLiteral("image/png"), png}}},
        {"an empty clipboard", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClipboard clipboard;
        ManualScheduler scheduler;
        // Nothing is copied for the empty case, so the clipboard has no owner at all.
        if (!c.offered.empty())
            clipboard.copyFromElsewhere(c.offered);
        const std::optional<PasteboardSnapshot> snapshot = captureNow(clipboard, scheduler);
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_TRUE(snapshot->isComplete());
        // Every read goes through the snapshot's bounded limits.
        EXPECT_EQ(clipboard.lastLimits(), PasteboardSnapshot::kReadLimits);
        // Something else is copied meanwhile, then the snapshot goes back in one copy.
        clipboard.setText(QStringLiteral("the expansion"));
        const size_t before = clipboard.copies().size();
        ASSERT_TRUE(snapshot->restore(clipboard));
        ASSERT_EQ(clipboard.copies().size(), before + 1);
        EXPECT_EQ(clipboard.copies().back(), c.restored);
    }
}

TEST(PasteboardSnapshot, SaysWhatItCouldNotSaveAndGivesUpOnAnOwnerThatNeverAnswers)
{
    // Past the size bound a format is lost, not cut.
    {
        FakeClipboard clipboard;
        ManualScheduler scheduler;
        // One byte over the bound. The image format is dropped whole, while the small text is
        // kept.
        const QByteArray huge(qsizetype(PasteboardSnapshot::kReadLimits.maxBytes + 1), 'x');
        clipboard.copyFromElsewhere({{kPlainTextMime, "small"}, {QStringLiteral("image/png"), huge}});
        const std::optional<PasteboardSnapshot> snapshot = captureNow(clipboard, scheduler);
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_EQ(snapshot->lost, QStringList{QStringLiteral("image/png")});
        EXPECT_FALSE(snapshot->isComplete());
    }
    // An owner that hangs: the deadline answers, the late answer is dropped.
    FakeClipboard clipboard;
    ManualScheduler scheduler;
    clipboard.copyFromElsewhere({{kPlainTextMime, "held"}});
    clipboard.setHoldingReads(true);
    int answers = 0;
    // Starts with a value, so the nullopt checked below can only come from the deadline's answer.
    std::optional<PasteboardSnapshot> result = PasteboardSnapshot{};
    PasteboardSnapshot::capture(clipboard, scheduler, [&](std::optional<PasteboardSnapshot> snapshot) {
        ++answers;
        result = std::move(snapshot);
    });
    // One millisecond before the deadline there is no answer. At the deadline exactly one answer
    // comes, with no snapshot.
    scheduler.advance(PasteboardSnapshot::kCaptureDeadline - std::chrono::milliseconds(1));
    EXPECT_EQ(answers, 0);
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result.has_value());
    // The held read now answers late. It must not call the callback a second time.
    clipboard.answerHeldReads();
    EXPECT_EQ(answers, 1);
}

TEST(PasteboardSnapshotOnX11, CapturesAnOwnersTargetsAndTellsAHungOwnerFromAnEmptyClipboard)
{
    test::XServer x;
    // Skips the test when no X server can be started, giving the server's problem as the reason.
    PELKO_REQUIRE(x.isRunning(), x.problem());
    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    ASSERT_TRUE(connection);
    LinuxClipboard clipboard(connection);
    // Real timers, because the X replies arrive through the event loop.
    TimerScheduler scheduler;

    // Nobody owns the clipboard: an empty, complete snapshot.
    std::optional<PasteboardSnapshot> snapshot = captureNow(clipboard, scheduler);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_TRUE(snapshot->formats.empty());
    EXPECT_TRUE(snapshot->isComplete());

    const ClipboardData offered{{QStringLiteral("UTF8_STRING"), "owned text"},
                                {QStringLiteral("text/html"), "<i>owned</i>"},
                                {QStringLiteral("TIMESTAMP"), "1234"}};
    {
        // An owner that answers. TIMESTAMP is left out of the snapshot, as a bookkeeping target.
        test::SelectionOwner owner(offered, true);
        snapshot = captureNow(clipboard, scheduler);
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_TRUE(snapshot->isComplete()) << snapshot->lost.join(u' ').toStdString();
        EXPECT_EQ(snapshot->formats, (ClipboardData{{QStringLiteral("UTF8_STRING"), "owned text"},
                                                    {QStringLiteral("text/html"), "<i>owned</i>"}}));
    }
    {
        // An owner that never answers. Its snapshot has no formats, like the unowned case, but is
        // marked incomplete, which is what tells the two cases apart.
        test::SelectionOwner silent(offered, false);
        snapshot = captureNow(clipboard, scheduler);
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_TRUE(snapshot->formats.empty());
        EXPECT_FALSE(snapshot->isComplete()) << "a hung owner's data cannot come back";
    }
}

} // namespace
} // namespace pelko
