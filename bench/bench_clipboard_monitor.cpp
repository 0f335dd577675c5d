// The clipboard monitor: recording a copied 3840×2160 PNG (decoding, the thumbnail and both files
// are written off the main thread; the main thread hashes the PNG and inserts the row), and the
// idle tick every 0.3 s. `main_thread_ms` is the CPU time the main thread spent on one capture,
// which must stay under a frame (16 ms); the wall time includes the background work.
#include "app/Clipboard/ClipboardMonitor.h"
#include "BenchMain.h"
#include "core/clipboard/ClipboardImages.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeClipboard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace pelko;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// A screenshot-like picture: gradients, panels and text, as a PNG.
QByteArray screenshotPng()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 3840, 2160);
    gradient.setColorAt(0, QColor(30, 40, 60));
    gradient.setColorAt(1, QColor(200, 180, 150));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 40; ++i) {
        painter.fillRect(QRect(60 + (i % 8) * 470, 80 + (i / 8) * 410, 420, 360), QColor(240, 240, 240 - i * 3));
        painter.drawText(QRect(80 + (i % 8) * 470, 100 + (i / 8) * 410, 380, 320), Qt::TextWordWrap,
                         QStringLiteral("Window %1: the quick brown fox jumps over the lazy dog. ").arg(i).repeated(6));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Monitored {
    QTemporaryDir images;
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    FakeClipboard clipboard;
    Preferences prefs;
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(std::make_shared<Database>(), 1000);
    ClipboardMonitor monitor{ClipboardMonitor::Context{.clipboard = clipboard,
                                                       .prefs = prefs,
                                                       .clock = clock,
                                                       .scheduler = scheduler,
                                                       .imagesFolder = images.path()},
                             store};
    Monitored()
    {
        store->setOnEvict([folder = images.path()](const QStringList& names) { ClipboardImages::remove(folder, names); });
        monitor.start(false);
    }
};

void BM_CaptureOf4kPng(benchmark::State& state)
{
    Monitored m;
    const QByteArray png = screenshotPng();
    double mainMs = 0;
    int captures = 0;
    for (auto _ : state) {
        // A fresh history each time, so that every capture inserts its row.
        m.store->clear(true);
        const ClipboardOffer offer{.targets = {QStringLiteral("image/png")}, .data = {{QStringLiteral("image/png"), png}}};
        bool done = false;
        QEventLoop loop;
        const double before = threadCpuMs();
        m.monitor.capture(offer, std::nullopt, [&] {
            done = true;
            loop.quit();
        });
        // The main thread sleeps in its event loop until the background work hands back.
        if (!done)
            loop.exec();
        mainMs += threadCpuMs() - before;
        ++captures;
    }
    state.counters["main_thread_ms"] = mainMs / captures;
    state.counters["png_mb"] = double(png.size()) / 1e6;
}
BENCHMARK(BM_CaptureOf4kPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdleTick(benchmark::State& state)
{
    Monitored m;
    for (auto _ : state)
        m.scheduler.advance(ClipboardMonitor::kPollInterval);
}
BENCHMARK(BM_IdleTick);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runOffscreenBenchmarks(argc, argv);
}
