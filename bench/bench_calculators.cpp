// The calculators run on every keystroke of the root query, so each entry point is timed over a
// mixed list of typical queries, most of which are not of its kind. The "ns_per_query" counter
// is the figure to watch; the Refuse benchmarks time queries that are no calculation at all.
#include "core/calc/Calculator.h"
#include "core/calc/DateMath.h"
#include "core/calc/DurationParser.h"
#include "core/calc/UnitConverter.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace pelko;

const QStringList& plainQueries()
{
    static const QStringList list{
        "fire", "firefox", "term", "terminal", "settings", "calc", "calendar", "mail", "slack", "code",
        "visual studio code", "downloads", "report.pdf", "notes", "clipboard", "emoji", "lock screen", "sleep",
        "github", "how to cook rice", "weather berlin", "spotify", "music", "screenshot", "kill chrome",
        "wifi", "bluetooth", "volume 50", "s", "sa", "saf", "my project", "todo buy milk", "translate hello",
        "git status", "ssh server", "color picker", "#ff8800", "rgb(255,0,0)", "uuid", "lorem ipsum",
        "password", "avg 1,2,3", "0 */5 * * *", "timer", "what is love", "new year resolutions",
        "when harry met sally", "the date of the party",
    };
    return list;
}

const QStringList& kindQueries()
{
    // Twenty-eight queries in all: 10 arithmetic, 6 units, 4 durations and 8 dates.
    static const QStringList list{
        // arithmetic
        "2+3*4", "12*(3+4)", "sqrt(16)", "what is five plus three", "20% of 50", "split 120 by 4", "2^10",
        "sin 30", "1,234+1", "5!",
        // units
        "5 km to mi", "100 f in c", "3 miles", "5' 11", "how many feet in 3 miles", "2 cups to ml",
        // durations
        "5 min", "1h 30m", "1:30", "timer for 10 minutes",
        // dates
        "in 3 days", "what week is it", "when is christmas", "days until friday", "christmas + 2 weeks",
        "between 2026-01-01 and 2026-03-01", "next friday", "tomorrow",
    };
    return list;
}

// 1,000 queries: about four in five plain, the rest of every kind, with typed prefixes of the
// plain ones as the keystrokes produce them.
const QStringList& mixed()
{
    // Built once. Each pass adds one query until there are 1,000.
    static const QStringList list = [] {
        QStringList out;
        int plain = 0;
        int kind = 0;
        for (int i = 0; out.size() < 1000; ++i) {
            // Every fifth slot (i % 5 == 4) takes the next kind query, cycling through the 28,
            // which gives 200 in all.
            if (i % 5 == 4) {
                out << kindQueries().at(kind++ % kindQueries().size());
            } else {
                const QString q = plainQueries().at(plain++ % plainQueries().size());
                // The prefix length is 1 + i % length. For example, i = 0 gives "f" from "fire", i
                // = 1 gives "fi" from "firefox", i = 2 gives "ter" from "term" and i = 3 gives
                // "term" from "terminal".
                out << q.left(1 + (i % q.size()));
            }
        }
        return out;
    }();
    return list;
}

const QStringList& plainOnly()
{
    // Whole plain queries cycled to 1,000, with no prefixes and no kind queries.
    static const QStringList list = [] {
        QStringList out;
        for (int i = 0; out.size() < 1000; ++i)
            out << plainQueries().at(i % plainQueries().size());
        return out;
    }();
    return list;
}

