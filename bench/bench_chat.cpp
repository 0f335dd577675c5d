// A streaming reply grows in its chat bubble. Each element of a reply is the whole reply so far,
// so one step hands the bubble a text 1 KiB longer than the last, after a step of growth, and lays
// it out at the palette's width. Measured per step at 1, 25, 50 and 100 KiB: for an answer of
// paragraphs (the usual shape of a reply) and for one long paragraph without a line break (the
// worst case: only its settled lines, cut off into blocks of their own, escape the new layout).
#include "BenchMain.h"

#include "app/Assistant/ChatBubble.h"

#include <QLayout>

#include <benchmark/benchmark.h>

namespace pelko {
namespace {

constexpr int kKiB = 1024;
constexpr int kBubbleWidth = 600;

QString replyText(int size, bool paragraphs)
{
    static const QString sentence = QStringLiteral(
        "The assistant explains the error step by step, naming the file, the line and the cause, then suggests a fix. ");
    QString text;
    text.reserve(size + sentence.size());
    int sentences = 0;
    while (text.size() < size) {
        text += sentence;
        if (paragraphs && ++sentences % 4 == 0)
            text += QStringLiteral("\n\n");
    }
    text.truncate(size);
    return text;
}

void growStep(benchmark::State& state, bool paragraphs)
{
    const int kib = int(state.range(0));
    const QString full = replyText(kib * kKiB, paragraphs);
    const QString before = full.left((kib - 1) * kKiB);
    const QString earlier = full.left(std::max(0, kib - 2) * kKiB);
    ChatBubble bubble(ChatBubble::Role::assistant, ChatBubble::Actions{});
    bubble.setSender(QStringLiteral("Local model"));
    bubble.resize(kBubbleWidth, 100);
    bubble.show();
    for (auto _ : state) {
        // The bubble as a stream leaves it: grown to `before` step by step, not given it whole.
        state.PauseTiming();
        bubble.setContent(earlier, true);
        bubble.layout()->activate();
        bubble.setContent(before, true);
        bubble.layout()->activate();
        state.ResumeTiming();
        bubble.setContent(full, true);
        bubble.layout()->activate();
        benchmark::DoNotOptimize(bubble.body()->height());
    }
    state.counters["height"] = bubble.body()->height();
}

void BM_ReplyGrowsByOneKiB(benchmark::State& state)
{
    growStep(state, true);
}
BENCHMARK(BM_ReplyGrowsByOneKiB)->Arg(1)->Arg(25)->Arg(50)->Arg(100)->MinTime(0.1)->Unit(benchmark::kMillisecond);

void BM_ReplyGrowsByOneKiBOneParagraph(benchmark::State& state)
{
    growStep(state, false);
}
BENCHMARK(BM_ReplyGrowsByOneKiBOneParagraph)->Arg(1)->Arg(25)->Arg(50)->Arg(100)->MinTime(0.1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    return pelko::bench::runOffscreenBenchmarks(argc, argv);
}
