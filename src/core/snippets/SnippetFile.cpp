/*
 * Converts between the snippets file's text and Snippet values. parse() splits the text into lines
 * and opens a snippet at each "## " line; flushSnippet() turns the collected lines into a Snippet,
 * skipping blank lines before it, taking an optional keyword line, dropping blank lines at the end
 * and removing one backslash from escaped lines. serialize() writes the reverse, and needsEscape()
 * is the rule both sides share, so a body line that looks like a heading or a keyword line comes
 * back unchanged. Lines above the first heading belong to no snippet; header() returns them so a
 * rewrite can keep them.
 */
#include "core/snippets/SnippetFile.h"

#include "core/text/NewlineTrim.h"
#include "core/text/SpaceTrim.h"

#include <QStringList>

namespace pelko::SnippetFile {

namespace {

const QString kHeadingMark = QStringLiteral("## ");
const QString kKeywordMark = QStringLiteral("keyword:");
constexpr QChar kByteOrderMark(0xFEFF);

// Empty, or only tabs and space separators.
bool isBlankLine(const QString& line)
{
    // Whole code points are checked, so a character outside the Basic Multilingual Plane is tested
    // as one character.
    for (const char32_t c : line.toUcs4()) {
        if (!SpaceTrim::isSpace(c))
            return false;
    }
    return true;
}

bool isHeading(const QString& line) { return line.startsWith(kHeadingMark); }

// "keyword:" in its first column, in any letter case.
bool isKeywordLine(const QString& line) { return line.size() >= kKeywordMark.size() && line.left(kKeywordMark.size()).toLower() == kKeywordMark; }

QString withoutByteOrderMark(const QString& text) { return text.startsWith(kByteOrderMark) ? text.mid(1) : text; }

// The text without line-break characters at either end; spaces and tabs stay.
QString trimLineBreaks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && NewlineTrim::isLineBreak(text.at(from).unicode()))
        ++from;
    while (to > from && NewlineTrim::isLineBreak(text.at(to - 1).unicode()))
        --to;
    return text.mid(from, to - from);
}

struct OpenSnippet {
    QString name;
    QStringList lines;
};

void flushSnippet(const std::optional<OpenSnippet>& open, std::vector<Snippet>& out)
{
    // A heading whose name trims to empty drops its whole block, body and keyword included.
    if (!open || open->name.isEmpty())
        return;
    const QStringList& lines = open->lines;
    qsizetype first = 0;
    qsizetype end = lines.size();
    while (first < end && isBlankLine(lines.at(first)))
        ++first;
    std::optional<QString> keyword;
    // Only the first non-blank line can be the keyword line. An empty keyword still uses up the
    // line but leaves the keyword absent.
    if (first < end && isKeywordLine(lines.at(first))) {
        const QString word = SpaceTrim::trimmed(lines.at(first).mid(kKeywordMark.size()));
        if (!word.isEmpty())
            keyword = word;
        ++first;
        while (first < end && isBlankLine(lines.at(first)))
            ++first;
    }
    while (end > first && isBlankLine(lines.at(end - 1)))
        --end;
    QStringList body;
    body.reserve(end - first);
    for (qsizetype i = first; i < end; ++i) {
        const QString& line = lines.at(i);
        // Removes one backslash only when the line still needs escaping: "\## x" reads as "## x",
        // "\\## x" as "\## x", and "\foo" stays as it is.
        body << (line.startsWith(QLatin1Char('\\')) && needsEscape(line) ? line.mid(1) : line);
    }
    out.push_back(Snippet{.name = open->name, .body = body.join(QLatin1Char('\n')), .keyword = keyword});
}

} // namespace

bool needsEscape(const QString& line)
{
    qsizetype at = 0;
    // Skipping every leading backslash makes escapes stack: "\## a" is escaped too, written "\\##
    // a" and read back as "\## a".
    while (at < line.size() && line.at(at) == QLatin1Char('\\'))
        ++at;
    const QStringView rest = QStringView(line).mid(at);
    return rest.startsWith(kHeadingMark)
        || (rest.size() >= kKeywordMark.size() && rest.left(kKeywordMark.size()).toString().toLower() == kKeywordMark);
}

