#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <array>
#include <optional>

namespace pelko {

// The engines the web-search row can search with: six with a fixed address template and one
// whose template the user writes. The raw value is what "webSearchEngine" stores; the user's
// template is stored under "webSearchTemplate" (this type reads neither).
enum class WebSearchEngine { google, duckDuckGo, bing, brave, ecosia, kagi, custom };

namespace WebSearchEngines {

// The token a template holds where the query goes.
inline constexpr QStringView kPlaceholder = u"{query}";

// The seven engines in declaration order, which is also the settings picker's order.
const std::array<WebSearchEngine, 7>& allCases();
QString rawValue(WebSearchEngine engine);
// The engine with that raw value (compared exactly); none for anything else.
std::optional<WebSearchEngine> fromRawValue(QStringView raw);
// The engine's display name, the same in every language.
QString label(WebSearchEngine engine);
// The built-in template ("https://<host>/search?q={query}"); empty for custom.
QString builtinTemplate(WebSearchEngine engine);

// The search address for a query: the trimmed query, encoded with WebEncoding::searchTerm, in
// place of every "{query}" of the engine's template (for custom, `customTemplate` trimmed; the
// built-in engines ignore it). None for a blank query, a template without "{query}", or a result
// that is not an https address with a host and without user name or password.
std::optional<QUrl> url(WebSearchEngine engine, const QString& query, const QString& customTemplate);

} // namespace WebSearchEngines

} // namespace pelko
