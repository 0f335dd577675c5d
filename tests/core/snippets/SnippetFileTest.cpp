/*
 * Checks the snippet text format from both sides. `parse` turns text into named snippets with
 * optional keywords, and `serialize` writes them back under a header. `header` returns what lies
 * above the first heading, and `needsEscape` decides which body lines get a leading backslash.
 * Table cases pin each rule one by one. A seeded random round trip checks that `serialize`
 * followed by `parse` gives back the same list, also with CRLF line ends or a byte-order mark.
 * Large inputs check that 10000 snippets and a 20 MB body are read in full.
 */
#include "core/snippets/SnippetFile.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {

// Google Test finds this printer by argument-dependent lookup in namespace pelko and uses it to
// show Snippet values in failure messages. An absent keyword prints as "(none)", while a present
// empty one prints as nothing, so the two can be told apart.
void PrintTo(const Snippet& snippet, std::ostream* out)
{
    *out << "{" << snippet.name.toStdString() << " | " << snippet.body.toStdString() << " | "
         << (snippet.keyword ? snippet.keyword->toStdString() : std::string("(none)")) << "}";
}

namespace {

using Snippets = std::vector<Snippet>;

// Builds expected values from UTF-8 literals, so non-ASCII names and bodies compare as the reader
// produces them. Leaving out the keyword gives an absent one, not an empty string.
Snippet snippetOf(const char* name, const char* body, std::optional<QString> keyword = std::nullopt)
{
    // Designated initializers must follow the member order of Snippet: name, body, keyword.
    return Snippet{.name = QString::fromUtf8(name), .body = QString::fromUtf8(body), .keyword = std::move(keyword)};
}

TEST(SnippetFile, ReadsHeadingsKeywordsAndBodies)
{
    struct Case {
        const char* what;
        QString text;
        Snippets expected;
    };
    // The reading rules these cases fix are as follows. A heading is "## " at column zero, and its
    // name is trimmed of spaces and tabs. Text above the first heading is never a snippet. A
    // nameless heading swallows its lines until the next heading. A keyword line counts only as
    // the first non-blank line under a heading, in any case, and an empty value means no keyword.
    // Blank lines at the ends of a body go. One leading backslash is removed only where the rest
    // would be a heading or keyword line. One CR before each LF is dropped, so "x\r\r\n" keeps
    // "x\r".
    const Case cases[] = {
        {"empty text", QString(), {}},
        {"only a header", QStringLiteral("# Notes\n\nNothing here yet.\n"), {}},
        {"heading followed by a heading", QStringLiteral("## A\n## B\nb"), {snippetOf("A", ""), snippetOf("B", "b")}},
        {"a nameless heading drops its lines", QStringLiteral("## A\na\n##    \nlost\nlost too\n## B\nb"),
         {snippetOf("A", "a"), snippetOf("B", "b")}},
        {"a tab-only name is nameless too", QStringLiteral("## \t\nlost\n## B\nb"), {snippetOf("B", "b")}},
        {"not headings", QStringLiteral("## A\n##Name\n### Name\n ## Name"), {snippetOf("A", "##Name\n### Name\n ## Name")}},
        {"not headings in the header", QStringLiteral("##Name\n### Name\n ## Name"), {}},
        {"name trimmed of tabs and space separators", QStringLiteral("## \t Coffee\u3000order \t\nx"), {snippetOf("Coffee\u3000order", "x")}},
        {"keyword under blank lines, in another case", QStringLiteral("## Name\n\n \t\nKeyword:  ;sig  \n\nBest,"),
         {snippetOf("Name", "Best,", QStringLiteral(";sig"))}},
        {"upper-case keyword line", QStringLiteral("## N\nKEYWORD: ;k\nbody"), {snippetOf("N", "body", QStringLiteral(";k"))}},
        {"an empty keyword is absent and not body", QStringLiteral("## N\nkeyword:   \nbody"), {snippetOf("N", "body")}},
        {"a second keyword line stays in the body", QStringLiteral("## N\nkeyword: a\nkeyword: b"),
         {snippetOf("N", "keyword: b", QStringLiteral("a"))}},
        {"a keyword line after a body line is body", QStringLiteral("## N\nfirst\nkeyword: b"), {snippetOf("N", "first\nkeyword: b")}},
        {"a keyword line with white space in front is body", QStringLiteral("## N\n  keyword: x"), {snippetOf("N", "  keyword: x")}},
        {"blank lines around the body go, inner ones and indents stay",
         QStringLiteral("## N\n\n  \n  one  \n\n\ttwo\n \n\n"), {snippetOf("N", "  one  \n\n\ttwo")}},
        {"escaped heading and keyword lines", QStringLiteral("## N\n\\keyword: x\n\\## Notes\n\\\\## Notes\n\\plain\n\\\\"),
         {snippetOf("N", "keyword: x\n## Notes\n\\## Notes\n\\plain\n\\\\")}},
        {"two snippets of one name", QStringLiteral("## Same\none\n## Same\ntwo"), {snippetOf("Same", "one"), snippetOf("Same", "two")}},
        {"carriage returns before line feeds", QStringLiteral("## A\r\nkeyword: k\r\n\r\nline\r\n\r\n## B\r\nb\r"),
         {snippetOf("A", "line", QStringLiteral("k")), snippetOf("B", "b")}},
        {"only one carriage return is dropped", QStringLiteral("## A\nx\r\r\n"), {snippetOf("A", "x\r")}},
        {"a leading byte-order mark", QStringLiteral("\uFEFF## First\nx"), {snippetOf("First", "x")}},
        {"a heading on the last line", QStringLiteral("intro\n## End"), {snippetOf("End", "")}},
    };
    // Each case is labelled with its description, so a failure names the rule that broke.
    for (const Case& c : cases)
        EXPECT_EQ(SnippetFile::parse(c.text), c.expected) << c.what;
}

TEST(SnippetFile, WritesTheFileLayout)
{
    struct Case {
        const char* what;
        Snippets snippets;
        std::optional<QString> header;
        QString expected;
    };
    // The written layout is the header trimmed of blanks, a blank line, then for each snippet its
    // heading, an optional keyword line and its escaped body, with a blank line between snippets
    // and one line break at the end. An absent header means the default one, while an empty header
    // gives a file that opens with "\n\n". In "empty body", A's heading is followed by an empty
    // body line and then the separator, which gives three line breaks before "## B".
    const Case cases[] = {
        {"empty list, no header", {}, std::nullopt, SnippetFile::defaultHeader() + QStringLiteral("\n")},
        {"empty header", {snippetOf("A", "a")}, QString(), QStringLiteral("\n\n## A\na\n")},
        {"header trimmed of blanks and line breaks", {snippetOf("A", "a")}, QStringLiteral("\n \tNotes\n\n"),
         QStringLiteral("Notes\n\n## A\na\n")},
        {"keyword line right under the heading", {snippetOf("A", "a", QStringLiteral(";a"))}, QStringLiteral("H"),
         QStringLiteral("H\n\n## A\nkeyword: ;a\na\n")},
        {"an empty keyword is not written", {snippetOf("A", "a", QString())}, QStringLiteral("H"), QStringLiteral("H\n\n## A\na\n")},
        {"empty body", {snippetOf("A", ""), snippetOf("B", "b")}, QStringLiteral("H"), QStringLiteral("H\n\n## A\n\n\n## B\nb\n")},
        {"name trimmed, body line breaks trimmed, spaces kept", {snippetOf(" A\t", "\n\n  a  \n\n")}, QStringLiteral("H"),
         QStringLiteral("H\n\n## A\n  a  \n")},
        {"escapes", {snippetOf("A", "## Notes\nKeyword: x\n\\## Notes\n#### fine\nkeywords")}, QStringLiteral("H"),
         QStringLiteral("H\n\n## A\n\\## Notes\n\\Keyword: x\n\\\\## Notes\n#### fine\nkeywords\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetFile::serialize(c.snippets, c.header), c.expected) << c.what;
}

TEST(SnippetFile, HeaderIsWhatLiesAboveTheFirstHeading)
{
    struct Case {
        QString text;
        QString expected;
    };
    // The header is the raw text above the first heading, not trimmed. The line break just before
    // the heading is excluded, but a trailing break stays when no heading follows. "##A" and "###
    // B" are not headings, so they stay in the header. A byte-order mark before the first heading
    // leaves the header empty.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("## A\nx\n\n## B\ny"), QString()},
        {QStringLiteral("Notes\n## A\nx"), QStringLiteral("Notes")},
        {QStringLiteral("Notes\n\n##A\n### B\n## C"), QStringLiteral("Notes\n\n##A\n### B")},
        {QStringLiteral("Only a header\n"), QStringLiteral("Only a header\n")},
        {QStringLiteral("\uFEFF## A\nx"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetFile::header(c.text), c.expected) << c.text.toStdString();

    // Feeding `header` straight into `serialize` gives back the original text plus the blank line
    // the writer puts after a header: "Notes" becomes "Notes\n\n## A\nx\n".
    const QString header = SnippetFile::header(QStringLiteral("Notes\n## A\nx"));
    EXPECT_EQ(SnippetFile::serialize({snippetOf("A", "x")}, header), QStringLiteral("Notes\n\n## A\nx\n"));
}

TEST(SnippetFile, EscapeLooksPastLeadingBackslashes)
{
    struct Case {
        QString line;
        bool expected;
    };
    // A line needs escaping when, after any number of leading backslashes, it starts with "## "
    // or, in any case, "keyword:". So "\\\\## x" is true but a lone backslash, "##Notes", " ##
    // Notes" and "### x" are false. Because the reader strips exactly one backslash, the writer
    // adds one more to a line that already has them.
    const Case cases[] = {
        {QStringLiteral("## Notes"), true},        {QStringLiteral("\\## Notes"), true},  {QStringLiteral("\\\\\\## x"), true},
        {QStringLiteral("kEyWoRd:x"), true},       {QStringLiteral("\\KEYWORD:"), true}, {QStringLiteral("##Notes"), false},
        {QStringLiteral(" ## Notes"), false},      {QStringLiteral("keyword"), false},   {QStringLiteral("\\"), false},
        {QStringLiteral("key word:"), false},      {QString(), false},                   {QStringLiteral("### x"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetFile::needsEscape(c.line), c.expected) << c.line.toStdString();
}

TEST(SnippetFile, DefaultContentsAreTheThreeStarterSnippets)
{
    // The bytes are compared as UTF-8, so the encoding of the starter text is fixed as well as its
    // wording.
    const QByteArray expected = QByteArrayLiteral(
        "# Pelko snippets\n"
        "\n"
        "Every \"## Heading\" is a snippet. The text below it, up to the next heading,\n"
        "is what gets pasted. A \"keyword:\" line right under the heading makes the\n"
        "snippet expand when you type that keyword in any app.\n"
        "\n"
        "Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard},\n"
        "{uuid}, and {cursor} to place the cursor after pasting.\n"
        "\n"
        "## Shrug\n"
        "keyword: ;shrug\n"
        "\xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF\n"
        "\n"
        "## Today\n"
        "keyword: ;today\n"
        "{date}\n"
        "\n"
        "## Reply\n"
        "Thanks for the update. I will take a look today and get back to you.");
    EXPECT_EQ(SnippetFile::defaultContents().toUtf8(), expected);
    // The default header ends just before "\n\n## Shrug" and carries no line break of its own,
    // which is why `serialize` can add the separating blank line itself.
    EXPECT_TRUE(SnippetFile::defaultContents().startsWith(SnippetFile::defaultHeader() + QStringLiteral("\n\n## Shrug")));
    EXPECT_FALSE(SnippetFile::defaultHeader().endsWith(QLatin1Char('\n')));

    // Only the first two starters carry a keyword; Reply is pasted by name alone.
    const Snippets snippets = SnippetFile::parse(SnippetFile::defaultContents());
    const Snippets starters = {snippetOf("Shrug", "\xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF", QStringLiteral(";shrug")),
                               snippetOf("Today", "{date}", QStringLiteral(";today")),
                               snippetOf("Reply", "Thanks for the update. I will take a look today and get back to you.")};
    EXPECT_EQ(snippets, starters);
    // A rewrite of the default file keeps it, apart from the one line break the writer ends with.
    EXPECT_EQ(SnippetFile::serialize(snippets, SnippetFile::header(SnippetFile::defaultContents())),
              SnippetFile::defaultContents() + QStringLiteral("\n"));
}

// Lines that a body may hold, chosen to meet every rule of the format: headings and keyword
// lines (that must be escaped), backslashes in front of either, near misses, blanks.
const QStringList& bodyLines()
{
    // Built once and shared by every generated snippet; a random index picks from it.
    static const QStringList lines = {
        QStringLiteral("## Looks like a heading"), QStringLiteral("keyword: ;fake"), QStringLiteral("KeyWord:"),
        QStringLiteral("\\## escaped already"),   QStringLiteral("\\\\keyword: two"), QStringLiteral("\\"),
        QStringLiteral("\\\\"),                   QStringLiteral("##tight"),          QStringLiteral("### deeper"),
        QStringLiteral("  ## indented"),          QStringLiteral(""),                 QStringLiteral("   "),
        QStringLiteral("\t"),                     QStringLiteral("plain text"),       QStringLiteral("  indented text  "),
        QStringLiteral("{date} {cursor}"),        QStringLiteral("Grüße 😀 e\u0301"), QStringLiteral("\\n not a break"),
    };
    return lines;
}

// The pool's blank lines hold only spaces and tabs.
bool blank(const QString& line) { return line.trimmed().isEmpty(); }

// Each name gets index % 3 appended, so with up to five snippets indices 0 and 3, or 1 and 4, can
// repeat a name. The pool includes names that look like headings, keyword lines or contain
// backslashes, which stay literal on a heading line. The keyword is present half the time.
Snippet generatedSnippet(QRandomGenerator& random, int index)
{
    static const QStringList names = {QStringLiteral("Reply"), QStringLiteral("## nested"), QStringLiteral("keyword: name"),
                                      QStringLiteral("a\\b"), QStringLiteral("Grüße 😀"), QStringLiteral("x  y")};
    static const QStringList keywords = {QStringLiteral(";a"), QStringLiteral("::x"), QStringLiteral("k w"), QStringLiteral("é")};
    Snippet snippet;
    // `bounded(n)` returns a value from 0 to n - 1, so every pool entry can be chosen.
    snippet.name = names.at(random.bounded(int(names.size()))) + QString::number(index % 3);
    if (random.bounded(2) == 1)
        snippet.keyword = keywords.at(random.bounded(int(keywords.size())));
    QStringList lines;
    // Between 0 and 6 lines; zero lines gives an empty body.
    const int count = random.bounded(7);
    for (int i = 0; i < count; ++i)
        lines << bodyLines().at(random.bounded(int(bodyLines().size())));
    // A read body neither begins nor ends with a blank line.
    while (!lines.isEmpty() && blank(lines.first()))
        lines.removeFirst();
    while (!lines.isEmpty() && blank(lines.last()))
        lines.removeLast();
    snippet.body = lines.join(QLatin1Char('\n'));
    return snippet;
}

TEST(SnippetFile, WrittenSnippetsReadBackTheSame)
{
    // The headers cover an empty one, a plain title, one whose "##hash", "keyword:" and "###
    // Section" are not headings and so stay header text, and the default one.
    const QStringList headers = {QString(),
                                 QStringLiteral("# My snippets"),
                                 QStringLiteral("\n\nNotes with ##hash and keyword: words\n### Section\n\n"),
                                 SnippetFile::defaultHeader()};
    // A fixed seed makes all 300 rounds identical on every run, so a failing file can be
    // reproduced from the printed text.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 300; ++round) {
        Snippets snippets;
        // Zero to four snippets, so an empty list is written and read too.
        const int count = random.bounded(5);
        for (int i = 0; i < count; ++i)
            snippets.push_back(generatedSnippet(random, i));
        const QString& header = headers.at(round % headers.size());
        const QString text = SnippetFile::serialize(snippets, header);
        // ASSERT ends the test at the first mismatch and prints the written file.
        ASSERT_EQ(SnippetFile::parse(text), snippets) << text.toStdString();
        // Headers are compared trimmed because the writer trims them; an empty header reads back
        // as the bare line breaks above the first heading.
        EXPECT_EQ(SnippetFile::header(text).trimmed(), header.trimmed()) << text.toStdString();
        // The same file saved with Windows line ends, or with a byte-order mark, reads the same.
        QString crlf = text;
        // Every LF becomes CRLF, including those inside bodies, since no pool line holds a CR of
        // its own.
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        EXPECT_EQ(SnippetFile::parse(crlf), snippets) << text.toStdString();
        EXPECT_EQ(SnippetFile::parse(QChar(0xFEFF) + text), snippets) << text.toStdString();
    }
}

TEST(SnippetFile, BlankFirstBodyLineIsLostOnARewrite)
{
    // The writer trims only line breaks around a body, so "   " is written, but the reader drops
    // blank lines at the ends of a body and returns "kept". This is why generated bodies lose
    // their blank ends.
    const Snippets written = {snippetOf("A", "   \nkept")};
    EXPECT_EQ(SnippetFile::parse(SnippetFile::serialize(written)), Snippets{snippetOf("A", "kept")});
}

TEST(SnippetFile, ReadsLargeFiles)
{
    QString many;
    // Each snippet has a keyword and an inner blank line, so every reading rule runs 10000 times.
    for (int i = 0; i < 10000; ++i)
        many += QStringLiteral("## Snippet %1\nkeyword: ;s%1\nline one\n\nline two\n\n").arg(i);
    const Snippets snippets = SnippetFile::parse(many);
    ASSERT_EQ(snippets.size(), 10000u);
    EXPECT_EQ(snippets[9999], snippetOf("Snippet 9999", "line one\n\nline two", QStringLiteral(";s9999")));

    // 20 MB in one body, in lines of 100 characters.
    const QString line = QString(99, QLatin1Char('x')) + QLatin1Char('\n');
    QString huge = QStringLiteral("## Huge\n");
    // Reserving once avoids repeated reallocation while the string grows past 20 MiB characters.
    huge.reserve(20 * 1024 * 1024 + 16);
    while (huge.size() < 20 * 1024 * 1024)
        huge += line;
    const Snippets one = SnippetFile::parse(huge);
    ASSERT_EQ(one.size(), 1u);
    // The body is everything except the 8 characters of "## Huge\n" and the final line break,
    // which is trimmed as a blank end.
    EXPECT_EQ(one[0].body.size(), huge.size() - 8 - 1);
}

} // namespace
} // namespace pelko
