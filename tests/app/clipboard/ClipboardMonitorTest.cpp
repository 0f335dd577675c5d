// The clipboard monitor on the fake clipboard: which copies it records and how (files before an
// image before text, images as a pair of files in the images folder), which it skips (concealed
// copies, password managers, excluded apps, while locked or paused, a change marked to be
// ignored), one capture per tick however many changes came, and the history's expiry at start
// and every hour.
#include "app/Clipboard/ClipboardMonitor.h"
#include "core/clipboard/ClipboardHygiene.h"
#include "core/clipboard/ClipboardImages.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeSessionLock.h"
#include "support/EventWait.h"
#include "support/ImageMagick.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;
using Kind = ClipboardEntry::Kind;

// Fills a width×height RGB32 image with one colour and encodes it in the given format into memory.
QByteArray imageBytes(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A monitor on an in-memory history, driven by virtual time.
struct MonitorFixture {
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    FakeClipboard clipboard;
    FakeSessionLock lock;
    Preferences prefs;
    test::TempDir images;
    // Shared with the monitor, so the test reads exactly what the monitor records. It sits on a
    // Database created in memory.
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(std::make_shared<Database>(), 1000);
    // Returned by the frontApp callback. Each case sets it to choose which app the copy appears to
    // come from.
    std::optional<FrontApp> front;
    std::unique_ptr<ClipboardMonitor> monitor;

    explicit MonitorFixture(Availability watchable = Availability::yes())
    {
        // When the store evicts entries, the image files they name are deleted from the folder.
        // This is how a duplicate image's freshly written pair is given back.
        store->setOnEvict([folder = images.path()](const QStringList& names) { ClipboardImages::remove(folder, names); });
        monitor = std::make_unique<ClipboardMonitor>(
            ClipboardMonitor::Context{.clipboard = clipboard,
                                      .prefs = prefs,
                                      .clock = clock,
                                      .scheduler = scheduler,
                                      .imagesFolder = images.path(),
                                      .frontApp = [this] { return front; },
                                      .appName = [](const FrontApp& app) -> std::optional<QString> {
                                          // Only the text editor's desktop id has a name. Every
                                          // other app gives nullopt, so its entries carry no
                                          // source app.
                                          if (app.desktopId == QLatin1String("org.gnome.TextEditor"))
                                              return QStringLiteral("Text Editor");
                                          return std::nullopt;
                                      },
                                      .lock = &lock,
                                      .recognition = nullptr,
                                      .watchable = watchable},
            store);
        // ignoreNextChange is a static that all fixtures share, so it is cleared here; a flag left
        // over from one case would otherwise skip the next case's copy.
        ClipboardMonitor::ignoreNextChange = false;
    }

    // One poll interval, then the background image work.
    void tick(qint64 expected)
    {
        // Waits until the store holds the expected count, for up to kEventWaitMs. When nothing is
        // expected it waits a flat 200 ms instead, giving background image work time to record
        // something by mistake.
        scheduler.advance(ClipboardMonitor::kPollInterval);
        test::processEventsUntil([&] { return store->count() >= expected; }, expected ? test::kEventWaitMs : 200);
    }
    // Sorted by name, so a list of an image and its thumbnail compares in a fixed order.
    QStringList imageFiles() const { return QDir(images.path()).entryList(QDir::Files, QDir::Name); }
};

TEST(ClipboardMonitor, RecordsOrSkipsEachKindOfCopy)
{
    const QByteArray png = imageBytes(300, 200, "PNG");
    struct Case {
        const char* name;
        ClipboardData copy;
        std::optional<FrontApp> front = std::nullopt;
        QStringList excludedApps = {};
        // State put in place before the copy, then lifted after the first tick.
        enum { none, locked, paused, ignoreOnce } before = none;
        // Expected: no entry when `kind` is absent.
        std::optional<Kind> kind = std::nullopt;
        QString preview = {};
        QString content = {};
        std::optional<QString> sourceApp = std::nullopt;
        // identify's format and size text, for example "PNG 128x85".
        const char* thumbnail = nullptr; // as identify tells it
    };
    const FrontApp editor{.pid = 10, .desktopId = QStringLiteral("org.gnome.TextEditor"), .wmClass = QStringLiteral("Gnome-text-editor")};
    // The 300×200 PNG is thumbnailed at 128x85 (200·128/300 ≈ 85.3, truncated to 85). The 64×32
    // BMP stays 64x32 because a thumbnail is never enlarged. In file URIs, %20 and %0A are
    // decoded, and an https link is kept as text, not as files.
    const Case cases[] = {
        {.name = "text from a known app", .copy = {{kPlainTextMime, "hello"}}, .front = editor, .kind = Kind::text,
         .preview = "hello", .content = "hello", .sourceApp = QStringLiteral("Text Editor")},
        {.name = "an app the index does not know", .copy = {{kPlainTextMime, "hi"}},
         .front = FrontApp{.pid = 11, .desktopId = QStringLiteral("unknown.app"), .wmClass = {}}, .kind = Kind::text,
         .preview = "hi", .content = "hi"},
        {.name = "blanks kept, preview trimmed", .copy = {{kPlainTextMime, "  hello\n"}}, .kind = Kind::text,
         .preview = "hello", .content = "  hello\n"},
        {.name = "only white space", .copy = {{kPlainTextMime, "  \n\t \n"}}},
        {.name = "concealed marker", .copy = {{kPlainTextMime, "pw"}, {QStringLiteral("org.nspasteboard.ConcealedType"), ""}}},
        {.name = "password-manager hint", .copy = {{kPlainTextMime, "pw"}, {kPasswordManagerHintMime, "secret"}}},
        {.name = "password manager by desktop id", .copy = {{kPlainTextMime, "pw"}},
         .front = FrontApp{.pid = 12, .desktopId = QStringLiteral("com.bitwarden.desktop"), .wmClass = {}}},
        {.name = "password manager by WM_CLASS", .copy = {{kPlainTextMime, "pw"}},
         .front = FrontApp{.pid = 13, .desktopId = {}, .wmClass = QStringLiteral("keepassxc")}},
        {.name = "excluded app", .copy = {{kPlainTextMime, "x"}}, .front = editor,
         .excludedApps = {QStringLiteral("org.gnome.TextEditor")}},
        {.name = "locked", .copy = {{kPlainTextMime, "x"}}, .before = Case::locked},
        {.name = "paused", .copy = {{kPlainTextMime, "x"}}, .before = Case::paused},
        {.name = "ignored once", .copy = {{kPlainTextMime, "x"}}, .before = Case::ignoreOnce},
        {.name = "files win over an icon and the names",
         .copy = {{QStringLiteral("text/uri-list"), "file:///tmp/a.txt\r\nfile:///tmp/b%20c.txt\r\n"},
                  {kPlainTextMime, "a.txt\nb c.txt"},
                  {QStringLiteral("image/png"), png}},
         .kind = Kind::files, .preview = "a.txt, b c.txt", .content = R"(["\/tmp\/a.txt","\/tmp\/b c.txt"])"},
        {.name = "the file manager's list", .copy = {{QStringLiteral("x-special/gnome-copied-files"), "copy\nfile:///srv/x.pdf"}},
         .kind = Kind::files, .preview = "x.pdf", .content = R"(["\/srv\/x.pdf"])"},
        {.name = "a path with a newline", .copy = {{QStringLiteral("text/uri-list"), "file:///tmp/a%0Ab\r\n"}},
         .kind = Kind::files, .preview = "a\nb", .content = R"(["\/tmp\/a\nb"])"},
        {.name = "links are no files", .copy = {{QStringLiteral("text/uri-list"), "https://example.org/\r\n"},
                                                {kPlainTextMime, "https://example.org/"}},
         .kind = Kind::text, .preview = "https://example.org/", .content = "https://example.org/"},
        {.name = "PNG", .copy = {{QStringLiteral("image/png"), png}, {kPlainTextMime, "caption"}}, .kind = Kind::image,
         .preview = QStringLiteral("Image 300×200"), .thumbnail = "PNG 128x85"},
        {.name = "BMP converted", .copy = {{QStringLiteral("image/bmp"), imageBytes(64, 32, "BMP")}}, .kind = Kind::image,
         .preview = QStringLiteral("Image 64×32"), .thumbnail = "PNG 64x32"},
        {.name = "an image that does not decode", .copy = {{QStringLiteral("image/png"), "not a png"}, {kPlainTextMime, "fallback"}},
         .kind = Kind::text, .preview = "fallback", .content = "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorFixture f;
        f.front = c.front;
        ClipboardHygiene::setExcludedApps(f.prefs, c.excludedApps);
        f.monitor->start(true);
        if (c.before == Case::locked)
            f.lock.setLocked(true);
        if (c.before == Case::paused)
            f.monitor->setPaused(true);
        if (c.before == Case::ignoreOnce)
            ClipboardMonitor::ignoreNextChange = true;
        f.clipboard.copyFromElsewhere(c.copy);
        // The first tick covers the copy while the case's state holds. The second, after the lock
        // or pause is lifted, shows that the copy is not picked up later either.
        f.tick(c.kind ? 1 : 0);
        if (c.before == Case::locked)
            f.lock.setLocked(false);
        if (c.before == Case::paused)
            f.monitor->setPaused(false);
        f.tick(c.kind ? 1 : 0);
        // A flag that was set must be used up by the single change it skipped.
        EXPECT_FALSE(ClipboardMonitor::ignoreNextChange);

        const std::vector<ClipboardEntry> entries = f.store->all();
        if (!c.kind) {
            // The message reads entries.front(), but gtest builds it only when the check fails,
            // which is exactly when entries is not empty.
            EXPECT_TRUE(entries.empty()) << entries.front().content.toStdString();
            EXPECT_TRUE(f.imageFiles().isEmpty());
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        const ClipboardEntry& entry = entries.front();
        EXPECT_EQ(entry.kind, *c.kind);
        EXPECT_EQ(entry.preview, c.preview);
        EXPECT_EQ(entry.sourceApp, c.sourceApp);
        if (entry.kind != Kind::image) {
            EXPECT_EQ(entry.content, c.content);
            continue;
        }
        // An image entry's content is a generated file name of uppercase hex groups of 8-4-4-4-12
        // characters ending in .png. The caption offered with it is not stored.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.png$"))
                        .match(entry.content)
                        .hasMatch())
            << entry.content.toStdString();
        EXPECT_EQ(f.imageFiles(), (QStringList{entry.content, ClipboardImages::thumbnailName(entry.content)}));
        QFile file(f.images.file(entry.content));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // A PNG copy is stored unchanged. A BMP is converted, so for it only the PNG signature is
        // checked.
        if (c.copy.count(QStringLiteral("image/png"))) {
            EXPECT_EQ(stored, png) << "a PNG is kept byte for byte";
        }
        EXPECT_TRUE(stored.startsWith("\x89PNG"));
        EXPECT_EQ(entry.byteCount, stored.size());
        QFile thumbnail(f.images.file(ClipboardImages::thumbnailName(entry.content)));
        ASSERT_TRUE(thumbnail.open(QIODevice::ReadOnly));
        // Skips the thumbnail check when identify is not installed, except under CI, where a
        // missing tool must fail.
        if (!qEnvironmentVariableIsSet("CI") && QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
            continue;
        EXPECT_EQ(test::identify(thumbnail.readAll()), QString::fromUtf8(c.thumbnail)) << "never enlarged";
    }
}

TEST(ClipboardMonitor, ARepeatedImageKeepsOneEntryAndOnePairOfFiles)
{
    MonitorFixture f;
    f.monitor->start(true);
    const QByteArray png = imageBytes(40, 40, "PNG");
    f.clipboard.copyFromElsewhere({{QStringLiteral("image/png"), png}});
    f.tick(1);
    const QStringList first = f.imageFiles();
    ASSERT_EQ(first.size(), 2);
    // Moves the clock so the repeated copy has a time of its own. The wait below then detects that
    // the existing entry's createdAt was moved to now.
    f.clock.advance(5s);
    f.clipboard.copyFromElsewhere({{QStringLiteral("image/png"), png}});
    f.scheduler.advance(ClipboardMonitor::kPollInterval);
    // The second pair is written, then given back by the store at once.
    ASSERT_TRUE(test::processEventsUntil([&] { return f.store->all().front().createdAt == f.clock.now(); }));
    EXPECT_EQ(f.store->count(), 1);
    EXPECT_EQ(f.imageFiles(), first);
}

TEST(ClipboardMonitor, ManyChangesBetweenTwoTicksMakeOneCapture)
{
    MonitorFixture f;
    // Present before start, so it is not counted as a change.
    f.clipboard.copyFromElsewhere({{kPlainTextMime, "there before the monitor"}});
    f.monitor->start(true);
    for (int i = 0; i < 100; ++i)
        f.clipboard.copyFromElsewhere({{kPlainTextMime, QByteArray("copy ") + QByteArray::number(i)}});
    f.tick(1);
    // A hundred changes and a single read: the monitor reads once per tick, and what it records is
    // the last copy.
    EXPECT_EQ(f.clipboard.reads(), 1);
    ASSERT_EQ(f.store->count(), 1);
    EXPECT_EQ(f.store->all().front().content, QStringLiteral("copy 99"));
    // An idle tick reads nothing.
    f.scheduler.advance(10 * ClipboardMonitor::kPollInterval);
    EXPECT_EQ(f.clipboard.reads(), 1);
}

TEST(ClipboardMonitor, AppliesTheExpiryAtStartAndEveryHourUntilStopped)
{
    MonitorFixture f;
    // One day of history; pinned entries are expected to be exempt.
    f.prefs.setInt(QStringLiteral("clipboardExpiryDays"), 1);
    const auto add = [&](const char* text, const QDateTime& at) {
        return f.store->insert(Kind::text, QString::fromUtf8(text), QString::fromUtf8(text), text, std::nullopt, 1, at);
    };
    add("two days old", f.clock.now().addDays(-2));
    add("fresh", f.clock.now());
    const qint64 pinned = add("pinned and old", f.clock.now().addDays(-3));
    f.store->setPinned(pinned, true);

    // Starting twice must not schedule a second poll or a second sweep.
    f.monitor->start(true);
    f.monitor->start(true);
    EXPECT_EQ(f.scheduler.pendingCount(), 2) << "one poll and one sweep";
    EXPECT_EQ(f.store->count(), 2) << "expired at start";
    // After 23 hours "fresh" is still within its day. After 2 more hours it is 25 hours old and
    // goes, leaving only the pinned entry.
    f.scheduler.advance(23h);
    EXPECT_EQ(f.store->count(), 2);
    f.scheduler.advance(2h);
    EXPECT_EQ(f.store->count(), 1) << "the hourly sweep took the entry once it was a day old";
    EXPECT_EQ(f.store->all().front().pinned, true);

    add("newer", f.clock.now());
    f.monitor->stop();
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    // Clock and scheduler both move 48 hours, well past a day. The pinned entry and "newer" both
    // remain, so no sweep ran.
    f.clock.advance(48h);
    f.scheduler.advance(48h);
    EXPECT_EQ(f.store->count(), 2) << "no sweep after stop";
}

TEST(ClipboardMonitor, WithoutAnX11SessionItSaysSoAndStillExpires)
{
    // The monitor is told it cannot watch the clipboard. start must give that reason, and the
    // expiry sweep must still run.
    MonitorFixture f(Availability::no(QStringLiteral("This needs an X11 session.")));
    f.prefs.setInt(QStringLiteral("clipboardExpiryDays"), 1);
    f.store->insert(Kind::text, QStringLiteral("old"), QStringLiteral("old"), "old", std::nullopt, 3, f.clock.now().addDays(-2));
    EXPECT_EQ(f.monitor->start(true).reason, QStringLiteral("This needs an X11 session."));
    EXPECT_FALSE(f.monitor->isPolling());
    EXPECT_EQ(f.store->count(), 0);
}

TEST(ClipboardMonitor, UnlockingForgetsWhatWasCopiedWhileLocked)
{
    MonitorFixture f;
    f.monitor->start(true);
    // Locking stops polling. On unlock the copy made during the lock is treated as already seen,
    // so the first tick records nothing.
    f.lock.setLocked(true);
    EXPECT_FALSE(f.monitor->isPolling());
    f.clipboard.copyFromElsewhere({{kPlainTextMime, "copied on the lock screen"}});
    f.lock.setLocked(false);
    EXPECT_TRUE(f.monitor->isPolling());
    f.tick(0);
    EXPECT_EQ(f.store->count(), 0);
    f.clipboard.copyFromElsewhere({{kPlainTextMime, "after"}});
    f.tick(1);
    EXPECT_EQ(f.store->count(), 1);
    // A stopped monitor no longer follows the lock.
    f.monitor->stop();
    f.lock.setLocked(true);
    EXPECT_FALSE(f.monitor->isLocked());
}

TEST(ClipboardMonitor, AFailingStoreLeavesNoImageFiles)
{
    MonitorFixture f;
    f.monitor->start(true);
    // The clipboard table is dropped, so every insert into this store fails.
    auto db = std::make_shared<Database>();
    auto store = std::make_shared<ClipboardStore>(db, 1000);
    db->execute(QStringLiteral("DROP TABLE clipboard"));
    // Replacing the monitor destroys the first one. The new context gives no front-app callback
    // and no lock.
    f.monitor = std::make_unique<ClipboardMonitor>(
        ClipboardMonitor::Context{.clipboard = f.clipboard, .prefs = f.prefs, .clock = f.clock, .scheduler = f.scheduler,
                                  .imagesFolder = f.images.path()},
        store);
    f.monitor->start(false);
    f.clipboard.copyFromElsewhere({{QStringLiteral("image/png"), imageBytes(10, 10, "PNG")}});
    f.scheduler.advance(ClipboardMonitor::kPollInterval);
    // The capture ends (the next change is read) once the files are gone again.
    f.clipboard.copyFromElsewhere({{kPlainTextMime, "next"}});
    // A second read happens only after the failed image capture has finished. By then its files
    // must already be removed.
    ASSERT_TRUE(test::processEventsUntil([&] {
        f.scheduler.advance(ClipboardMonitor::kPollInterval);
        return f.clipboard.reads() == 2;
    }));
    EXPECT_TRUE(f.imageFiles().isEmpty());
}

TEST(ClipboardMonitor, AMissingImagesFolderRecordsNothing)
{
    MonitorFixture f;
    // With the images folder gone, an image cannot be saved.
    ASSERT_TRUE(QDir(f.images.path()).removeRecursively());
    f.monitor->start(true);
    f.clipboard.copyFromElsewhere({{QStringLiteral("image/png"), imageBytes(10, 10, "PNG")}});
    // Both image copies fall within one interval, so a single capture covers them.
    f.clipboard.copyFromElsewhere({{QStringLiteral("image/png"), imageBytes(10, 10, "PNG")}});
    f.scheduler.advance(ClipboardMonitor::kPollInterval);
    f.clipboard.copyFromElsewhere({{kPlainTextMime, "next"}});
    // Polls until the text copy is recorded. The only entry is text, so neither image left one.
    ASSERT_TRUE(test::processEventsUntil([&] {
        f.scheduler.advance(ClipboardMonitor::kPollInterval);
        return f.store->count() == 1;
    }));
    EXPECT_EQ(f.store->all().front().kind, Kind::text);
}

} // namespace
} // namespace pelko
