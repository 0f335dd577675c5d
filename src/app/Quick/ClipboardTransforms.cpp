/*
 * Provides the clipboard text transforms as one static table of entries, each with an id, title,
 * subtitle, symbol name and function. find() looks an entry up by id, and clipboardText() hands
 * over clipboard text unless it is blank. Every function returns an optional so the JSON
 * transforms can reject invalid input while the other transforms always succeed.
 */
#include "app/Quick/ClipboardTransforms.h"

#include "app/Quick/QuickText.h"
#include "core/i18n/Localization.h"
#include "core/text/Trim.h"
#include "platform/Clipboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace pelko::ClipboardTransforms {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028)
           || c == QChar(0x2029);
}

// Qt's writer escapes "/" nowhere, but writes a top-level fragment only through a wrapping
// array; the wrapper is cut off again.
std::optional<QString> json(const QString& text, bool pretty)
{
    QJsonParseError error{};
    // Wrapping the text in brackets lets a bare scalar such as 42 or "x" parse as the sole element
    // of an array.
    const QByteArray wrapped = "[" + text.toUtf8() + "]";
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    // Exactly one element is required. For example, "1,2" becomes [1,2] with two elements and
    // empty text becomes [], and both are rejected.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    const QJsonValue value = document.array().at(0);
    if (value.isArray() || value.isObject()) {
        const QJsonDocument inner = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
        QByteArray out = inner.toJson(pretty ? QJsonDocument::Indented : QJsonDocument::Compact);
        // The trailing newline that toJson adds is removed.
        if (out.endsWith('\n'))
            out.chop(1);
        return QString::fromUtf8(out);
    }
    // A scalar is written inside a one-element array and the outer brackets are then cut, so [42]
    // becomes 42. Pretty printing makes no difference for scalars.
    QByteArray out = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(out.mid(1, out.size() - 2));
}

} // namespace

QString titleCase(const QString& text)
{
    // Lowercasing first means only word starts end up uppercase. For example, "hELLO wORLD"
    // becomes "Hello World".
    QString out = text.toLower();
    bool start = true;
    for (QChar& c : out) {
        // An apostrophe continues the word, so "don't" becomes "Don't", not "Don'T". A leading
        // digit also ends the word start, so "3rd" stays "3rd".
        if (c.isLetterOrNumber() || c == u'\'') {
            if (start && c.isLetter())
                c = c.toUpper();
            start = false;
        } else {
            start = true;
        }
    }
    return out;
}

QString trimLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isLineBreak(c)) {
            line += c;
            continue;
        }
        // A CR directly followed by LF counts as a single break.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        lines.append(trimSpacesAndTabs(line));
        line.clear();
    }
    // The last line is appended even when it is empty, so the number of line breaks is kept. Every
    // kind of break comes out as "\n".
    lines.append(trimSpacesAndTabs(line));
    return lines.join(u'\n');
}

std::optional<QString> prettyJson(const QString& text)
{
    return json(text, true);
}

std::optional<QString> minifiedJson(const QString& text)
{
    return json(text, false);
}

QString slug(const QString& text)
{
    QString folded;
    // Decomposing with NFKD and dropping the nonspacing marks removes accents. For example, "é"
    // becomes "e".
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    folded = folded.toCaseFolded().toLower();
    QString dashed;
    for (const QChar c : folded)
        dashed += c.isLetterOrNumber() ? c : u'-';
    // Each character that is not a letter or number becomes a dash, and splitting with empty parts
    // skipped collapses runs and trims the ends. For example, "Hello, World!" becomes
    // "hello-world".
    return dashed.split(u'-', Qt::SkipEmptyParts).join(u'-');
}

const std::vector<Transform>& all()
{
    // The table is built once, on the first call, so the localized titles are those in effect at
    // that moment.
    static const std::vector<Transform> table{
        {QStringLiteral("plain"), Localization::string(QStringLiteral("Paste as Plain Text")),
         Localization::string(QStringLiteral("Drop formatting from the clipboard")), QStringLiteral("textformat"),
         [](const QString& t) { return std::optional<QString>(t); }},
        {QStringLiteral("upper"), Localization::string(QStringLiteral("Paste Clipboard Uppercase")),
         Localization::string(QStringLiteral("LIKE THIS")), QStringLiteral("textformat.size.larger"),
         [](const QString& t) { return std::optional<QString>(t.toUpper()); }},
        {QStringLiteral("lower"), Localization::string(QStringLiteral("Paste Clipboard Lowercase")),
         Localization::string(QStringLiteral("like this")), QStringLiteral("textformat.size.smaller"),
         [](const QString& t) { return std::optional<QString>(t.toLower()); }},
        {QStringLiteral("title"), Localization::string(QStringLiteral("Paste Clipboard Title Case")),
         Localization::string(QStringLiteral("Like This")), QStringLiteral("textformat.abc"),
         [](const QString& t) { return std::optional<QString>(titleCase(t)); }},
        {QStringLiteral("trim"), Localization::string(QStringLiteral("Paste Clipboard Trimmed")),
         Localization::string(QStringLiteral("Strip leading and trailing whitespace on every line")),
         QStringLiteral("scissors"), [](const QString& t) { return std::optional<QString>(trimLines(t)); }},
        {QStringLiteral("json"), Localization::string(QStringLiteral("Paste Clipboard as Pretty JSON")),
         Localization::string(QStringLiteral("Indented, slashes unescaped")), QStringLiteral("curlybraces"), prettyJson},
        {QStringLiteral("jsonmin"), Localization::string(QStringLiteral("Paste Clipboard as Minified JSON")),
         Localization::string(QStringLiteral("One line")), QStringLiteral("curlybraces"), minifiedJson},
        {QStringLiteral("slug"), Localization::string(QStringLiteral("Paste Clipboard as Slug")),
         QStringLiteral("like-this-for-urls"), QStringLiteral("link"),
         [](const QString& t) { return std::optional<QString>(slug(t)); }},
    };
    return table;
}

const Transform* find(const QString& id)
{
    // The table is scanned in order and the first entry with the id is returned; an unknown id
    // gives nullptr.
    for (const Transform& transform : all())
        if (transform.id == id)
            return &transform;
    return nullptr;
}

std::optional<QString> clipboardText(const Clipboard& clipboard)
{
    const QString text = clipboard.text();
    // Whitespace-only text gives none, but the text that is returned keeps its original
    // surrounding whitespace.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace pelko::ClipboardTransforms
