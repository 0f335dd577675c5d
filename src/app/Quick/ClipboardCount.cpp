/*
 * Answers a fixed set of count phrases with counts of the clipboard text. rows() matches the query
 * exactly against the phrase set, reads the clipboard through the environment's services, and
 * returns either a hint row or one row whose action copies a summary. count() counts characters as
 * grapheme clusters via Graphemes::split, and counts words, letters and lines in a single pass
 * over Unicode scalars.
 */
#include "app/Quick/ClipboardCount.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/text/Graphemes.h"

#include <QRegularExpression>
#include <QSet>

namespace pelko::ClipboardCount {

namespace {

bool isLineBreak(char32_t c)
{
    // The line breaks are LF, VT, FF, CR, NEL, LS and PS.
    return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhite(const QString& character)
{
    for (const char32_t c : character.toUcs4())
        if (!QChar::isSpace(c))
            return false;
    // A grapheme counts as white only when every scalar in it is a space. An empty string never
    // counts.
    return !character.isEmpty();
}

} // namespace

Counts count(const QString& text)
{
    Counts counts;
    const std::vector<QString> characters = Graphemes::split(text);
    counts.characters = int(characters.size());
    int white = 0;
    for (const QString& character : characters)
        if (isWhite(character))
            ++white;
    counts.withoutSpaces = counts.characters - white;

    bool inWord = false;
    // Counting starts at one line, so empty text has one line and "a\n" has two.
    counts.lines = 1;
    const QList<uint> scalars = text.toUcs4();
    for (qsizetype i = 0; i < scalars.size(); ++i) {
        const char32_t c = scalars.at(i);
        const bool space = QChar::isSpace(c);
        // A word starts at each non-space that follows a space or the start of the text. For
        // example, "hi  there" counts 2 words.
        if (!space && !inWord)
            ++counts.words;
        inWord = !space;
        if (QChar::isLetter(c) || QChar::isMark(c))
            ++counts.letters;
        // A CR directly followed by LF is skipped and the LF counts, so "a\r\nb" has two lines,
        // not three.
        if (isLineBreak(c) && !(c == 0x0D && i + 1 < scalars.size() && scalars.at(i + 1) == 0x0A))
            ++counts.lines;
    }
    return counts;
}

std::optional<std::vector<ResultItem>> rows(const QString& text, const QuickEnvironment& env)
{
    static const QSet<QString> phrases{"word count",  "wc",         "count",           "character count",
                                       "char count",  "letter count", "count clipboard", "clipboard count",
                                       "count words", "count characters"};
    // The match is exact, so spacing and case must already agree with the set.
    if (!phrases.contains(text))
        return std::nullopt;
    const std::optional<QString> clipboard = env.services.clipboardText();
    // Both a missing clipboard and empty clipboard text give the hint row.
    if (!clipboard || clipboard->isEmpty()) {
        return std::vector<ResultItem>{ResultItem{
            .id = QStringLiteral("count:empty"),
            .title = Localization::string(QStringLiteral("Nothing to count")),
            .subtitle = Localization::string(QStringLiteral("Copy some text first; count hello world measures typed text")),
            .icon = ItemIcon::symbol(QStringLiteral("textformat.123")),
        }};
    }
    const Counts counts = count(*clipboard);
    const QString summary = QuickText::fill(Localization::string(QStringLiteral("%@ characters, %@ words, %@ lines")),
                                            {QString::number(counts.characters), QString::number(counts.words),
                                             QString::number(counts.lines)});
    const QString detail = QuickText::fill(Localization::string(QStringLiteral("The clipboard · %@ letters, %@ without spaces")),
                                           {QString::number(counts.letters), QString::number(counts.withoutSpaces)})
                           + QStringLiteral(" · ") + Localization::string(QStringLiteral("Return copies the summary"));
    // The action keeps a pointer to the search environment, so that environment must outlive the
    // row.
    const SearchEnvironment* search = &env.search;
    ResultItem row{
        .id = QStringLiteral("count:clipboard"),
        .title = summary,
        .subtitle = detail,
        .icon = ItemIcon::symbol(QStringLiteral("textformat.123")),
        .accessory = QStringLiteral("Copy"),
        .action = ResultItem::Action::run([search, summary] {
            search->ui().copyAndHide(summary);
        }),
    };
    row.primaryLabel = Localization::string(QStringLiteral("Copy"));
    return std::vector<ResultItem>{row};
}

} // namespace pelko::ClipboardCount
