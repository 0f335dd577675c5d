// Every text the sources pass to Localization::string, or mark with Localization::translatable
// for a later lookup, must have a translation in each of the four tables. The sources are read as text: the literal (or adjacent literals) inside the call,
// plain or wrapped in QStringLiteral, QLatin1String, QString::fromUtf8 and the like.

#include "TranslationFiles.h"
#include "support/SourceTree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace pelko;

namespace {

// One literal found inside a Localization call, with the relative path and 1-based line used in
// failure messages.
struct FoundText {
    QString english;
    QString where; // file:line
};

// The source with comments blanked out (newlines kept, so line numbers stay right); string and
// character literals are left alone.
QByteArray withoutComments(const QByteArray& source)
{
    QByteArray out = source;
    // The state tracks whether the scan is in code, a comment or a literal, so comment markers
    // inside string, character and raw literals survive. Only Line and Block overwrite bytes, and
    // neither overwrites a newline, so line counts stay true.
    enum { Code, Line, Block, String, Char, Raw } state = Code;
    QByteArray rawEnd;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') {
                // Only the first slash is blanked here; the Line state blanks the second one and
                // the rest of the line.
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
                // Leaves i on the closing quote, which the loop increment then steps past.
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
        // A backslash at the very end of the body is copied as is.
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
    // Only a 4000-byte window after pos is matched; the literal and its closing parentheses must
    // fit inside it.
    const QString rest = QString::fromUtf8(code.mid(pos, 4000));
    qsizetype at = 0;
    const auto w = wrapper.match(rest);
    bool wrapped = false;
    if (w.hasMatch()) {
        // Only a named wrapper with its own parenthesis counts as wrapped, and then two closing
        // parentheses are required: one for the wrapper and one for the Localization call. For
        // QStringLiteral("%1 items").arg(n), the second check meets .arg and the argument is
        // rejected.
        wrapped = !w.captured(2).isEmpty() && !w.captured(1).isEmpty() && !w.captured(1).startsWith(u'u');
        at = w.capturedEnd(0);
        if (!w.captured(1).isEmpty() && w.captured(1).startsWith(u'u'))
            at = w.capturedStart(1); // u"…" is a prefixed literal, not a call
    }
    QByteArray value;
    int pieces = 0;
    // Adjacent literals are unescaped one by one and joined, so "No layouts. " followed by "Type a
    // name" on the next line reads as one text.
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
    // Anything other than a closing parenthesis right after the literals, such as + b, means the
    // argument is not a plain literal.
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
        // A file that cannot be opened is skipped without a failure.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray code = withoutComments(file.readAll());
        const QString text = QString::fromUtf8(code);
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            // Regex offsets count UTF-16 units while literalArgument works on bytes, so the prefix
            // is re-encoded to find the byte position. A preceding … is one unit but three UTF-8
            // bytes.
            const qsizetype bytePos = text.left(match.capturedEnd(0)).toUtf8().size();
            // Calls whose argument is not a literal, such as a variable, are skipped rather than
            // reported.
            if (auto english = literalArgument(code, bytePos)) {
                // Counting newlines in the bytes gives the right line because withoutComments
                // keeps every newline.
                const int line = int(code.left(bytePos).count('\n')) + 1;
                found.push_back({*english, QDir(root).relativeFilePath(path) + QStringLiteral(":%1").arg(line)});
            }
        }
    }
    return found;
}

// A call that hands a literal to a function or lambda of the same file which passes its text
// parameter on to Localization::string: the text is translated at run time, but the scanner
// above never sees it. Such texts must be marked with Localization::translatable at the call, or
// passed to Localization::string directly.
struct WrappedText {
    // wrapper is the function or lambda name; line is the 1-based line of the call that passes the
    // literal.
    QString wrapper;
    int line = 0;
    bool operator==(const WrappedText&) const = default;
};

std::vector<WrappedText> wrappedTexts(const QByteArray& source)
{
    // Matches a function head name( or a lambda auto name = [...]( whose first parameter is a char
    // pointer, QString, QStringView, QLatin1String(View) or QByteArray. Further parameters, a
    // const and a trailing return type may follow before the opening brace. Group 3 captures the
    // name of that first parameter, the only one considered.
    static const QRegularExpression definition(QStringLiteral(
        R"((?:\b(\w+)\s*\(|\b(?:auto|const\s+auto)\s+(\w+)\s*=\s*\[[^\]]*\]\s*\()\s*)"
        R"((?:const\s+)?(?:char\s*\*|QString\s*&?|QStringView|QLatin1String(?:View)?|QByteArray\s*&?)\s*(?:const\s+)?(\w+))"
        R"(\s*(?:,[^)]*)?\)\s*(?:const\s*)?(?:->\s*[\w:]+\s*)?\{)"));
    static const QRegularExpression keywords(QStringLiteral("^(if|for|while|switch|return|catch)$"));
    const QString code = QString::fromUtf8(withoutComments(source));
    std::vector<WrappedText> found;
    for (auto m = definition.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        // Control statements whose head happens to fit the parameter shape are not taken as
        // definitions.
        if (keywords.match(name).hasMatch())
            continue;
        qsizetype end = match.capturedEnd(0);
        // Counts braces from just inside the opening one until depth returns to zero, leaving end
        // just past the matching closing brace.
        for (int depth = 1; end < code.size() && depth > 0; ++end)
            depth += code[end] == u'{' ? 1 : code[end] == u'}' ? -1 : 0;
        const QString body = code.mid(match.capturedEnd(0), end - match.capturedEnd(0));
        // The body must hand the parameter itself to Localization::string, bare or in one
        // conversion call, with nothing after it. A parameter used only in .arg(path) on another
        // text does not count.
        const QRegularExpression passesOn(
            QStringLiteral(R"(\bLocalization::string\s*\(\s*(?:(?:QString::fromUtf8|QString::fromLatin1|QLatin1String|QString)\s*\(\s*)?%1\s*\))")
                .arg(match.captured(3)));
        if (!passesOn.match(body).hasMatch())
            continue;
        // Finds calls of the wrapper whose first argument starts with a string literal, optionally
        // inside one conversion. The lookbehind skips member, scoped and longer-named calls. An
        // argument wrapped in Localization::translatable does not start with a literal, so marked
        // texts pass.
        const QRegularExpression literalCall(
            QStringLiteral(R"re((?<![\w:.>])%1\s*\(\s*(?:(?:QStringLiteral|QString::fromUtf8|QLatin1String|QString)\s*\(\s*)?(?:u8|u)?")re")
                .arg(QRegularExpression::escape(name)));
        // The whole file is searched, not only the part after the definition, and each call is
        // reported with its own line.
        for (auto c = literalCall.globalMatch(code); c.hasNext();)
            found.push_back({name, int(code.left(c.next().capturedStart(0)).count(u'\n')) + 1});
    }
    return found;
}

