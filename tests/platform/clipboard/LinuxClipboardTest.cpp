// The clipboard backend and the clipboard monitor on a private X server: copies made by other
// clients (xclip, and a small XCB owner of our own) move the change count, their offers are read
// off the main thread, and the monitor records or skips each; an owner that never answers holds
// nothing up.
#include "app/Clipboard/ClipboardMonitor.h"
#include "core/clipboard/ClipboardImages.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/util/Clock.h"
#include "core/util/Scheduler.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/XcbConnection.h"
#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/SelectionOwner.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace pelko {
namespace {

using Kind = ClipboardEntry::Kind;

// xclip serving one target from a file, in the foreground so that the test can stop it.
class Xclip {
public:
    // -quiet keeps xclip in the foreground, so it stays the clipboard owner until the destructor
    // kills it.
    Xclip(const QString& target, const QString& file)
    {
        m_process.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                  QStringLiteral("-t"), target, QStringLiteral("-i"), file});
        m_process.waitForStarted(test::kEventWaitMs);
    }
    // Ownership ends with the process, so every Xclip releases the clipboard when it goes out of
    // scope.
    ~Xclip()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// Random pixels from the fixed seed 7 give the same image on every run and compress poorly, so a
// 500×500 image exceeds the 512 KiB asserted below.
QByteArray noisePng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Members are destroyed in reverse order, so the monitor, declared last, goes before the
// clipboard, clock, scheduler, prefs and store it was built with, and the X server goes last.
struct OnXServer {
    test::XServer x;
    std::shared_ptr<XcbConnection> connection;
    std::unique_ptr<LinuxClipboard> clipboard;
    SystemClock clock;
    TimerScheduler scheduler;
    Preferences prefs;
    test::TempDir images;
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(std::make_shared<Database>(), 1000);
    std::unique_ptr<ClipboardMonitor> monitor;

    bool start()
    {
        // A server that failed to start makes start return false, and the caller reports
        // x.problem().
        if (!x.isRunning())
            return false;
        connection = XcbConnection::open();
        if (!connection)
            return false;
        clipboard = std::make_unique<LinuxClipboard>(connection, X11SelectionReader{.timeoutMs = 1000});
        // Image files whose entries the store evicts are deleted from the images folder.
        store->setOnEvict([folder = images.path()](const QStringList& names) { ClipboardImages::remove(folder, names); });
        monitor = std::make_unique<ClipboardMonitor>(ClipboardMonitor::Context{.clipboard = *clipboard,
                                                                               .prefs = prefs,
                                                                               .clock = clock,
                                                                               .scheduler = scheduler,
                                                                               .imagesFolder = images.path()},
                                                     store);
        monitor->start(true);
        return true;
    }
    // Waits until the owner change has been seen.
    bool changedFrom(quint64 count)
    {
        return test::processEventsUntil([&] { return clipboard->changeCount() != count; });
    }
};

