/*
 * Supplies, for the four browser-only search extensions, the texts of their rows and the address
 * each query opens. host maps an extension to its WebHosts constant and gives an empty view for
 * any other extension. service returns fixed row texts per extension. searchURL trims the query
 * and opens the home page when nothing is left; otherwise it builds either a path-segment address
 * (gif, unsplash) or a query-item address (fonts, npm).
 */
#include "core/websearch/WebPageExtensions.h"

#include "core/extensions/ExtensionLinks.h"
#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"
#include "core/websearch/WebEncoding.h"
#include "core/websearch/WebHosts.h"

namespace pelko::WebPageExtensions {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QLatin1StringView host(PelkoExtension extension)
{
    switch (extension) {
    case PelkoExtension::gif: return WebHosts::kGiphy;
    case PelkoExtension::fonts: return WebHosts::kGoogleFonts;
    case PelkoExtension::npm: return WebHosts::kNpm;
    case PelkoExtension::unsplash: return WebHosts::kUnsplash;
    default: return {};
    }
}

// The query as a path segment after `path`; a failure gives `message`.
QUrl pathSearch(PelkoExtension extension, const char* path, const QString& query, const char* message)
{
    const QUrl url(WebHosts::https(host(extension), QLatin1StringView(path)) + WebEncoding::pathSegment(query));
    // The English message passed in is translated only here, when the address fails.
    if (!url.isValid() || url.host().isEmpty())
        throw ConnectionFailure(Localization::string(s(message)));
    return url;
}

} // namespace

// Builds a new Service on each call; the row ids carry the extension's short name as a prefix, and
// the help row's action is left empty.
std::optional<Service> service(PelkoExtension extension)
{
    switch (extension) {
    case PelkoExtension::gif:
        return Service{
            s("Search GIFs"), s("Trending GIFs"),
            {s("gif.trending"), s("Trending GIFs on GIPHY"), s("Browse and copy GIFs in your browser."), s("Open GIPHY")},
            {s("gif.search"), s("Search GIPHY for "), s("Browse and copy matching GIFs in your browser · no API key needed."),
             s("Search GIPHY")},
            {s("gif.help"), s("Search for a GIF"),
             s("Type a reaction, mood or phrase, such as happy dance. Return opens GIPHY in your browser."), {}}};
    case PelkoExtension::fonts:
        return Service{
            s("Search Fonts"), s("Explore Fonts"),
            {s("fonts.explore"), s("Explore Google Fonts"), s("Preview and download fonts in your browser."),
             s("Open Google Fonts")},
            {s("fonts.search"), s("Search Google Fonts for "),
             s("Preview and download matching fonts in your browser · no API key needed."), s("Search Google Fonts")},
            {s("fonts.help"), s("Search for a font"),
             s("Type a font family, such as Roboto or Fira Code. Return opens Google Fonts in your browser."), {}}};
    case PelkoExtension::npm:
        return Service{
            s("Search Packages"), s("Open npm"),
            {s("npm.home"), s("Open npm"), s("Browse packages on npmjs.com."), s("Open npm")},
            {s("npm.search"), s("Search npm for "), s("View packages and documentation in your browser · no API key needed."),
             s("Search npm")},
            {s("npm.help"), s("Search for an npm package"),
             s("Type a package name or keyword, such as react or @types/node. Return opens npm in your browser."), {}}};
    case PelkoExtension::unsplash:
        return Service{
            s("Search Photos"), s("Explore Photos"),
            {s("unsplash.trending"), s("Explore Photos on Unsplash"), s("Browse and download photos in your browser."),
             s("Open Unsplash")},
            {s("unsplash.search"), s("Search Unsplash for "),
             s("Browse and download matching photos in your browser · no API key needed."), s("Search Unsplash")},
            {s("unsplash.help"), s("Search for photos"),
             s("Type a subject or style, such as mountain sunset. Return opens Unsplash in your browser."), {}}};
    default:
        return std::nullopt;
    }
}

QUrl searchURL(PelkoExtension extension, const QString& query)
{
    const QString q = query.trimmed();
    const QString home = WebHosts::https(host(extension), QLatin1StringView("/"));
    if (q.isEmpty())
        return QUrl(home);
    switch (extension) {
    case PelkoExtension::gif:
        return pathSearch(extension, "/search/", q, Localization::translatable("Could not create this GIF search. Try another query."));
    case PelkoExtension::unsplash:
        return pathSearch(extension, "/s/photos/", q,
                          Localization::translatable("Could not create this photo search. Try another query."));
    case PelkoExtension::fonts:
        // Fonts searches its home page with the item query=q, and npm uses /search with q; in both
        // cases LocalExtensions::webURL encodes and checks the address.
        return LocalExtensions::webURL(home, {{s("query"), q}});
    case PelkoExtension::npm:
        return LocalExtensions::webURL(WebHosts::https(host(extension), QLatin1StringView("/search")), {{s("q"), q}});
    default:
        // Reached only for an extension outside the four when the query is not empty.
        throw ConnectionFailure(Localization::string(s("Invalid service URL.")));
    }
}

} // namespace pelko::WebPageExtensions
