// The selection shortcut's last way on a real X server: the copy keystroke reaches the fixture
// app, its copy is read, and the clipboard gets back what it held before, an image here. The
// test process runs Qt offscreen, so the scenario runs in a child on the xcb platform, where the
// clipboard Pelko puts back is served.
#include "TextFixture.h"

#include "app/Clipboard/SelectedText.h"
#include "core/prefs/Preferences.h"
#include "core/util/Scheduler.h"
#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeAccessibleText.h"
#include "platform/fake/FakeSecureInput.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/XTestSyntheticKeys.h"
#include "platform/linux/XcbConnection.h"
#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"
#include "support/XServerChild.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The child scenario copies this variable's value into DISPLAY before anything connects to X.
constexpr const char* kCopyChildVariable = "PELKO_COPY_FALLBACK_CHILD";

TEST(CopyFallbackOnX11, TheCopiedSelectionIsReadAndTheImageOnTheClipboardComesBack)
{
    // The child needs xclip to own the clipboard with an image.
    PELKO_REQUIRE(!test::findTool("xclip").isEmpty(), QStringLiteral("xclip is not installed"));
    // The DISABLED_ prefix keeps gtest from running the child scenario in an ordinary run; it runs
    // only in the child started for it.
    test::runOnXServer(QStringLiteral("CopyFallbackOnX11Child.DISABLED_ImageComesBack"), kCopyChildVariable);
}

// A 24×24 red image encoded in memory. The same bytes are later compared with what the clipboard
// serves, so the check is byte for byte.
QByteArray redSquarePng()
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(CopyFallbackOnX11Child, DISABLED_ImageComesBack)
{
    // Must come before fixture.start, which passes this DISPLAY to the fixture app as its -display
    // argument.
    qputenv("DISPLAY", qgetenv(kCopyChildVariable));
    test::TextFixture fixture;
    QString problem;
    ASSERT_TRUE(fixture.start(&problem)) << problem.toStdString();
    ASSERT_TRUE(fixture.set("line", "copy these words"));
    ASSERT_TRUE(fixture.focus("line"));
    // Selects characters 5 to 9 of "copy these words", which is "these".
    ASSERT_TRUE(fixture.select("line", 5, 10));

    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    ASSERT_TRUE(connection);
    LinuxClipboard clipboard(connection, X11SelectionReader{.timeoutMs = 1000});
    test::TempDir dir;
    const QByteArray png = redSquarePng();
    QFile file(dir.file("red.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();
    // Taken before xclip starts, so the wait below sees xclip become the owner.
    const quint64 before = clipboard.changeCount();
    QProcess xclip;
    // -quiet keeps xclip in the foreground owning the clipboard until it is killed at the end.
    xclip.start(test::findTool("xclip"), {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i", file.fileName()});
    ASSERT_TRUE(xclip.waitForStarted());
    // The image must be on the clipboard before the copy keystroke, since what comes back is
    // checked against it.
    ASSERT_TRUE(test::processEventsUntil([&] { return clipboard.changeCount() != before; }));

    Preferences prefs;
    TimerScheduler scheduler;
    FakeAccessibleText access;
    FakeAccessibilitySwitch accessibility;
    FakeSecureInput secure;
    XTestSyntheticKeys keys(connection, Availability::yes());
    // frontApp names the fixture by its pid, primary is null, and keys and secureInput are given.
    // keepClipboard is tied to this same clipboard and scheduler.
    SelectedText reader(SelectedText::Context{
        .prefs = prefs,
        .scheduler = scheduler,
        .frontApp = [&] { return std::optional<FrontApp>(FrontApp{.pid = fixture.pid(), .desktopId = {}, .wmClass = "fixture"}); },
        .ignoredApp = [](const FrontApp&) { return false; },
        .access = access,
        .accessibility = accessibility,
        .primary = nullptr,
        .keys = &keys,
        .secureInput = &secure,
        .clipboard = clipboard,
        .keepClipboard = SelectedText::keepWithSnapshot(clipboard, scheduler)});
    std::optional<QString> text;
    // The read finishes asynchronously, and its callback fills text.
    reader.read([&](const QString& t) { text = t; });
    ASSERT_TRUE(test::processEventsUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, "these");

    std::optional<ClipboardOffer> offer;
    bool read = false;
    // The picker ignores the offered list and always asks for image/png.
    clipboard.readOffer([](const QStringList&) { return QStringList{"image/png"}; },
                        [&](std::optional<ClipboardOffer> o) {
                            offer = std::move(o);
                            read = true;
                        });
    ASSERT_TRUE(test::processEventsUntil([&] { return read; }));
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->data.count("image/png"));
    // Equal bytes show that the red image is back on the clipboard after the fixture's copy.
    EXPECT_EQ(offer->data.at("image/png"), png);
    // xclip with -quiet never exits by itself, so it is killed and reaped here.
    xclip.kill();
    xclip.waitForFinished();
}

} // namespace
} // namespace pelko
