// Every text the sources pass to Localization::string, or mark with Localization::translatable
// for a later lookup, must have a translation in each of the four tables. The sources are read as text: the literal (or adjacent literals) inside the call,
// plain or wrapped in QStringLiteral, QLatin1String, QString::fromUtf8 and the like.

#include "TranslationFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace pelko;

namespace {

struct FoundText {
    QString english;
    QString where; // file:line
};

// The source with comments blanked out (newlines kept, so line numbers stay right); string and
// character literals are left alone.
QByteArray withoutComments(const QByteArray& source)
{
    QByteArray out = source;
    enum { Code, Line, Block, String, Char, Raw } state = Code;
    QByteArray rawEnd;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') {
                state = Line;
                out[i] = ' ';
            } else if (c == '/' && next == '*') {
                state = Block;
                out[i] = ' ';
                out[++i] = ' ';
            } else if (c == 'R' && next == '"') {
                const qsizetype open = out.indexOf('(', i + 2);
                if (open > 0) {
                    rawEnd = ")" + out.mid(i + 2, open - i - 2) + "\"";
                    state = Raw;
                    i = open;
                }
            } else if (c == '"') {
                state = String;
            } else if (c == '\'' && !(i > 0 && (std::isalnum(uchar(out[i - 1])) != 0))) {
                state = Char; // not a digit separator (1'000)
            }
            break;
        case Line:
            if (c == '\n')
                state = Code;
            else
                out[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/') {
                out[i] = ' ';
                out[++i] = ' ';
                state = Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case String:
        case Char:
            if (c == '\\')
                ++i;
            else if ((state == String && c == '"') || (state == Char && c == '\'') || c == '\n')
                state = Code;
            break;
        case Raw:
            if (out.mid(i, rawEnd.size()) == rawEnd) {
                i += rawEnd.size() - 1;
                state = Code;
            }
            break;
        }
    }
    return out;
}

// The value of a C++ string literal's body (between the quotes), UTF-8.
QByteArray unescape(const QByteArray& body)
{
    QByteArray out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out += body[i];
            continue;
        }
        const char e = body[++i];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        case 'x': {
            qsizetype j = i + 1;
            while (j < body.size() && std::isxdigit(uchar(body[j])))
                ++j;
            out += char(body.mid(i + 1, j - i - 1).toInt(nullptr, 16));
            i = j - 1;
            break;
        }
        case 'u':
        case 'U': {
            const int digits = e == 'u' ? 4 : 8;
            const char32_t code = char32_t(body.mid(i + 1, digits).toUInt(nullptr, 16));
            out += QString::fromUcs4(&code, 1).toUtf8();
            i += digits;
            break;
        }
        default: out += e; break; // \" \\ \' \?
        }
    }
    return out;
}

// Reads the literal argument that starts at `pos`: one or more adjacent literals, optionally in
// one wrapper call, closed by the call's parenthesis. Nothing when the argument is anything else.
std::optional<QString> literalArgument(const QByteArray& code, qsizetype pos)
{
    static const QRegularExpression wrapper(
        QStringLiteral(R"(^\s*(QStringLiteral|QLatin1String|QLatin1StringView|QString::fromUtf8|QString::fromLatin1|QString|QStringView|u8?|QT_TR_NOOP)?\s*(\()?)"));
    static const QRegularExpression literal(QStringLiteral(R"re(^\s*(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)")re"));
    const QString rest = QString::fromUtf8(code.mid(pos, 4000));
    qsizetype at = 0;
    const auto w = wrapper.match(rest);
    bool wrapped = false;
    if (w.hasMatch()) {
        wrapped = !w.captured(2).isEmpty() && !w.captured(1).isEmpty() && !w.captured(1).startsWith(u'u');
        at = w.capturedEnd(0);
        if (!w.captured(1).isEmpty() && w.captured(1).startsWith(u'u'))
            at = w.capturedStart(1); // u"…" is a prefixed literal, not a call
    }
    QByteArray value;
    int pieces = 0;
    while (true) {
        const auto l = literal.match(rest.mid(at));
        if (!l.hasMatch())
            break;
        value += unescape(l.captured(1).toUtf8());
        at += l.capturedEnd(0);
        ++pieces;
    }
    if (pieces == 0)
        return std::nullopt;
    static const QRegularExpression close(QStringLiteral(R"(^\s*\))"));
    auto c = close.match(rest.mid(at));
    if (!c.hasMatch())
        return std::nullopt;
    if (wrapped) {
        at += c.capturedEnd(0);
        c = close.match(rest.mid(at));
        if (!c.hasMatch())
            return std::nullopt;
    }
    return QString::fromUtf8(value);
}

std::vector<FoundText> textsInSources(const QString& root)
{
    static const QRegularExpression call(QStringLiteral(R"(\bLocalization::(?:string|translatable)\s*\()"));
    std::vector<FoundText> found;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray code = withoutComments(file.readAll());
        const QString text = QString::fromUtf8(code);
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const qsizetype bytePos = text.left(match.capturedEnd(0)).toUtf8().size();
            if (auto english = literalArgument(code, bytePos)) {
                const int line = int(code.left(bytePos).count('\n')) + 1;
                found.push_back({*english, QDir(root).relativeFilePath(path) + QStringLiteral(":%1").arg(line)});
            }
        }
    }
    return found;
}

