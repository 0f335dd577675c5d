// The HTTP status lookup and the regular-expression tester.

#include "core/calc/DevTools.h"

#include "core/text/SpaceTrim.h"
#include "core/i18n/Localization.h"

#include <QRegularExpression>

namespace pelko::DevTools {

namespace {

// PCRE2 cannot be interrupted once a match runs, so every tested pattern carries its own bound:
// after this many backtracking steps (or this nesting depth) the engine gives up with an error
// instead of keeping the palette busy. A pattern can lower these limits but never raise them
// above PCRE2's built-in defaults.
constexpr QLatin1StringView kMatchLimits{"(*LIMIT_MATCH=1000000)(*LIMIT_DEPTH=100000)"};
// At most this many match rows are built. The total in their subtitles still counts every match.
constexpr int kShownMatches = 8;

} // namespace

const std::map<int, std::pair<QString, QString>>& httpStatuses()
{
    // Built once on first call. An empty explanation makes httpStatus fall back to the subtitle
    // "HTTP status".
    static const std::map<int, std::pair<QString, QString>> table{
        {100, {QStringLiteral("Continue"), QStringLiteral("The server got the headers; send the body.")}},
        {101, {QStringLiteral("Switching Protocols"), QStringLiteral("Upgrading, for example to WebSocket.")}},
        {200, {QStringLiteral("OK"), QStringLiteral("Success.")}},
        {201, {QStringLiteral("Created"), QStringLiteral("A new resource exists; see Location.")}},
        {202, {QStringLiteral("Accepted"), QStringLiteral("Queued for processing.")}},
        {204, {QStringLiteral("No Content"), QStringLiteral("Success with an empty body.")}},
        {206, {QStringLiteral("Partial Content"), QStringLiteral("A range of the resource.")}},
        {301, {QStringLiteral("Moved Permanently"), QStringLiteral("Use the new URL from now on.")}},
        {302, {QStringLiteral("Found"), QStringLiteral("Temporary redirect; keep the old URL.")}},
        {303, {QStringLiteral("See Other"), QStringLiteral("GET the URL in Location.")}},
        {304, {QStringLiteral("Not Modified"), QStringLiteral("The cached copy is still good.")}},
        {307, {QStringLiteral("Temporary Redirect"), QStringLiteral("Redirect, same method.")}},
        {308, {QStringLiteral("Permanent Redirect"), QStringLiteral("Permanent, same method.")}},
        {400, {QStringLiteral("Bad Request"), QStringLiteral("The request is malformed.")}},
        {401, {QStringLiteral("Unauthorized"), QStringLiteral("Authenticate first.")}},
        {402, {QStringLiteral("Payment Required"), QStringLiteral("Reserved; used by some APIs for quota.")}},
        {403, {QStringLiteral("Forbidden"), QStringLiteral("Authenticated, but not allowed.")}},
        {404, {QStringLiteral("Not Found"), QStringLiteral("No such resource.")}},
        {405, {QStringLiteral("Method Not Allowed"), QStringLiteral("Wrong HTTP method for this URL.")}},
        {406, {QStringLiteral("Not Acceptable"), QStringLiteral("Nothing matches the Accept header.")}},
        {408, {QStringLiteral("Request Timeout"), QStringLiteral("The client took too long.")}},
        {409, {QStringLiteral("Conflict"), QStringLiteral("The request clashes with current state.")}},
        {410, {QStringLiteral("Gone"), QStringLiteral("Deleted, and not coming back.")}},
        {411, {QStringLiteral("Length Required"), QStringLiteral("Content-Length is missing.")}},
        {412, {QStringLiteral("Precondition Failed"), QStringLiteral("An If-* header did not match.")}},
        {413, {QStringLiteral("Content Too Large"), QStringLiteral("The body is bigger than the server accepts.")}},
        {414, {QStringLiteral("URI Too Long"), QString()}},
        {415, {QStringLiteral("Unsupported Media Type"), QStringLiteral("The server cannot read this Content-Type.")}},
        {416, {QStringLiteral("Range Not Satisfiable"), QString()}},
        {418, {QStringLiteral("I'm a teapot"), QStringLiteral("RFC 2324. The server refuses to brew coffee.")}},
        {422, {QStringLiteral("Unprocessable Content"), QStringLiteral("Well-formed but semantically wrong.")}},
        {425, {QStringLiteral("Too Early"), QString()}},
        {426, {QStringLiteral("Upgrade Required"), QString()}},
        {428, {QStringLiteral("Precondition Required"), QString()}},
        {429, {QStringLiteral("Too Many Requests"), QStringLiteral("Rate limited; see Retry-After.")}},
        {431, {QStringLiteral("Request Header Fields Too Large"), QString()}},
        {451, {QStringLiteral("Unavailable For Legal Reasons"), QString()}},
        {500, {QStringLiteral("Internal Server Error"), QStringLiteral("The server broke.")}},
        {501, {QStringLiteral("Not Implemented"), QStringLiteral("The server does not support this method.")}},
        {502, {QStringLiteral("Bad Gateway"), QStringLiteral("An upstream server answered badly.")}},
        {503, {QStringLiteral("Service Unavailable"), QStringLiteral("Overloaded or down for maintenance.")}},
        {504, {QStringLiteral("Gateway Timeout"), QStringLiteral("An upstream server did not answer in time.")}},
        {505, {QStringLiteral("HTTP Version Not Supported"), QString()}},
        {507, {QStringLiteral("Insufficient Storage"), QString()}},
        {511, {QStringLiteral("Network Authentication Required"), QStringLiteral("A captive portal wants a login.")}},
    };
    return table;
}

std::optional<Results> httpStatus(const QString& text)
{
    // Applied to lower-cased text. It accepts "http 404", "http status 404", "status 404", "status
    // code 404", "404 status" and "404 http status". Anything else around the three digits
    // declines.
    static const QRegularExpression shape(
        QStringLiteral("^(?:http\\s+(?:status\\s+)?|status\\s+(?:code\\s+)?)(\\d{3})$|^(\\d{3})\\s+(?:http\\s+)?status$"));
    const auto m = shape.match(text.toLower());
    if (!m.hasMatch())
        return std::nullopt;
    // Only one alternative of the pattern takes part. The other group's start is -1.
    const QString digits = m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2);
    const int code = digits.toInt();
    const auto& table = httpStatuses();
    if (auto it = table.find(code); it != table.end()) {
        const QString title = digits + QLatin1Char(' ') + it->second.first;
        // The row's title, e.g. "404 Not Found", is also the text that is copied.
        return Results{{title, it->second.second.isEmpty() ? QStringLiteral("HTTP status") : it->second.second, title}};
    }
    // Codes missing from the table are named by their hundred: 299 gives "Success · not a standard
    // status code". 000 and 600–999 decline, so index 0 is never read.
    static const char* const classes[] = {nullptr, "Informational", "Success", "Redirection", "Client error", "Server error"};
    const int hundred = code / 100;
    if (hundred < 1 || hundred > 5)
        return std::nullopt;
    return Results{{digits, QLatin1String(classes[hundred]) + QStringLiteral(" · not a standard status code"), digits}};
}