TEST(LinuxClipboardOnX11, TheMonitorRecordsOrSkipsWhatOtherClientsCopy)
{
    PELKO_REQUIRE_TOOL("xclip");
    OnXServer s;
    PELKO_REQUIRE(s.start(), s.x.problem());
    test::TempDir files;
    // Large enough to arrive in INCR chunks.
    const QByteArray png = noisePng(500, 500);
    ASSERT_GT(png.size(), 512 * 1024);
    struct Case {
        const char* name;
        QString target;
        QByteArray data;
        std::optional<Kind> kind;
        QString content = {};
    };
    // Each case is one xclip owner. A case without a kind expects nothing recorded. The files case
    // expects the path stored as a JSON array with escaped slashes.
    const Case cases[] = {
        {"text", QStringLiteral("UTF8_STRING"), "hello from xclip", Kind::text, QStringLiteral("hello from xclip")},
        {"png", QStringLiteral("image/png"), png, Kind::image},
        {"files", QStringLiteral("text/uri-list"), "file:///srv/report.pdf\r\n", Kind::files, QStringLiteral(R"(["\/srv\/report.pdf"])")},
        {"password hint alone", kPasswordManagerHintMime, "secret", std::nullopt},
    };
    // Counts the recorded entries; only cases with a kind add one.
    qint64 expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = files.file(QString::fromUtf8(c.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.data);
        out.close();
        // Read before xclip starts, so changedFrom sees this copy and not an earlier one.
        const quint64 before = s.clipboard->changeCount();
        // Lives only for this iteration, on continue as well, so each case's owner is gone before
        // the next starts.
        Xclip xclip(c.target, file);
        ASSERT_TRUE(s.changedFrom(before));
        if (!c.kind) {
            // Seen, read and skipped: the next copy is recorded and this one never was.
            continue;
        }
        ++expected;
        ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == expected; })) << s.store->count();
        // The test takes front() as the entry just recorded for this case.
        const ClipboardEntry entry = s.store->all().front();
        EXPECT_EQ(entry.kind, *c.kind);
        if (entry.kind == Kind::image) {
            QFile stored(s.images.file(entry.content));
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            EXPECT_TRUE(stored.readAll() == png) << "the owner's PNG, byte for byte";
            // A thumbnail is written beside the full image under its derived name.
            EXPECT_TRUE(QFileInfo::exists(s.images.file(ClipboardImages::thumbnailName(entry.content))));
        } else {
            EXPECT_EQ(entry.content, c.content);
        }
    }
    // Text with the password-manager hint beside it, from one owner.
    const quint64 before = s.clipboard->changeCount();
    {
        // The second argument true makes this owner answer requests, unlike the silent owner in
        // the next test.
        test::SelectionOwner owner({{QStringLiteral("UTF8_STRING"), "hunter2"}, {kPasswordManagerHintMime, "secret"}}, true);
        ASSERT_TRUE(s.changedFrom(before));
        // TARGETS, then the hint and the text: the monitor has read the whole offer.
        ASSERT_TRUE(test::processEventsUntil([&] { return owner.served() >= 3; }));
        // Taken after the whole concealed offer was read, so the next wait is for the following
        // owner.
        const quint64 concealed = s.clipboard->changeCount();
        test::SelectionOwner next({{QStringLiteral("UTF8_STRING"), "after the secret"}}, true);
        ASSERT_TRUE(s.changedFrom(concealed));
        // Only one more entry appears: the text that came after the secret. The check at the end
        // shows "hunter2" was never stored.
        ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == expected + 1; }));
    }
    // An owner offering 200 targets: its text is found among them.
    {
        ClipboardData many{{QStringLiteral("UTF8_STRING"), "one of many"}};
        // Adds 200 dummy targets, one byte each, beside the text target.
        for (int i = 0; i < 200; ++i)
            many.emplace(QStringLiteral("application/x-pelko-test-%1").arg(i), QByteArray("x"));
        const quint64 last = s.clipboard->changeCount();
        test::SelectionOwner owner(many, true);
        ASSERT_TRUE(s.changedFrom(last));
        // This owner's text is the second entry recorded since the loop.
        ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == expected + 2; }));
    }
    QStringList contents;
    for (const ClipboardEntry& entry : s.store->all())
        contents << entry.content;
    EXPECT_TRUE(contents.contains(QStringLiteral("one of many")));
    EXPECT_TRUE(contents.contains(QStringLiteral("after the secret")));
    EXPECT_FALSE(contents.contains(QStringLiteral("hunter2")));
}

TEST(LinuxClipboardOnX11, AnOwnerThatNeverAnswersHoldsUpNeitherTheMainThreadNorTheNextCopy)
{
    PELKO_REQUIRE_TOOL("xclip");
    OnXServer s;
    PELKO_REQUIRE(s.start(), s.x.problem());
    const quint64 before = s.clipboard->changeCount();
    // Kept alive to the end of the test, so the clipboard stays owned by a client that never
    // answers.
    auto silent = std::make_unique<test::SelectionOwner>(ClipboardData{{QStringLiteral("UTF8_STRING"), "never sent"}}, false);
    ASSERT_TRUE(s.changedFrom(before));

    // A read of the silent owner: the main thread keeps running its events meanwhile.
    bool answered = false;
    std::optional<ClipboardOffer> offer;
    s.clipboard->readOffer(&ClipboardMonitor::wantedTargets, [&](std::optional<ClipboardOffer> o) {
        answered = true;
        offer = std::move(o);
    });
    bool timerRan = false;
    // A zero-delay timer that fires proves the event loop kept running while the read was pending.
    QTimer::singleShot(0, [&] { timerRan = true; });
    ASSERT_TRUE(test::processEventsUntil([&] { return timerRan || answered; }));
    EXPECT_TRUE(timerRan);
    EXPECT_FALSE(answered) << "the silent owner cannot have answered yet";
    ASSERT_TRUE(test::processEventsUntil([&] { return answered; }));
    // The read ends after the 1000 ms reader timeout set in start.
    ASSERT_TRUE(offer.has_value()) << "an owner that hangs is told from an empty clipboard";
    EXPECT_TRUE(offer->data.empty());
    // The reply names TARGETS as lost, because the silent owner never answered even the target
    // list.
    EXPECT_EQ(offer->lost, QStringList{QStringLiteral("TARGETS")});

    // The monitor gave up on it too, and records the next copy.
    test::TempDir files;
    QFile out(files.file(QStringLiteral("text")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("after the silent owner");
    out.close();
    // The count while the silent owner still holds the clipboard; xclip's copy must move it.
    const quint64 silentCount = s.clipboard->changeCount();
    Xclip xclip(QStringLiteral("UTF8_STRING"), out.fileName());
    ASSERT_TRUE(s.changedFrom(silentCount));
    // Exactly one entry: xclip's text. The silent owner left nothing behind.
    ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == 1; }));
    EXPECT_EQ(s.store->all().front().content, QStringLiteral("after the silent owner"));
}

} // namespace
} // namespace pelko
