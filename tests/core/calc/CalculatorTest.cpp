/*
 * Checks Calculator's static functions against tables of inputs and expected outputs, where an
 * empty optional means the text must be refused. Evaluation is tested for plain arithmetic,
 * English phrasing, refusal of infinite or undefined results, degree mode chosen per call across
 * two threads, and a time bound on very long or deeply nested input. The last test builds random
 * expressions in two spellings, evaluates one here and the other in a python3 child process, and
 * compares the numbers row by row.
 */
#include "core/calc/Calculator.h"

#include "support/Requirements.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace pelko {

namespace {

// Turns an optional result into text for failure messages, "none" when empty, so a wrongly refused
// or wrongly accepted row prints readably.
std::string show(const std::optional<double>& v)
{
    return v ? std::to_string(*v) : std::string("none");
}

} // namespace

// Each row pairs a text with the number evaluate must return, or with nullopt when it must refuse
// it. The rows fix precedence, right-associative power (2^3^2 is 2^9 = 512), unary minus binding
// looser than ^ ("-2^2" is -4), implicit multiplication, separators, constants, functions without
// parentheses, factorial limits, percent and English phrasing.
TEST(Calculator, EvaluatesArithmeticAndRefusesWhatIsNot)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Euler's number written out, so the expected values for "2e" and "pi e" read as plain
    // products.
    const double e = 2.718281828459045;
    // A text with nothing to compute, such as "5", "pi" or "1,5", is refused, while "-5" and "(5)"
    // are accepted. Without the degrees flag "sin(90)" is in radians, and non-finite results such
    // as "1/0", "10^400" or "171!" (beyond a double's range) are refused rather than returned.
    const Case cases[] = {
        {"2+3*4", 14}, {"(2+3)*4", 20}, {"2^3^2", 512}, {"-2^2", -4}, {"2^-1", 0.5}, {"10 mod 3", 1},
        {"-7 mod 3", -1}, {"7/2", 3.5}, {"2**3", 8}, {"6×7", 42}, {"8÷2", 4}, {"5−3", 2},
        {"(1+2)(3+4)", 21}, {"(2)3", 6}, {"2(3+4)", 14},
        {"1,234+1", 1235}, {"1_000*2", 2000}, {".5+.5", 1}, {"1.2.3", std::nullopt},
        // The shared comma rule: a comma not followed by exactly three digits is a decimal mark.
        {"1,5+1", 2.5}, {"1,23*2", 2.46}, {"12,345,678+0", 12345678}, {"1,5", std::nullopt},
        {"5", std::nullopt}, {"pi", std::nullopt}, {"2 3", std::nullopt}, {"2 x 3", std::nullopt}, {"", std::nullopt},
        {"-5", -5}, {"(5)", 5}, {"2 pi", 6.283185307179586}, {"2e", 2 * e}, {"pi e", 3.141592653589793 * e},
        {"1e5", std::nullopt},
        {"sqrt(16)", 4}, {"sqrt 16 + 9", 13}, {"2 sqrt(9)", 6}, {"2 sqrt 9", 6}, {"abs(-3)", 3}, {"round(2.5)", 3},
        {"round(-2.5)", -3}, {"log(1000)", 3}, {"ln e", 1}, {"log2 8", 3}, {"sqrt16", std::nullopt},
        {"sqrt 2^2", std::pow(std::sqrt(2.0), 2)}, {"cbrt 27", 3}, {"floor(-1.5)", -2}, {"ceil 1.2", 2},
        {"sin(90)", 0.8939966636005579},
        {"5!", 120}, {"0!", 1}, {"5 factorial", 120}, {"171!", std::nullopt}, {"171 factorial", std::nullopt},
        {"5.5!", std::nullopt},
        {"1/0", std::nullopt}, {"0/0", std::nullopt}, {"sqrt(-1)", std::nullopt}, {"log(0)", std::nullopt},
        {"10^400", std::nullopt}, {"170!*171", std::nullopt},
        {"50%", 0.5}, {"200*10%", 20}, {"50%%", 0.005}, {"(1+2", std::nullopt}, {"1+2)", std::nullopt},
        {"()", std::nullopt}, {"5+", std::nullopt}, {"5+)", std::nullopt}, {"mod 3", std::nullopt},
        {"-", std::nullopt}, {"2 ^", std::nullopt}, {"sqrt", std::nullopt}, {"1 + ٣", std::nullopt},
        {"what is five plus three?", 8}, {"What is 2+2 = ?", 4}, {"twenty three times two", 46},
        {"20% of 50", 10}, {"10 percent of 200", 20}, {"15% off 80", 68}, {"18% tip on 50", 9},
        {"tip 18% on 50", 9}, {"split 120 by 4", 30}, {"split 100 between 4 people with 15% tip", 28.75},
        {"split 100 between 4 plus 15% tip", 28.75}, {"200 plus 10%", 220}, {"200 + 10%", 220},
        {"minus 5 times 3", -15}, {"negative 5 plus 3", -2}, {"5 squared", 25}, {"2 cubed", 8},
        {"square root of 16", 4}, {"calculate 2 to the power of 10", 1024}, {"10 modulo 3", 1},
        {"one hundred and five divided by five", 21},
    };
    // The presence check is a fatal ASSERT, so a row with the wrong presence stops the test before
    // either optional is dereferenced below.
    for (const Case& c : cases) {
        const auto v = Calculator::evaluate(QString::fromUtf8(c.text));
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text << " gave " << show(v);
        if (v) {
            // Relative tolerance plus an absolute floor: for 14 the bound is 14e-12 + 1e-12, and
            // for an expected 0 it stays at 1e-12 instead of collapsing to zero.
            EXPECT_NEAR(*v, *c.value, std::fabs(*c.value) * 1e-12 + 1e-12) << c.text;
        }
    }
    // 170! is the largest factorial a double can hold, so it must still evaluate to a finite
    // value; together with the refused 171! this pins the boundary from both sides.
    const auto f170 = Calculator::evaluate(QStringLiteral("170!"));
    ASSERT_TRUE(f170);
    EXPECT_TRUE(std::isfinite(*f170));
}