template <typename F>
void run(benchmark::State& state, const QStringList& queries, F&& f)
{
    // Each iteration runs the whole list once.
    for (auto _ : state) {
        for (const QString& q : queries)
            f(q);
    }
    // A rate counter over queries × iterations, inverted, reports the time per single query rather
    // than per pass.
    state.counters["ns_per_query"] = benchmark::Counter(double(queries.size()) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const DateMath::Calendar& calendar()
{
    // A fixed zone and locale, built once, so date results do not depend on the machine's
    // settings.
    static const DateMath::Calendar c{QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QLocale::English, QLocale::UnitedStates)};
    return c;
}

// A fixed "now" makes relative dates resolve the same way on every run.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0), QTimeZone(QByteArrayLiteral("Europe/Berlin")));

void CalculatorEvaluate(benchmark::State& state)
{
    run(state, mixed(), [](const QString& q) { benchmark::DoNotOptimize(Calculator::evaluate(q)); });
}

void CalculatorEvaluateDegrees(benchmark::State& state)
{
    run(state, mixed(), [](const QString& q) {
        // The degrees evaluation runs only for queries that usesTrig flags; the division-by-zero
        // check runs for every query.
        if (Calculator::usesTrig(q))
            benchmark::DoNotOptimize(Calculator::evaluate(q, true));
        benchmark::DoNotOptimize(Calculator::isDivisionByZero(q));
    });
}

void CalculatorFormat(benchmark::State& state)
{
    // x persists across iterations. Each step multiplies it by 1.37 and adds 0.013, and it
    // restarts at 0.1 once above 1e18, so the formatted values range from small fractions to very
    // large numbers.
    double x = 0.1;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            benchmark::DoNotOptimize(Calculator::format(x, true));
            x = x * 1.37 + 0.013;
            if (x > 1e18)
                x = 0.1;
        }
    }
    // The same per-call counter as run(), with a fixed 1,000 calls per iteration.
    state.counters["ns_per_query"] = benchmark::Counter(1000.0 * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void UnitConvert(benchmark::State& state)
{
    run(state, mixed(), [](const QString& q) { benchmark::DoNotOptimize(UnitConverter::convert(q)); });
}

void DurationSeconds(benchmark::State& state)
{
    run(state, mixed(), [](const QString& q) {
        // Both the strict and the lenient parse run on each query.
        benchmark::DoNotOptimize(DurationParser::strictSeconds(q));
        benchmark::DoNotOptimize(DurationParser::seconds(q));
    });
}

void DateEvaluate(benchmark::State& state)
{
    run(state, mixed(), [](const QString& q) { benchmark::DoNotOptimize(DateMath::evaluate(q, kNow, calendar())); });
}

void DateParse(benchmark::State& state)
{
    run(state, mixed(), [](const QString& q) { benchmark::DoNotOptimize(DateMath::parseDate(q, kNow, calendar().zone)); });
}

void RefuseCalculator(benchmark::State& state)
{
    // The Refuse benchmarks use plainOnly(), so every query should be turned down.
    run(state, plainOnly(), [](const QString& q) { benchmark::DoNotOptimize(Calculator::evaluate(q)); });
}

void RefuseUnits(benchmark::State& state)
{
    run(state, plainOnly(), [](const QString& q) { benchmark::DoNotOptimize(UnitConverter::convert(q)); });
}

void RefuseDates(benchmark::State& state)
{
    run(state, plainOnly(), [](const QString& q) { benchmark::DoNotOptimize(DateMath::evaluate(q, kNow, calendar())); });
}

void RefuseDurations(benchmark::State& state)
{
    run(state, plainOnly(), [](const QString& q) { benchmark::DoNotOptimize(DurationParser::strictSeconds(q)); });
}

BENCHMARK(CalculatorEvaluate);
BENCHMARK(CalculatorEvaluateDegrees);
BENCHMARK(CalculatorFormat);
BENCHMARK(UnitConvert);
BENCHMARK(DurationSeconds);
BENCHMARK(DateEvaluate);
BENCHMARK(DateParse);
BENCHMARK(RefuseCalculator);
BENCHMARK(RefuseUnits);
BENCHMARK(RefuseDates);
BENCHMARK(RefuseDurations);

} // namespace

// No Qt application object is created; the calculators are called directly.
BENCHMARK_MAIN();
