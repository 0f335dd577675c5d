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

// A client that owns CLIPBOARD on a thread of its own: it answers TARGETS and each of its targets
// (small data, no INCR), or, made silent, never answers at all.
class SelectionOwner {
public:
    SelectionOwner(ClipboardData data, bool answers) : m_data(std::move(data)), m_answers(answers)
    {
        m_c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom("CLIPBOARD");
        m_targets = atom("TARGETS");
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        if (m_answers)
            m_thread = std::thread([this] { serve(); });
    }
    ~SelectionOwner()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_c);
    }

    // How many conversions it answered.
    int served() const { return m_served; }

private:
    xcb_atom_t atom(const QString& name)
    {
        const QByteArray latin = name.toLatin1();
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(latin.size()), latin.constData()), nullptr);
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }
    void serve()
    {
        std::map<xcb_atom_t, QByteArray> byAtom;
        std::vector<xcb_atom_t> offered{m_targets};
        for (const auto& [type, bytes] : m_data) {
            byAtom[atom(type)] = bytes;
            offered.push_back(atom(type));
        }
        while (!m_stop) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_c);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.requestor = request->requestor;
                notify.selection = request->selection;
                notify.target = request->target;
                notify.time = request->time;
                notify.property = XCB_NONE;
                if (request->target == m_targets) {
                    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, XCB_ATOM_ATOM, 32,
                                        uint32_t(offered.size()), offered.data());
                    notify.property = request->property;
                } else if (const auto it = byAtom.find(request->target); it != byAtom.end()) {
                    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, request->target, 8,
                                        uint32_t(it->second.size()), it->second.constData());
                    notify.property = request->property;
                }
                xcb_send_event(m_c, 0, request->requestor, 0, reinterpret_cast<const char*>(&notify));
                xcb_flush(m_c);
                ++m_served;
            }
            std::free(event);
        }
    }

    ClipboardData m_data;
    bool m_answers;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_targets = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_served{0};
    std::thread m_thread;
};

// xclip serving one target from a file, in the foreground so that the test can stop it.
class Xclip {
public:
    Xclip(const QString& target, const QString& file)
    {
        m_process.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                  QStringLiteral("-t"), target, QStringLiteral("-i"), file});
        m_process.waitForStarted(test::kEventWaitMs);
    }
    ~Xclip()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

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
        if (!x.isRunning())
            return false;
        connection = XcbConnection::open();
        if (!connection)
            return false;
        clipboard = std::make_unique<LinuxClipboard>(connection, X11SelectionReader{.timeoutMs = 1000});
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
    const Case cases[] = {
        {"text", QStringLiteral("UTF8_STRING"), "hello from xclip", Kind::text, QStringLiteral("hello from xclip")},
        {"png", QStringLiteral("image/png"), png, Kind::image},
        {"files", QStringLiteral("text/uri-list"), "file:///srv/report.pdf\r\n", Kind::files, QStringLiteral(R"(["\/srv\/report.pdf"])")},
        {"password hint alone", kPasswordManagerHintMime, "secret", std::nullopt},
    };
    qint64 expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = files.file(QString::fromUtf8(c.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.data);
        out.close();
        const quint64 before = s.clipboard->changeCount();
        Xclip xclip(c.target, file);
        ASSERT_TRUE(s.changedFrom(before));
        if (!c.kind) {
            // Seen, read and skipped: the next copy is recorded and this one never was.
            continue;
        }
        ++expected;
        ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == expected; })) << s.store->count();
        const ClipboardEntry entry = s.store->all().front();
        EXPECT_EQ(entry.kind, *c.kind);
        if (entry.kind == Kind::image) {
            QFile stored(s.images.file(entry.content));
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            EXPECT_TRUE(stored.readAll() == png) << "the owner's PNG, byte for byte";
            EXPECT_TRUE(QFileInfo::exists(s.images.file(ClipboardImages::thumbnailName(entry.content))));
        } else {
            EXPECT_EQ(entry.content, c.content);
        }
    }
    // Text with the password-manager hint beside it, from one owner.
    const quint64 before = s.clipboard->changeCount();
    {
        SelectionOwner owner({{QStringLiteral("UTF8_STRING"), "hunter2"}, {kPasswordManagerHintMime, "secret"}}, true);
        ASSERT_TRUE(s.changedFrom(before));
        // TARGETS, then the hint and the text: the monitor has read the whole offer.
        ASSERT_TRUE(test::processEventsUntil([&] { return owner.served() >= 3; }));
        const quint64 concealed = s.clipboard->changeCount();
        SelectionOwner next({{QStringLiteral("UTF8_STRING"), "after the secret"}}, true);
        ASSERT_TRUE(s.changedFrom(concealed));
        ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == expected + 1; }));
    }
    QStringList contents;
    for (const ClipboardEntry& entry : s.store->all())
        contents << entry.content;
    EXPECT_TRUE(contents.contains(QStringLiteral("after the secret")));
    EXPECT_FALSE(contents.contains(QStringLiteral("hunter2")));
}

TEST(LinuxClipboardOnX11, AnOwnerThatNeverAnswersHoldsUpNeitherTheMainThreadNorTheNextCopy)
{
    PELKO_REQUIRE_TOOL("xclip");
    OnXServer s;
    PELKO_REQUIRE(s.start(), s.x.problem());
    const quint64 before = s.clipboard->changeCount();
    auto silent = std::make_unique<SelectionOwner>(ClipboardData{{QStringLiteral("UTF8_STRING"), "never sent"}}, false);
    ASSERT_TRUE(s.changedFrom(before));

    // A read of the silent owner: the main thread keeps running its events meanwhile.
    bool answered = false;
    std::optional<ClipboardOffer> offer;
    s.clipboard->readOffer(&ClipboardMonitor::wantedTargets, [&](std::optional<ClipboardOffer> o) {
        answered = true;
        offer = std::move(o);
    });
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    ASSERT_TRUE(test::processEventsUntil([&] { return timerRan || answered; }));
    EXPECT_TRUE(timerRan);
    EXPECT_FALSE(answered) << "the silent owner cannot have answered yet";
    ASSERT_TRUE(test::processEventsUntil([&] { return answered; }));
    EXPECT_FALSE(offer.has_value());

    // The monitor gave up on it too, and records the next copy.
    test::TempDir files;
    QFile out(files.file(QStringLiteral("text")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("after the silent owner");
    out.close();
    const quint64 silentCount = s.clipboard->changeCount();
    Xclip xclip(QStringLiteral("UTF8_STRING"), out.fileName());
    ASSERT_TRUE(s.changedFrom(silentCount));
    ASSERT_TRUE(test::processEventsUntil([&] { return s.store->count() == 1; }));
    EXPECT_EQ(s.store->all().front().content, QStringLiteral("after the silent owner"));
}

} // namespace
} // namespace pelko
