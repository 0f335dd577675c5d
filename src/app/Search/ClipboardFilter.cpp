/*
 * Splits a clipboard-history query into filter tokens and the leftover search text, then tests
 * entries against those filters. parse reads "pinned", "kind:" and "from:" tokens into fields and
 * rejoins every other word with single spaces. allows checks pinned first, then the source app,
 * then the kind.
 */
#include "app/Search/ClipboardFilter.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace pelko {

namespace {

const QHash<QString, QString>& kindAliases()
{
    static const QHash<QString, QString> aliases{
        {QStringLiteral("image"), QStringLiteral("image")},   {QStringLiteral("images"), QStringLiteral("image")},
        {QStringLiteral("photo"), QStringLiteral("image")},   {QStringLiteral("picture"), QStringLiteral("image")},
        {QStringLiteral("screenshot"), QStringLiteral("image")}, {QStringLiteral("text"), QStringLiteral("text")},
        {QStringLiteral("link"), QStringLiteral("link")},     {QStringLiteral("links"), QStringLiteral("link")},
        {QStringLiteral("url"), QStringLiteral("link")},      {QStringLiteral("urls"), QStringLiteral("link")},
        {QStringLiteral("file"), QStringLiteral("file")},     {QStringLiteral("files"), QStringLiteral("file")},
    };
    return aliases;
}

QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

ClipboardFilter ClipboardFilter::parse(const QString& query)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    ClipboardFilter filter;
    QStringList words;
    for (const QString& piece : query.split(whiteSpace, Qt::SkipEmptyParts)) {
        const QString token = piece.toLower();
        // Tokens are compared lower-cased, but words kept as text keep their typed case.
        if (token == QLatin1String("pinned") || token == QLatin1String("pinned:")) {
            filter.pinnedOnly = true;
        } else if (token.startsWith(QLatin1String("kind:")) && token.size() > 5) {
            const QString kind = token.mid(5);
            // Names outside the alias table pass through as typed, and allows then accepts every
            // entry for them. A later "kind:" or "from:" token replaces an earlier one.
            filter.kind = kindAliases().value(kind, kind);
        } else if (token.startsWith(QLatin1String("from:")) && token.size() > 5) {
            filter.source = token.mid(5);
        } else {
            words.append(piece);
        }
    }
    filter.text = words.join(QLatin1Char(' '));
    return filter;
}

bool ClipboardFilter::allows(ClipboardEntry::Kind entryKind, const QString& content, bool pinned,
                             const std::optional<QString>& sourceApp) const
{
    if (pinnedOnly && !pinned)
        return false;
    // Spaces are removed on both sides and the app name is lower-cased, so "from:textedit" matches
    // an app named "Text Edit". An entry without a source app compares as empty text and fails any
    // "from:" filter.
    if (source && !withoutSpaces(sourceApp.value_or(QString()).toLower()).contains(withoutSpaces(*source)))
        return false;
    if (!kind)
        return true;
    if (*kind == QLatin1String("image"))
        return entryKind == ClipboardEntry::Kind::image;
    if (*kind == QLatin1String("file"))
        return entryKind == ClipboardEntry::Kind::files;
    if (*kind == QLatin1String("text"))
        return entryKind == ClipboardEntry::Kind::text;
    if (*kind == QLatin1String("link")) {
        if (entryKind != ClipboardEntry::Kind::text)
            return false;
        const QString trimmed = content.trimmed();
        return (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
            && !trimmed.contains(QLatin1Char(' '));
    }
    return true;
}

} // namespace pelko