QString patternTooSlowTitle()
{
    // The English title doubles as the lookup key for the interface language.
    return Localization::string(QStringLiteral("Pattern too slow"));
}

std::optional<Results> regex(const QString& text)
{
    const QString lower = text.toLower();
    QString rest;
    // Matched case-insensitively, but the rest is cut from the original text, so the pattern keeps
    // its case.
    if (lower.startsWith(QLatin1String("regex ")))
        rest = text.mid(6);
    else if (lower.startsWith(QLatin1String("re ")))
        rest = text.mid(3);
    else
        return std::nullopt;

    // The spaced separator is tried first, so the spaces around it belong to neither side. "a::b
    // :: x" splits into pattern "a::b" and sample "x". Without it, the first bare "::" is used.
    qsizetype at = rest.indexOf(QLatin1String(" :: "));
    qsizetype separator = 4;
    if (at < 0) {
        at = rest.indexOf(QLatin1String("::"));
        separator = 2;
    }
    if (at < 0)
        return Results{{QStringLiteral("Add :: and the text to test"), QStringLiteral("regex <pattern> :: <text>"), rest}};

    // Only the pattern is trimmed; the sample keeps its leading and trailing spaces so they can be
    // matched.
    const QString pattern = SpaceTrim::trimmed(rest.left(at));
    const QString sample = rest.mid(at + separator);
    // An empty pattern declines, and the text goes on to the later utilities.
    if (pattern.isEmpty())
        return std::nullopt;

    // PCRE2 honours these limit settings only at the very start of a pattern, which is why they
    // are prepended to the user's pattern rather than appended.
    const QRegularExpression re(kMatchLimits + pattern);
    if (!re.isValid())
        return Results{{QStringLiteral("Invalid pattern"), re.errorString(), pattern}};

    const QString against = pattern + QStringLiteral(" against “") + sample + QStringLiteral("”");
    // Only the first matches are shown, but all are counted; a long sample can hold very many.
    std::vector<QRegularExpressionMatch> shown;
    QRegularExpressionMatch last;
    int total = 0;
    auto it = re.globalMatch(sample);
    while (it.hasNext()) {
        // The final match is kept for the probe below.
        last = it.next();
        if (total < kShownMatches)
            shown.push_back(last);
        ++total;
    }

    // The iterator ends the same way after the last match and after an engine error. One more
    // search from where it stopped tells them apart: it fails again only if the limit was hit.
    qsizetype resume = 0;
    if (total > 0) {
        // The probe starts where the iterator's next search would. After an empty match, the start
        // moves one code point, two UTF-16 units across a surrogate pair, so the probe does not
        // find that same empty match again.
        resume = last.capturedEnd(0);
        if (last.capturedLength(0) == 0)
            resume += (resume < sample.size() && sample.at(resume).isHighSurrogate()) ? 2 : 1;
    }
    // An invalid result means the engine stopped with an error such as the match limit. An empty
    // match at the very end gives a start past the sample's end, and then no probe runs.
    if (resume <= sample.size() && !re.match(sample, resume).isValid())
        return Results{{patternTooSlowTitle(), against, pattern}};

    if (total == 0)
        return Results{{QStringLiteral("No match"), against, pattern}};

    Results out;
    for (int k = 0; k < int(shown.size()); ++k) {
        const auto& m = shown[size_t(k)];
        QStringList groups;
        // Groups that took no part are left out. Named groups are listed by their number.
        for (int j = 1; j <= m.lastCapturedIndex(); ++j) {
            if (m.capturedStart(j) >= 0)
                groups << QString::number(j) + QStringLiteral(": ") + m.captured(j);
        }
        // The position is counted in UTF-16 units.
        const QString title = m.capturedLength(0) == 0
                                  ? QStringLiteral("Empty match at position %1").arg(m.capturedStart(0))
                                  : m.captured(0);
        // For example, "Match 2 of 15" when only eight rows are shown.
        QString subtitle = QStringLiteral("Match %1 of %2").arg(k + 1).arg(total);
        if (!groups.isEmpty())
            subtitle += QStringLiteral(" · groups ") + groups.join(QStringLiteral(" · "));
        out.push_back({title, subtitle, title});
    }
    return out;
}

} // namespace pelko::DevTools