std::vector<Snippet> parse(const QString& text)
{
    std::vector<Snippet> out;
    std::optional<OpenSnippet> open;
    const QString content = withoutByteOrderMark(text);
    qsizetype start = 0;
    // "<=" reads the piece after the last "\n" as a line too, so n line breaks give n+1 lines and
    // empty text gives one empty line.
    while (start <= content.size()) {
        qsizetype end = content.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = content.size();
        QString line = content.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isHeading(line)) {
            flushSnippet(open, out);
            open = OpenSnippet{SpaceTrim::trimmed(line.mid(kHeadingMark.size())), {}};
        } else if (open) {
            // Lines before the first heading belong to no snippet and are dropped here.
            open->lines << line;
        }
        start = end + 1;
    }
    flushSnippet(open, out);
    return out;
}

QString serialize(const std::vector<Snippet>& snippets, const std::optional<QString>& header)
{
    // An empty header (not an absent one) gives a file that starts with a line break.
    QString out = NewlineTrim::trimmed(header.value_or(defaultHeader()));
    out += QLatin1Char('\n');
    for (const Snippet& snippet : snippets) {
        // A blank line goes before each heading. Example for one snippet: header, "\n\n##
        // Name\nkeyword: k\nbody\n".
        out += QLatin1Char('\n') + kHeadingMark + SpaceTrim::trimmed(snippet.name) + QLatin1Char('\n');
        // An empty keyword writes no line, since a bare "keyword:" would read back as absent
        // anyway.
        if (snippet.keyword && !snippet.keyword->isEmpty())
            out += QStringLiteral("keyword: ") + *snippet.keyword + QLatin1Char('\n');
        // Line breaks at either end of the body are dropped; spaces and tabs on those lines stay.
        const QStringList lines = trimLineBreaks(snippet.body).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                out += QLatin1Char('\n');
            if (needsEscape(lines.at(i)))
                out += QLatin1Char('\\');
            out += lines.at(i);
        }
        out += QLatin1Char('\n');
    }
    return out;
}

QString header(const QString& text)
{
    const QString content = withoutByteOrderMark(text);
    if (content.startsWith(kHeadingMark))
        return QString();
    // Looks for "\n## " so that only a heading at the start of a line ends the header.
    const qsizetype at = content.indexOf(QLatin1Char('\n') + kHeadingMark);
    return at < 0 ? content : content.left(at);
}

const QString& defaultHeader()
{
    static const QString text = QStringList{
        QStringLiteral("# Pelko snippets"),
        QString(),
        QStringLiteral("Every \"## Heading\" is a snippet. The text below it, up to the next heading,"),
        QStringLiteral("is what gets pasted. A \"keyword:\" line right under the heading makes the"),
        QStringLiteral("snippet expand when you type that keyword in any app."),
        QString(),
        QStringLiteral("Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard},"),
        QStringLiteral("{uuid}, and {cursor} to place the cursor after pasting."),
    }.join(QLatin1Char('\n'));
    return text;
}

const QString& defaultContents()
{
    static const QString text = defaultHeader() + QStringLiteral("\n\n")
        + QStringList{
              QStringLiteral("## Shrug"),
              QStringLiteral("keyword: ;shrug"),
              QStringLiteral("¯\\_(ツ)_/¯"),
              QString(),
              QStringLiteral("## Today"),
              QStringLiteral("keyword: ;today"),
              QStringLiteral("{date}"),
              QString(),
              QStringLiteral("## Reply"),
              QStringLiteral("Thanks for the update. I will take a look today and get back to you."),
          }.join(QLatin1Char('\n'));
    return text;
}

} // namespace pelko::SnippetFile