std::set<std::pair<QString, QString>> sameAsEnglishAllowed()
{
    std::set<std::pair<QString, QString>> allowed;
    QFile file(QStringLiteral(PELKO_SOURCE_DIR "/tests/fixtures/i18n/same-as-english.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            allowed.insert({line.left(tab), line.mid(tab + 1)});
    }
    return allowed;
}

} // namespace

// The scanner itself: the forms the sources use must be read as the texts they are.
TEST(MissingTranslations, ReadsTheLiteralForms)
{
    struct Case {
        QByteArray code;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {R"(Localization::string(QStringLiteral("Copy")))", QString("Copy")},
        {R"(Localization::string("Paste"))", QString("Paste")},
        {R"(Localization::string( QStringLiteral( "Search, or type ? for examples…" ) ))",
         QString("Search, or type ? for examples…")},
        {"Localization::string(QStringLiteral(\"No layouts. \"\n    \"Type a name\"))", QString("No layouts. Type a name")},
        {R"(Localization::string(QStringLiteral("Say \"hi\"\\n")))", QString("Say \"hi\"\\n")},
        {R"(Localization::string(QLatin1String("Undo")).arg(1))", QString("Undo")},
        {R"(Localization::string(u"Café"))", QString("Café")},
        {R"(Localization::string(QString::fromUtf8("Tab\tstop")))", QString("Tab\tstop")},
        {R"(Localization::string(QStringLiteral("%1 items").arg(n)))", std::nullopt},
        {R"(Localization::string(title))", std::nullopt},
        {R"(Localization::string(QStringLiteral("a") + b))", std::nullopt},
        {R"(Localization::translatable("Clipboard History"))", QString("Clipboard History")},
    };
    for (const Case& c : cases) {
        const QByteArray code = withoutComments(c.code);
        const qsizetype pos = code.indexOf('(') + 1;
        EXPECT_EQ(literalArgument(code, pos), c.text) << c.code.toStdString();
    }
    const QByteArray commented = withoutComments("x; // Localization::string(\"Gone\")\n/* Localization::string(\"Gone\") */ y");
    EXPECT_FALSE(commented.contains("Gone"));
    EXPECT_TRUE(withoutComments("s = \"// not a comment\";").contains("not a comment"));
}

TEST(MissingTranslations, EveryTranslatedTextHasAllFourTranslations)
{
    QStringList errors;
    const test::TranslationTables tables = test::readTranslationTables(&errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const auto allowed = sameAsEnglishAllowed();
    const std::vector<FoundText> texts = textsInSources(QStringLiteral(PELKO_SOURCE_DIR "/src"));

    QStringList missing;
    for (const FoundText& text : texts) {
        for (const QString& language : {QString("de"), QString("es"), QString("fr"), QString("mk")}) {
            const auto table = tables.find(language);
            const test::TranslationEntry* entry = nullptr;
            if (table != tables.end()) {
                const auto e = table->second.find(text.english);
                if (e != table->second.end())
                    entry = &e->second;
            }
            if (!entry || !entry->compiled())
                missing.append(QStringLiteral("%1: \"%2\" (%3) has no translation").arg(language, text.english, text.where));
            else if (entry->translation == text.english && !allowed.count({language, text.english}))
                missing.append(QStringLiteral("%1: \"%2\" (%3) is translated as the English text; if the word is the same "
                                              "in that language, list it in tests/fixtures/i18n/same-as-english.txt")
                                   .arg(language, text.english, text.where));
        }
    }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}