std::set<std::pair<QString, QString>> sameAsEnglishAllowed()
{
    std::set<std::pair<QString, QString>> allowed;
    // Each fixture line holds a language code, a tab and the English text. Blank lines, # lines,
    // and lines with no tab or a tab in first position are ignored.
    QFile file(pelko::test::sourcePath(QStringLiteral("tests/fixtures/i18n/same-as-english.txt")));
    // A missing fixture fails the test but still yields an empty set, so the scan that uses it
    // goes on.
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
    // Rows cover the accepted forms and the rejected ones: an argument extended by .arg, a
    // variable and a concatenation all give nothing. In the escape row, \\n decodes to a backslash
    // and n, not a newline.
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
        // Reading starts just after the call's opening parenthesis, the same position
        // textsInSources passes.
        const qsizetype pos = code.indexOf('(') + 1;
        EXPECT_EQ(literalArgument(code, pos), c.text) << c.code.toStdString();
    }
    const QByteArray commented = withoutComments("x; // Localization::string(\"Gone\")\n/* Localization::string(\"Gone\") */ y");
    EXPECT_FALSE(commented.contains("Gone"));
    EXPECT_TRUE(withoutComments("s = \"// not a comment\";").contains("not a comment"));
}

TEST(MissingTranslations, FindsLiteralsHandedToFileLocalWrappers)
{
    struct Case {
        const char* name;
        QByteArray code;
        std::vector<WrappedText> found;
    };
    // Both calls in the first row are found, the second one with adjacent literals. Callers
    // passing translatable(...) or a variable are not reported.
    const Case cases[] = {
        {"function wrapper",
         "QString tr(const char* english) { return Localization::string(QString::fromUtf8(english)); }\n"
         "x = tr(\"Open\");\ny = tr(\"a\" \"b\");",
         {{"tr", 2}, {"tr", 3}}},
        {"lambda wrapper with more parameters",
         "const auto text = [](const QString& english, int n) {\n  return Localization::string(english).arg(n);\n};\n"
         "text(QStringLiteral(\"%1 files\"), 2);",
         {{"text", 4}}},
        {"callers that mark their texts", "QString tr(const char* e) { return Localization::string(QString::fromUtf8(e)); }\n"
                                          "tr(Localization::translatable(\"Open\")); tr(label);",
         {}},
        {"a parameter used only as an argument of the text",
         "QString failed(const QString& path) { return Localization::string(QStringLiteral(\"%1 failed\")).arg(path); }\n"
         "failed(\"/tmp\");",
         {}},
        {"a call in a comment", "QString tr(const char* e) { return Localization::string(e); }\n// tr(\"Open\")", {}},
        {"an if is not a definition", "if (const char* e = f()) { Localization::string(e); }\nif (\"x\") {}", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrappedTexts(c.code), c.found) << c.name;
}

TEST(MissingTranslations, NoTranslatedTextPassesThroughAWrapperUnmarked)
{
    QStringList escapes;
    const QString root = pelko::test::sourcePath(QStringLiteral("src"));
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        // wrappedTexts strips comments itself, so the raw file contents are passed.
        for (const WrappedText& w : wrappedTexts(file.readAll()))
            escapes.append(QStringLiteral("%1:%2: a literal passed to %3(); call Localization::string directly or mark it "
                                          "with Localization::translatable")
                               .arg(QDir(root).relativeFilePath(file.fileName()))
                               .arg(w.line)
                               .arg(w.wrapper));
    }
    EXPECT_TRUE(escapes.isEmpty()) << escapes.join('\n').toStdString();
}

TEST(MissingTranslations, EveryTranslatedTextHasAllFourTranslations)
{
    QStringList errors;
    const test::TranslationTables tables = test::readTranslationTables(&errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const auto allowed = sameAsEnglishAllowed();
    const std::vector<FoundText> texts = textsInSources(pelko::test::sourcePath(QStringLiteral("src")));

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
            // An entry that exists but is not compiled counts as missing. A translation equal to
            // the English text passes only when the fixture lists that language and text.
            if (!entry || !entry->compiled())
                missing.append(QStringLiteral("%1: \"%2\" (%3) has no translation").arg(language, text.english, text.where));
            else if (entry->translation == text.english && !allowed.count({language, text.english}))
                missing.append(QStringLiteral("%1: \"%2\" (%3) is translated as the English text; if the word is the same "
                                              "in that language, list it in tests/fixtures/i18n/same-as-english.txt")
                                   .arg(language, text.english, text.where));
        }
    }
    // where holds file and line, so a duplicate arises only when the same text is found twice on
    // one line.
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}
