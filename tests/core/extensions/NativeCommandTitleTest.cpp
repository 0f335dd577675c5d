// Section names shown as command titles: each word capitalised unless it already holds a capital.
#include "core/extensions/NativeCommandTitle.h"

#include "support/Requirements.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace pelko {
namespace {

TEST(NativeCommandTitle, CapitalisesEveryWordWithoutACapital)
{
    struct TitleCase {
        const char* name;
        QString section;
        QString title;
    };
    const TitleCase cases[] = {
        {"each word", "Search issues", "Search Issues"},
        {"small words too", "Search in Slack", "Search In Slack"},
        {"a word with a capital stays", "Trending GIFs", "Trending GIFs"},
        {"a capital anywhere counts", "open iPhone", "Open iPhone"},
        {"npm stays lower case", "Open npm", "Open npm"},
        {"npm alone", "npm", "npm"},
        {"only npm itself", "npms", "Npms"},
        {"a file name stays", "notes.txt", "notes.txt"},
        {"empty", "", ""},
        {"runs of spaces survive", "  my  issues ", "  My  Issues "},
        {"lower case start", "my issues", "My Issues"},
        {"punctuation first", "e-mail (beta)", "E-mail (beta)"},
        {"digits first", "2fa codes", "2fa Codes"},
        {"the full mapping may be longer", "\u00DFtra\u00DFe", "SStra\u00DFe"},
        {"an apostrophe and a capital N", "\u0149a", "\u02BCNa"},
        {"a digraph becomes its capital, not its title case", "\u01C6emo", "\u01C4emo"},
        {"a title-case digraph is no capital", "\u01C5emo", "\u01C4emo"},
        {"a letter outside the first plane", "\U00010428a", "\U00010400a"},
        {"a combining accent goes with its letter", "e\u0301cole", "E\u0301cole"},
        {"so does a combining letter with a capital", "\u03B1\u0345b", "\u0391\u0399b"},
        {"a circled capital is a capital", "x\u24B6", "x\u24B6"},
        {"a Roman numeral capital is a capital", "part \u2160", "Part \u2160"},
        {"a small Roman numeral is not", "x\u2170", "X\u2170"},
        {"a lower-case letter without a capital counts as one", "a\u0138", "a\u0138"},
        {"a capital with a combining accent counts", "cafE\u0301", "cafE\u0301"},
        {"but not that letter with an accent", "a\u0138\u0301", "A\u0138\u0301"},
        {"emoji have no case", "\U0001F37A beer", "\U0001F37A Beer"},
        {"an emoji with a skin tone", "\U0001F44D\U0001F3FDok", "\U0001F44D\U0001F3FDok"},
        {"right-to-left words have no case", "\u05E9\u05DC\u05D5\u05DD world", "\u05E9\u05DC\u05D5\u05DD World"},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(NativeCommands::title(c.section).toStdString(), c.title.toStdString()) << c.name;
}

// The code points of one binary property in DerivedCoreProperties.txt.
std::vector<bool> titleCodePointsWith(const QByteArray& data, const QByteArray& property)
{
    std::vector<bool> has(0x110000, false);
    static const QRegularExpression line(QStringLiteral("^([0-9A-F]+)(?:\\.\\.([0-9A-F]+))?\\s*;\\s*(\\w+)"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3).toLatin1() != property)
            continue;
        const uint first = m.captured(1).toUInt(nullptr, 16);
        const uint last = m.capturedLength(2) > 0 ? m.captured(2).toUInt(nullptr, 16) : first;
        for (uint c = first; c <= last; ++c)
            has[c] = true;
    }
    return has;
}

// Which code points count as capitals must follow the Unicode properties themselves, not the
// general categories. Each code point stands after "x" and a tab, which keeps it a character of
// its own: the word stays as it is exactly when that code point is a capital.
TEST(NativeCommandTitle, CapitalsFollowTheUnicodeCharacterDatabase)
{
    const QString path = QStringLiteral("/usr/share/unicode/DerivedCoreProperties.txt");
    PELKO_REQUIRE(QFile::exists(path), QStringLiteral("unicode-data is not installed"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const std::vector<bool> uppercase = titleCodePointsWith(data, "Uppercase");
    const std::vector<bool> cased = titleCodePointsWith(data, "Cased");
    ASSERT_TRUE(uppercase[U'\u24B6'] && uppercase[U'\u2160'] && cased[U'\u0138']) << "the file was not read";

    int wrong = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c == U' ' || c == U'.')
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        const bool capital = uppercase[c] || (cased[c] && character.toUpper() == character);
        const QString piece = QStringLiteral("x\t") + character;
        const QString expected = capital ? piece : QStringLiteral("X\t") + character;
        if (NativeCommands::title(piece) != expected && ++wrong <= 20)
            ADD_FAILURE() << "U+" << QString::number(uint(c), 16).toUpper().toStdString()
                          << (capital ? " is a capital" : " is no capital");
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace pelko
