/*
 * Tests Feedback::diagnostics, which turns DiagnosticFacts into a text, and Feedback::readLog,
 * which supplies the log part of it. Each table case starts from one fixed set of facts, changes a
 * single field, and compares the result line by line, empty lines included. readLog is checked on
 * a plain file, on bytes that are not valid UTF-8, on a missing file, and on a long file of which
 * only the end comes back.
 */
#include "core/util/Feedback.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {
namespace {

Feedback::DiagnosticFacts diagnosticFactsOfAThinkPad()
{
    return Feedback::DiagnosticFacts{.version = "1.4", .build = "812", .system = "Debian GNU/Linux 12 (bookworm)",
                                     .model = "ThinkPad X1", .processor = "Intel(R) Core(TM) i7", .accessibility = true,
                                     .screenRecording = false, .commands = 3, .snippets = 0, .crash = std::nullopt, .log = {}};
}

QString numberedLogLines(int count, const char* gap = "")
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("line %1").arg(i) << QString::fromLatin1(gap);
    return lines.join('\n');
}

// Gives the numbered lines from `from` to `to`, inclusive and without gaps, as the expected
// quotation.
QStringList numberedLogLineList(int from, int to)
{
    QStringList lines;
    for (int i = from; i <= to; ++i)
        lines << QString("line %1").arg(i);
    return lines;
}

TEST(Feedback, DiagnosticsQuoteTheFactsTheNewestCrashAndTheEndOfTheLog)
{
    // Every diagnostics text starts with these four lines, and the two boolean facts read as
    // "granted" or "not granted".
    const QStringList head = {"Pelko 1.4 (812)", "Debian GNU/Linux 12 (bookworm) · ThinkPad X1 · Intel(R) Core(TM) i7",
                              "Accessibility: granted · Screen recording: not granted", "Commands: 3 · Snippets: 0"};
    struct Case {
        const char* what;
        std::function<void(Feedback::DiagnosticFacts&)> change;
        QStringList lines;
    };
    const Case cases[] = {
        {"no crash and no log: four lines", [](Feedback::DiagnosticFacts&) {}, head},
        {"no build number", [](Feedback::DiagnosticFacts& f) { f.build.clear(); },
         QStringList{"Pelko 1.4 (?)"} + head.mid(1)},
        {"a log of 100 lines gives its last 30", [](Feedback::DiagnosticFacts& f) { f.log = numberedLogLines(100); },
         head + QStringList{"", "Recent log:"} + numberedLogLineList(71, 100)},
        {"a log of 10 lines gives all, without its empty lines",
         [](Feedback::DiagnosticFacts& f) { f.log = numberedLogLines(10, "  ") + "\r\n\n"; },
         head + QStringList{"", "Recent log:"} + numberedLogLineList(1, 10)},
        {"a log of only empty lines gives nothing", [](Feedback::DiagnosticFacts& f) { f.log = "\n \n\t\n"; }, head},
        {"a crash gives its first four summary lines",
         [](Feedback::DiagnosticFacts& f) {
             // The summary has an empty line after "one", and the text quotes "one" to "four". So
             // empty summary lines do not count toward the four, and the crash block comes before
             // the log block.
             f.crash = Feedback::DiagnosticFacts::Crash{"16/12/2026, 14:02", "1.3", "one\n\ntwo\nthree\nfour\nfive\nsix"};
             f.log = "after\n";
         },
         head + QStringList{"Last crash: 16/12/2026, 14:02 · version 1.3", "one", "two", "three", "four", "", "Recent log:", "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Feedback::DiagnosticFacts facts = diagnosticFactsOfAThinkPad();
        c.change(facts);
        const QString text = Feedback::diagnostics(facts);
        // Comparing the split lines keeps the empty separator line before "Recent log:" in the
        // check.
        EXPECT_EQ(text.split('\n'), c.lines);
        EXPECT_FALSE(text.endsWith('\n'));
    }
}

// The log is quoted only when it reads as UTF-8; a long one is read from near its end.
TEST(Feedback, ReadsTheLogOnlyWhenItIsWholeText)
{
    test::TempDir dir;
    test::writeFile(dir.file("plain.log"), "one\ntwo\n");
    // The bytes 0xff and 0xfe never occur in UTF-8, so the whole file is refused rather than
    // quoted in part.
    test::writeFile(dir.file("broken.log"), QByteArray("one\n\xff\xfe two\n"));
    QByteArray longLog;
    for (int i = 0; i < 40000; ++i)
        longLog += "2026-12-16 10:00:00 +0000 a line of the timer store, number " + QByteArray::number(i) + "\n";
    test::writeFile(dir.file("long.log"), longLog);
    struct Case {
        const char* file;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"plain.log", QString("one\ntwo\n")},
        {"broken.log", std::nullopt},
        {"missing.log", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Feedback::readLog(dir.file(c.file)), c.text) << c.file;

    const std::optional<QString> tail = Feedback::readLog(dir.file("long.log"));
    ASSERT_TRUE(tail.has_value());
    // The tail begins with a date, so a read that starts in the middle of a line must be trimmed
    // to the next line start.
    EXPECT_TRUE(tail->startsWith("2026-12-16")) << "starts mid-line";
    EXPECT_TRUE(tail->endsWith("number 39999\n"));
    // A tail shorter than the file shows that only the end was read.
    EXPECT_LT(tail->size(), longLog.size());
}

} // namespace
} // namespace pelko
