/*
 * Describes the selectable web search engines: their order, the raw strings they are saved under,
 * their display labels, their built-in address templates, and the address for a query. url takes a
 * template (the built-in one, or the trimmed custom one for custom) and puts the
 * searchTerm-encoded query in place of the placeholder. It returns the address only when it is an
 * https address with a host and no user information.
 */
#include "core/websearch/WebSearchEngine.h"

#include "core/websearch/WebEncoding.h"
#include "core/websearch/WebHosts.h"

namespace pelko::WebSearchEngines {

const std::array<WebSearchEngine, 7>& allCases()
{
    using E = WebSearchEngine;
    // fromRawValue scans the engines in this order; custom is the last of the seven.
    static constexpr std::array<WebSearchEngine, 7> all{E::google, E::duckDuckGo, E::bing, E::brave,
                                                        E::ecosia, E::kagi,       E::custom};
    return all;
}

QString rawValue(WebSearchEngine engine)
{
    switch (engine) {
    case WebSearchEngine::google: return QStringLiteral("google");
    case WebSearchEngine::duckDuckGo: return QStringLiteral("duckDuckGo");
    case WebSearchEngine::bing: return QStringLiteral("bing");
    case WebSearchEngine::brave: return QStringLiteral("brave");
    case WebSearchEngine::ecosia: return QStringLiteral("ecosia");
    case WebSearchEngine::kagi: return QStringLiteral("kagi");
    case WebSearchEngine::custom: return QStringLiteral("custom");
    }
    return {};
}

// Exact, case-sensitive match against rawValue: "bing" gives bing, while "Bing" or an unknown
// string gives none.
std::optional<WebSearchEngine> fromRawValue(QStringView raw)
{
    for (WebSearchEngine engine : allCases()) {
        if (raw == rawValue(engine))
            return engine;
    }
    return std::nullopt;
}

QString label(WebSearchEngine engine)
{
    switch (engine) {
    case WebSearchEngine::google: return QStringLiteral("Google");
    case WebSearchEngine::duckDuckGo: return QStringLiteral("DuckDuckGo");
    case WebSearchEngine::bing: return QStringLiteral("Bing");
    case WebSearchEngine::brave: return QStringLiteral("Brave Search");
    case WebSearchEngine::ecosia: return QStringLiteral("Ecosia");
    case WebSearchEngine::kagi: return QStringLiteral("Kagi");
    case WebSearchEngine::custom: return QStringLiteral("Custom");
    }
    return {};
}

QString builtinTemplate(WebSearchEngine engine)
{
    const QLatin1StringView search("/search?q={query}");
    switch (engine) {
    case WebSearchEngine::google: return WebHosts::https(WebHosts::kGoogle, search);
    case WebSearchEngine::duckDuckGo: return WebHosts::https(WebHosts::kDuckDuckGo, QLatin1StringView("/?q={query}"));
    case WebSearchEngine::bing: return WebHosts::https(WebHosts::kBing, search);
    case WebSearchEngine::brave: return WebHosts::https(WebHosts::kBrave, search);
    case WebSearchEngine::ecosia: return WebHosts::https(WebHosts::kEcosia, search);
    case WebSearchEngine::kagi: return WebHosts::https(WebHosts::kKagi, search);
    // custom has no template of its own; url reads the caller's custom template instead.
    case WebSearchEngine::custom: return {};
    }
    return {};
}

std::optional<QUrl> url(WebSearchEngine engine, const QString& query, const QString& customTemplate)
{
    // An empty or whitespace-only query gives no address, whatever the engine.
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString address = engine == WebSearchEngine::custom ? customTemplate.trimmed() : builtinTemplate(engine);
    if (!address.contains(kPlaceholder))
        return std::nullopt;
    // Every occurrence of the placeholder is replaced by the encoded query; for example, "c++
    // tips" becomes c%2B%2B%20tips.
    address.replace(kPlaceholder.toString(), WebEncoding::searchTerm(trimmed));

    // QUrl lower-cases the scheme, so its exact spelling is checked on the text.
    if (!address.startsWith(QLatin1StringView("https:")))
        return std::nullopt;
    const QUrl url(address);
    // An "@" in the authority is user information, even an empty one ("https://@host").
    if (!url.isValid() || url.isRelative() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty()
        || url.authority(QUrl::FullyEncoded).contains(u'@'))
        return std::nullopt;
    return url;
}

} // namespace pelko::WebSearchEngines
