/*
 * Expands a quicklink's template for a query, supplies the built-in list, converts lists to and
 * from the quicklinks file, and finds which quicklink a typed query calls. json() refuses a list
 * with broken UTF-16 as a whole, and parse() rejects the whole file for one malformed element, so
 * neither ever produces a partial list.
 */
#include "core/quicklinks/Quicklinks.h"

#include "core/text/Graphemes.h"
#include "core/text/SpaceTrim.h"
#include "core/text/UnicodeCase.h"
#include "core/util/JsonWriter.h"
#include "core/util/StrictJson.h"

#include <QChar>
#include <QJsonArray>
#include <QJsonObject>

namespace pelko {

namespace {

const QString kQueryPlaceholder = QStringLiteral("{query}");
const QString kKeywordKey = QStringLiteral("keyword");
const QString kNameKey = QStringLiteral("name");
const QString kUrlKey = QStringLiteral("url");

Quicklink searchLink(const char* keyword, const char* name, const char* pageUpToQueryKey)
{
    return Quicklink{.name = QString::fromUtf8(name),
                     .url = QString::fromUtf8(pageUpToQueryKey) + QStringLiteral("={query}"),
                     .keyword = QString::fromUtf8(keyword)};
}

} // namespace

std::optional<QUrl> Quicklink::urlFor(const QString& query) const
{
    QString filled = url;
    // Without a placeholder the query is ignored and the template is parsed as it stands.
    if (filled.contains(kQueryPlaceholder)) {
        // The characters of a URL query that mean nothing to a query string's own syntax.
        static const QByteArray kept = QByteArrayLiteral("!$'()*,-.:;@_~");
        // Everything outside the unreserved set and the kept characters is escaped: "tide tables"
        // becomes "tide%20tables", and "&" becomes "%26", so a query cannot add parameters of its
        // own.
        filled.replace(kQueryPlaceholder, QString::fromLatin1(QUrl::toPercentEncoding(query, kept)));
    }
    const QUrl parsed(filled, QUrl::StrictMode);
    // An empty template gives none however it parses.
    if (filled.isEmpty() || !parsed.isValid())
        return std::nullopt;
    return parsed;
}

namespace Quicklinks {

const std::vector<Quicklink>& defaults()
{
    // Built once on first use; the returned reference stays valid for the program's lifetime.
    static const std::vector<Quicklink> links{
        searchLink("g", "Google", "https://www.google.com/search?q"),
        searchLink("ddg", "DuckDuckGo", "https://duckduckgo.com/?q"),
        searchLink("yt", "YouTube", "https://www.youtube.com/results?search_query"),
        searchLink("wiki", "Wikipedia", "https://en.wikipedia.org/w/index.php?search"),
        searchLink("maps", "Apple Maps", "https://maps.apple.com/?q"),
        searchLink("so", "Stack Overflow", "https://stackoverflow.com/search?q"),
        searchLink("mdn", "MDN Web Docs", "https://developer.mozilla.org/en-US/search?q"),
        searchLink("npm", "npm", "https://www.npmjs.com/search?q"),
        searchLink("github", "GitHub", "https://github.com/search?q"),
        searchLink("apple", "Apple Developer Docs", "https://developer.apple.com/search/?q"),
        searchLink("amazon", "Amazon", "https://www.amazon.com/s?k"),
        searchLink("imdb", "IMDb", "https://www.imdb.com/find/?q"),
    };
    return links;
}

std::optional<QByteArray> json(const std::vector<Quicklink>& links)
{
    QJsonArray array;
    for (const Quicklink& link : links) {
        // A single lone surrogate in any of the three fields rejects the whole list.
        for (const QString* text : {&link.keyword, &link.name, &link.url})
            if (!QStringView(*text).isValidUtf16())
                return std::nullopt;
        array.append(QJsonObject{{kKeywordKey, link.keyword}, {kNameKey, link.name}, {kUrlKey, link.url}});
    }
    return JsonWriter::write(array, {.escapeSlashes = true});
}

QByteArray defaultsJSON()
{
    // The built-in texts are all well-formed, so they always encode.
    return *json(defaults());
}

std::optional<std::vector<Quicklink>> parse(QByteArrayView data)
{
    // Editors elsewhere may begin a UTF-8 file with a byte-order mark.
    if (data.startsWith(QByteArrayView("\xEF\xBB\xBF")))
        data = data.sliced(3);
    const std::optional<QJsonDocument> document = StrictJson::parse(data);
    // An empty array is accepted and gives an empty list, not none.
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
    std::vector<Quicklink> links;
    links.reserve(std::size_t(array.size()));
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return std::nullopt;
        const QJsonObject object = element.toObject();
        const QJsonValue keyword = object.value(kKeywordKey);
        const QJsonValue name = object.value(kNameKey);
        const QJsonValue url = object.value(kUrlKey);
        // A missing member is an undefined value, not a string, so it rejects the file too.
        if (!keyword.isString() || !name.isString() || !url.isString())
            return std::nullopt;
        links.push_back(Quicklink{.name = name.toString(), .url = url.toString(), .keyword = keyword.toString()});
    }
    return links;
}

std::optional<Match> match(const QString& query, const std::vector<Quicklink>& links)
{
    const QString trimmed = SpaceTrim::trimmed(query);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString lowered = UnicodeCase::lowerCased(trimmed);
    for (const Quicklink& link : links) {
        // Keywords from the file are not necessarily lower-case, so each one is lowered before
        // comparing.
        const QString keyword = UnicodeCase::lowerCased(link.keyword);
        if (lowered == keyword)
            return Match{link, QString()};
        // Example: "G tide tables" lowers to "g tide tables"; keyword "g" is followed by a space,
        // so the argument is cut from the trimmed original after 1 + 1 graphemes, giving "tide
        // tables". The argument keeps the query's own letter case.
        if (lowered.size() > keyword.size() && lowered.startsWith(keyword) && lowered.at(keyword.size()) == u' ')
            return Match{link, SpaceTrim::trimmed(Graphemes::mid(trimmed, Graphemes::count(keyword) + 1))};
    }
    return std::nullopt;
}

} // namespace Quicklinks

} // namespace pelko