// evaluate's second argument selects degrees for that call only. Leaving it out means radians,
// which is why sin(90) here equals the radian value from the table test.
TEST(Calculator, DegreesArePerCallAndDoNotLeakAcrossThreads)
{
    EXPECT_EQ(Calculator::evaluate(QStringLiteral("sin(90)"), true), 1.0);
    // Exact equality on purpose: the degree conversion leaves sin 30 at the double just below 0.5,
    // and format's ten-digit rounding turns it back into "0.5".
    EXPECT_EQ(Calculator::evaluate(QStringLiteral("sin 30"), true), 0.49999999999999994);
    EXPECT_EQ(Calculator::format(*Calculator::evaluate(QStringLiteral("sin 30"), true), true), "0.5");
    EXPECT_EQ(Calculator::evaluate(QStringLiteral("sin(90)")), 0.8939966636005579);

    // One thread in degrees, one in radians, at the same time: neither sees the other's unit.
    bool radiansStayed = true;
    bool degreesStayed = true;
    std::thread degrees([&] {
        for (int k = 0; k < 2000; ++k)
            degreesStayed = degreesStayed && Calculator::evaluate(QStringLiteral("cos(0)+sin(90)"), true) == 2.0;
    });
    for (int k = 0; k < 2000; ++k)
        radiansStayed = radiansStayed && Calculator::evaluate(QStringLiteral("sin(90)"), false) == 0.8939966636005579;
    // The join comes before degreesStayed is read, because only the worker thread writes it.
    degrees.join();
    EXPECT_TRUE(radiansStayed);
    EXPECT_TRUE(degreesStayed);

    struct Case {
        const char* text;
        bool trig;
    };
    // A trig name counts in either case and when followed by a space or a parenthesis, but not
    // when fused to a number ("sin30") or when it is part of a longer word ("cosine").
    for (const Case& c : {Case{"Sin 30", true}, Case{"cos(0)", true}, Case{"sin30", false}, Case{"cosine", false}})
        EXPECT_EQ(Calculator::usesTrig(QString::fromUtf8(c.text)), c.trig) << c.text;
}

