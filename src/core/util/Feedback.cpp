/*
 * Builds the plain-text diagnostics for a problem report and reads the debug log it quotes.
 * diagnostics() assembles fixed lines from DiagnosticFacts, then passes the crash summary and the
 * log through nonEmptyLines and keeps their first and last few lines. readLog() supplies the log
 * text: it reads only the tail of a large file and rejects anything that is not valid UTF-8.
 */
#include "core/util/Feedback.h"

#include <QFile>
#include <QStringConverter>
#include <QStringList>

namespace pelko::Feedback {

namespace {

constexpr int kCrashSummaryLines = 4;
constexpr int kLogLines = 30;
constexpr qint64 kLogTailBytes = 256 * 1024;

// Splits on line feeds and drops a trailing carriage return, so that text with CRLF line ends
// splits cleanly. Lines that are empty or only white space are removed.
QStringList nonEmptyLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

QString granted(bool yes)
{
    return yes ? QStringLiteral("granted") : QStringLiteral("not granted");
}

} // namespace

QString diagnostics(const DiagnosticFacts& facts)
{
    const QString dot = QStringLiteral(" \u00B7 ");
    QStringList lines;
    // An empty build number shows as "?".
    lines << QStringLiteral("Pelko ") + facts.version + QStringLiteral(" (")
                 + (facts.build.isEmpty() ? QStringLiteral("?") : facts.build) + QLatin1Char(')');
    lines << facts.system + dot + facts.model + dot + facts.processor;
    lines << QStringLiteral("Accessibility: ") + granted(facts.accessibility) + dot + QStringLiteral("Screen recording: ")
                 + granted(facts.screenRecording);
    lines << QStringLiteral("Commands: ") + QString::number(facts.commands) + dot + QStringLiteral("Snippets: ")
                 + QString::number(facts.snippets);
    if (facts.crash) {
        lines << QStringLiteral("Last crash: ") + facts.crash->when + dot + QStringLiteral("version ") + facts.crash->version;
        // Keeps at most kCrashSummaryLines non-empty lines; mid() copes with a shorter summary.
        lines << nonEmptyLines(facts.crash->summary).mid(0, kCrashSummaryLines);
    }
    // The blank separator and the heading appear only when the log has at least one non-empty
    // line.
    if (const QStringList log = nonEmptyLines(facts.log); !log.isEmpty()) {
        lines << QString() << QStringLiteral("Recent log:");
        lines << log.mid(std::max<qsizetype>(0, log.size() - kLogLines));
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<QString> readLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the end of a long log is quoted: reading from a line start near it keeps the text whole.
    QByteArray bytes;
    if (file.size() > kLogTailBytes) {
        file.seek(file.size() - kLogTailBytes);
        bytes = file.readAll();
        // The seek may land inside a line or a multi-byte character, so everything up to and
        // including the first line feed is dropped. With no line feed, indexOf gives -1 and
        // nothing is removed.
        bytes.remove(0, bytes.indexOf('\n') + 1);
    } else {
        bytes = file.readAll();
    }
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    // Any invalid UTF-8 makes the whole log count as unreadable rather than partly decoded.
    if (decode.hasError())
        return std::nullopt;
    return text;
}

} // namespace pelko::Feedback