// A literal zero divisor may have repeated zeros or a zero fraction and surrounding spaces. A
// leading-zero number such as "05", a comma fraction, a non-numeric operand on either side, or no
// division at all does not count.
TEST(Calculator, RecognisesDivisionByALiteralZero)
{
    struct Case {
        const char* text;
        bool byZero;
    };
    const Case cases[] = {
        {"1/0", true}, {"1/ 0", true}, {"1/00", true}, {"1/0.00", true}, {"5 / 0.0", true},
        {"what is 7 / 0?", true}, {"1/0.5", false}, {"1/05", false}, {"1/x0", false}, {"x/0", false},
        {"1/0,5", false}, {"2*3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculator::isDivisionByZero(QString::fromUtf8(c.text)), c.byZero) << c.text;
}

// Fixed notation rounds to ten decimal places, which also hides the binary error in 0.1 + 0.2.
// Magnitudes from 1e15 upward, and non-zero ones below 1e-10, switch to an E form whose mantissa
// keeps seven significant digits, as the last row shows.
TEST(Calculator, FormatsWithTenDigitsAndScientificAtTheEnds)
{
    struct Case {
        double value;
        bool grouping;
        const char* text;
    };
    const Case cases[] = {
        {4, true, "4"}, {0.1 + 0.2, true, "0.3"}, {2.0 / 3.0, true, "0.6666666667"},
        {1234567.5, true, "1,234,567.5"}, {1234567.5, false, "1234567.5"},
        {999999999999999, true, "999,999,999,999,999"}, {1e15, true, "1E15"}, {-2.5e20, false, "-2.5E20"},
        {-0.25, true, "-0.25"}, {0, true, "0"}, {1e-10, true, "0.0000000001"},
        // Below 1e-10 a non-zero result would show as 0; it is written in scientific notation.
        {4e-11, true, "4E-11"}, {-1.23456789e-20, true, "-1.234568E-20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculator::format(c.value, c.grouping), QString::fromUtf8(c.text)) << c.value;
}

// normalize strips lead-ins such as "what is" and "calc", a trailing "=" or "?", and surrounding
// whitespace. It turns number words into digits and percent phrases into explicit arithmetic: "15%
// off 80" becomes (80) * (1 - 15 / 100), which evaluates to 68. A lead-in with nothing after it is
// kept unchanged.
TEST(Calculator, NormalizesPhrasesAndNumberWords)
{
    struct Case {
        const char* text;
        const char* normalized;
    };
    const Case cases[] = {
        {"What is five plus three?", "5 + 3"}, {"calculate 2 to the power of 10", "2 ^ 10"},
        {"2 to the power 3", "2 ^ 3"}, {"square root of 16", "sqrt 16"}, {"5 squared", "5 ^ 2"},
        {"10 modulo 3", "10 mod 3"}, {"minus 5 times 3", "-5 * 3"}, {"negative 5 plus 3", "-5 + 3"},
        {"10 minus 3", "10 - 3"}, {"20% of 50", "(50) * 20 / 100"}, {"10 percent of 200", "(200) * 10 / 100"},
        {"15% off 80", "(80) * (1 - 15 / 100)"}, {"18% tip on 50", "(50) * 18 / 100"},
        {"tip 18% on 50", "(50) * 18 / 100"}, {"split 120 by 4", "(120 ) / 4"},
        {"split 100 between 4 people with 15% tip", "(100 * (1 + 15 / 100)) / 4"},
        {"200 plus 10%", "(200) * (1 + 10 / 100)"}, {"200 + 10%", "(200) * (1 + 10 / 100)"},
        {"what is 5", "5"}, {"what is", "what is"}, {"= ?", ""}, {"  Calc 7 * 6 =\t", "7 * 6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculator::normalize(QString::fromUtf8(c.text)), QString::fromUtf8(c.normalized)) << c.text;

    // Adjacent number words add up: "three twenty" gives 23 and "two and three" gives 5. A scale
    // word with no number before it, as in "hundred" or "a hundred", is left as is. Runs of
    // whitespace collapse to single spaces.
    const Case words[] = {
        {"twenty three", "23"}, {"one hundred and five", "105"}, {"two thousand five hundred", "2500"},
        {"two million three hundred thousand", "2300000"}, {"three twenty", "23"}, {"two and three", "5"},
        {"one million", "1000000"}, {"hundred", "hundred"}, {"a hundred", "a hundred"},
        {"five and a half", "5 a half"}, {"nine billion", "9000000000"}, {"x  and   y", "x and y"},
    };
    for (const Case& c : words)
        EXPECT_EQ(Calculator::wordsToDigits(QString::fromUtf8(c.text)), QString::fromUtf8(c.normalized)) << c.text;
}

// Each input aims at a path that could grow without limit: thousands of nested parentheses, a
// chain of prefix functions, 50000 additions, long runs of unknown words or phrase text, and a
// 100000-digit number. Only the final wall-clock bound checks time.
TEST(Calculator, HostileInputReturnsPromptly)
{
    const auto start = std::chrono::steady_clock::now();
    // Balanced deep nesting must still evaluate, here to 1+2 = 3, while the unbalanced version
    // below is refused.
    const QString deep = QString(10000, u'(') + QStringLiteral("1+2") + QString(10000, u')');
    EXPECT_EQ(Calculator::evaluate(deep), 3.0);
    EXPECT_FALSE(Calculator::evaluate(QString(10000, u'(') + QStringLiteral("1")));
    EXPECT_FALSE(Calculator::evaluate(QStringLiteral("sqrt ").repeated(10000) + QStringLiteral("16 +")));
    // Fifty thousand "1+" pieces and a final "1" add up to 50001 ones.
    EXPECT_EQ(Calculator::evaluate(QStringLiteral("1+").repeated(50000) + QStringLiteral("1")), 50001.0);
    EXPECT_FALSE(Calculator::evaluate(QStringLiteral("a ").repeated(50000)));
    EXPECT_FALSE(Calculator::evaluate(QStringLiteral("1 plus ").repeated(15000) + QStringLiteral("%")));
    EXPECT_FALSE(Calculator::evaluate(QString(100000, u'9') + QStringLiteral("+1"))); // overflows a double
    // A text holding the "1/0" piece 25000 times, but ending in a stray word, must not be reported
    // as a division by zero.
    EXPECT_FALSE(Calculator::isDivisionByZero(QStringLiteral("1/0 ").repeated(25000) + QStringLiteral("x")));
    // Far above the milliseconds this takes, even on a busy machine: it catches a blow-up that
    // would hang the palette, not a slowdown (the benchmarks watch speed).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// Random expressions over the operators both sides share, computed here and by Python.
TEST(Calculator, AgreesWithAnIndependentEvaluator)
{
    // The system's interpreter first: version-manager shims in PATH take seconds to start.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    // Falls back to any python3 on the search path when /usr/bin has none.
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    PELKO_REQUIRE(!python.isEmpty(), QStringLiteral("python3 is not installed"));
    // A fixed seed makes the 400 expressions the same on every run, so a mismatch can be
    // reproduced.
    QRandomGenerator random(20261215);
    QStringList ours;
    QStringList theirs;
    // Each expression has 2 to 6 numbers (bounded(5) gives 0 to 4) joined by random operators. `a`
    // uses ^ and `b` uses Python's **, with every number wrapped in F so Python's arithmetic goes
    // through the class in the script below.
    for (int k = 0; k < 400; ++k) {
        QString a;
        QString b;
        const int terms = 2 + random.bounded(5);
        int open = 0;
        for (int t = 0; t < terms; ++t) {
            if (t > 0) {
                static const char* const ops[][2] = {{"+", "+"}, {"-", "-"}, {"*", "*"}, {"/", "/"}, {"^", "**"}};
                const auto& op = ops[random.bounded(5)];
                a += QLatin1String(op[0]);
                b += QLatin1String(op[1]);
            }
            // One number in four gets an opening parenthesis, and `open` counts how many are still
            // unclosed so they can be closed later or at the end.
            if (random.bounded(4) == 0) {
                a += u'(';
                b += u'(';
                ++open;
            }
            // The whole part runs from 1 to 49, and one number in three gets a fractional part of
            // 0 to 99, giving text such as "12.7" or "3.45".
            const QString number = QString::number(random.bounded(1, 50)) +
                                   (random.bounded(3) == 0 ? QStringLiteral(".") + QString::number(random.bounded(100)) : QString());
            a += number;
            b += QStringLiteral("F(") + number + u')';
            if (open > 0 && random.bounded(3) == 0) {
                a += u')';
                b += u')';
                --open;
            }
        }
        // Closes whatever is still open, so both spellings are balanced and identical in
        // structure.
        a += QString(open, u')');
        b += QString(open, u')');
        ours << a;
        theirs << b;
    }
    QProcess process;
    // Python's floats raise where IEEE arithmetic gives an infinity or a NaN; F restores the
    // IEEE results so that both sides compute the same thing.
    const QString script = QStringLiteral(
        "import sys, math\n"
        "class F(float):\n"
        "    def __add__(a, b): return F(float(a) + float(b))\n"
        "    def __sub__(a, b): return F(float(a) - float(b))\n"
        "    def __mul__(a, b): return F(float(a) * float(b))\n"
        "    def __truediv__(a, b):\n"
        "        if float(b) == 0: return F(math.nan if float(a) == 0 or math.isnan(a) else math.copysign(math.inf, a) * math.copysign(1, b))\n"
        "        return F(float(a) / float(b))\n"
        "    def __pow__(a, b):\n"
        "        try: v = float(a) ** float(b)\n"
        "        except OverflowError: return F(math.inf)\n"
        "        except ZeroDivisionError: return F(math.inf)\n"
        "        return F(v) if isinstance(v, float) else F(math.nan)\n"
        "for line in sys.stdin:\n"
        "    try: print(repr(float(eval(line))))\n"
        "    except Exception: print('nan')\n");
    // The script reads one expression per stdin line and prints one line per expression, with
    // "nan" on any exception, so answers line up with `ours` by index.
    process.start(python, {QStringLiteral("-c"), script});
    ASSERT_TRUE(process.waitForStarted());
    // Closing the write channel ends stdin, so the script's loop finishes and the process can exit
    // within the 30-second wait.
    process.write(theirs.join(u'\n').toUtf8() + "\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    // SkipEmptyParts drops the empty piece after the final newline, so the counts can be compared.
    const QStringList answers = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(answers.size(), ours.size());
    int compared = 0;
    for (qsizetype k = 0; k < ours.size(); ++k) {
        const auto v = Calculator::evaluate(ours[k]);
        bool ok = false;
        const double expected = answers[k].toDouble(&ok);
        ASSERT_TRUE(ok) << answers[k].toStdString();
        // Where Python's result is infinite or NaN, evaluate must refuse the expression, in line
        // with the refusal rows in the table test.
        if (!std::isfinite(expected)) {
            EXPECT_FALSE(v) << ours[k].toStdString() << " gave " << show(v);
            continue;
        }
        ASSERT_TRUE(v) << ours[k].toStdString();
        // The tolerance has the same relative-plus-absolute form as the table test, but at 1e-9.
        EXPECT_NEAR(*v, expected, std::fabs(expected) * 1e-9 + 1e-9) << ours[k].toStdString();
        ++compared;
    }
    // More than half the rows must be real numeric comparisons, so a generator producing mostly
    // overflows or zero divisors could not pass through refusals alone.
    EXPECT_GT(compared, ours.size() / 2);
}

} // namespace pelko
