/*
 * Builds the site-search entries that open outside web pages, and answers which sections an
 * extension has and which of them run without a query. Each of the four builders makes an entry
 * whose url closure owns the moved-in base address and other arguments, and produces an address
 * only when it is later called with the user's query. Failures surface as a ConnectionFailure with
 * a translated message. searches() assembles one extension's table with a switch, and covers,
 * sections and isDirect each call it again, so no table is kept between calls.
 */
#include "core/websearch/SiteSearch.h"

#include "core/extensions/ExtensionLinks.h"
#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"
#include "core/websearch/WebEncoding.h"
#include "core/websearch/WebHosts.h"

namespace pelko {

namespace {

// Builds the exception from English text; the Localization::string lookup runs each time a closure
// throws, not when the table is built.
ConnectionFailure failure(const char* english)
{
    return ConnectionFailure(Localization::string(QString::fromUtf8(english)));
}

} // namespace

SiteSearch SiteSearch::query(QString section, QString detail, QString base, QString key, std::map<QString, QString> extra)
{
    return {std::move(section), std::move(detail), true,
            [base = std::move(base), key = std::move(key), extra = std::move(extra)](const QString& q) {
                // Copies the captured items on every call, so the query assigned below never
                // carries over into the next call; an extra item with the key's name is
                // overwritten.
                std::map<QString, QString> items = extra;
                items[key] = q;
                return LocalExtensions::webURL(base, items);
            }};
}

SiteSearch SiteSearch::path(QString section, QString detail, QString base)
{
    return {std::move(section), std::move(detail), true, [base = std::move(base)](const QString& q) {
                const QUrl url(base + WebEncoding::pathSegment(q));
                // Checked for every query, since the address exists only once the query is
                // appended.
                if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty())
                    throw failure(Localization::translatable("Could not create this search. Try another query."));
                return url;
            }};
}

SiteSearch SiteSearch::fragment(QString section, QString detail, QString base, QString prefix)
{
    return {std::move(section), std::move(detail), true,
            [base = std::move(base), prefix = std::move(prefix)](const QString& q) {
                QUrl url(base);
                // Only the base is checked here, for validity and https; unlike path, it has no
                // host check.
                if (!url.isValid() || url.scheme() != QLatin1StringView("https"))
                    throw failure(Localization::translatable("Invalid service URL."));
                // The text is encoded already: its escapes stay as they are.
                url.setFragment(prefix + WebEncoding::pathSegment(q), QUrl::TolerantMode);
                // Checked again because the address that is returned is the one with the fragment
                // set.
                if (!url.isValid())
                    throw failure(Localization::translatable("Invalid service URL."));
                return url;
            }};
}

// needsQuery is false, so isDirect reports these entries as direct; the closure ignores its
// argument and has webURL check the address, with no items, each time it runs.
SiteSearch SiteSearch::page(QString section, QString detail, QString address)
{
    return {std::move(section), std::move(detail), false,
            [address = std::move(address)](const QString&) { return LocalExtensions::webURL(address, {}); }};
}

namespace SiteSearches {

// Builds the whole table only to test whether it is empty; the default branch of searches makes
// this false outside the ten cases.
bool covers(PelkoExtension extension)
{
    return !searches(extension).empty();
}

// Each case lists its entries in the order that sections returns them; some entries share a host
// and path and differ only in their extra items, as GitHub's three /search entries differ by type.
std::vector<SiteSearch> searches(PelkoExtension extension)
{
    namespace H = WebHosts;
    using S = SiteSearch;
    // at joins a host constant and a path into https address text; s turns a UTF-8 literal into a
    // QString.
    const auto at = [](QLatin1StringView host, const char* path) { return H::https(host, QLatin1StringView(path)); };
    const auto s = [](const char* text) { return QString::fromUtf8(text); };

    switch (extension) {
    case PelkoExtension::github:
        return {
            S::query(s("Search repositories"), s("Find repositories on GitHub."), at(H::kGitHub, "/search"), s("q"),
                     {{s("type"), s("repositories")}}),
            S::query(s("Search issues & pull requests"), s("Find issues and pull requests across GitHub."),
                     at(H::kGitHub, "/search"), s("q"), {{s("type"), s("issues")}}),
            S::query(s("Search code"), s("Search code on GitHub; sign in for the full index."), at(H::kGitHub, "/search"),
                     s("q"), {{s("type"), s("code")}}),
            S::page(s("My pull requests"), s("Pull requests you opened, review requests and mentions."),
                    at(H::kGitHub, "/pulls")),
            S::page(s("My issues"), s("Issues assigned to you, created by you or mentioning you."), at(H::kGitHub, "/issues")),
            S::page(s("Notifications"), s("Your GitHub inbox."), at(H::kGitHub, "/notifications")),
            S::page(s("New repository"), s("Create a repository."), at(H::kGitHub, "/new")),
            S::page(s("Open GitHub"), s("Your GitHub home."), at(H::kGitHub, "/")),
        };
    case PelkoExtension::devdocs:
        return {
            S::query(s("MDN"), s("Web platform documentation on MDN."), at(H::kMdn, "/en-US/search"), s("q")),
            S::fragment(s("DevDocs"), s("Many languages and frameworks in one place."), at(H::kDevDocs, "/"), s("q=")),
            S::query(s("Stack Overflow"), s("Questions and answers."), at(H::kStackOverflow, "/search"), s("q")),
            S::query(s("Apple Developer"), s("Frameworks, APIs and sample code."), at(H::kAppleDeveloper, "/search/"), s("q")),
            S::query(s("Can I Use"), s("Browser support tables for web features."), at(H::kCanIUse, "/"), s("search")),
        };
    // The crates.io entry takes its section title from the host constant, not from a literal.
    case PelkoExtension::packages:
        return {
            S::query(s("PyPI"), s("Python packages."), at(H::kPyPI, "/search/"), s("q")),
            S::query(H::kCrates.toString(), s("Rust crates."), at(H::kCrates, "/search"), s("q")),
            S::query(s("RubyGems"), s("Ruby gems."), at(H::kRubyGems, "/search"), s("query")),
            S::query(s("Packagist"), s("PHP packages."), at(H::kPackagist, "/"), s("query")),
            S::query(s("Maven Central"), s("Java and Kotlin artifacts."), at(H::kMavenCentral, "/search"), s("q")),
            S::query(s("Swift Package Index"), s("Swift packages."), at(H::kSwiftPackageIndex, "/search"), s("query")),
            S::query(s("Go Packages"), s("Go modules."), at(H::kGoPackages, "/search"), s("q")),
            S::query(s("Docker Hub"), s("Container images."), at(H::kDockerHub, "/search"), s("q")),
        };
    case PelkoExtension::workspace:
        return {
            S::query(s("Search Drive"), s("Files in Google Drive."), at(H::kGoogleDrive, "/drive/search"), s("q")),
            S::fragment(s("Search Gmail"), s("Mail in your Gmail inbox."), at(H::kGmail, "/mail/u/0/"), s("search/")),
            S::page(s("New Doc"), s("A blank Google Doc."), at(H::kNewDoc, "/")),
            S::page(s("New Sheet"), s("A blank Google Sheet."), at(H::kNewSheet, "/")),
            S::page(s("New Slides"), s("A blank Google Slides deck."), at(H::kNewSlides, "/")),
            S::page(s("New Meeting"), s("Start a Google Meet call."), at(H::kNewMeeting, "/")),
            S::page(s("Calendar"), s("Google Calendar."), at(H::kGoogleCalendar, "/")),
            S::page(s("Open Drive"), s("Google Drive."), at(H::kGoogleDrive, "/")),
        };
    case PelkoExtension::trello:
        return {
            S::query(s("Search"), s("Boards and cards in Trello."), at(H::kTrello, "/search"), s("q")),
            S::page(s("Open Trello"), s("Your boards."), at(H::kTrello, "/")),
        };
    case PelkoExtension::asana:
        return {
            S::query(s("Search"), s("Tasks and projects in Asana."), at(H::kAsana, "/0/search"), s("q")),
            S::page(s("Open Asana"), s("Your Asana home."), at(H::kAsana, "/")),
        };
    case PelkoExtension::figma:
        // Figma has no desktop app on Linux: its home always opens in the browser.
        return {
            S::query(s("Search community"), s("Files, plugins and widgets in the Figma community."),
                     at(H::kFigma, "/community/search"), s("query"),
                     {{s("resource_type"), s("mixed")}, {s("sort_by"), s("relevancy")}}),
            S::page(s("Recent files"), s("Files you opened lately."), at(H::kFigma, "/files/recent")),
            S::page(s("Drafts"), s("Your drafts."), at(H::kFigma, "/files/drafts")),
            S::page(s("Open Figma"), s("Your files and teams on figma.com."), at(H::kFigma, "/")),
        };
    case PelkoExtension::inspiration:
        return {
            S::path(s("Dribbble"), s("Shots on Dribbble."), at(H::kDribbble, "/search/")),
            S::query(s("Behance"), s("Projects on Behance."), at(H::kBehance, "/search/projects"), s("search")),
            S::query(s("Pinterest"), s("Pins on Pinterest."), at(H::kPinterest, "/search/pins/"), s("q")),
        };
    case PelkoExtension::icons:
        return {
            S::query(s("Flaticon"), s("Icons on Flaticon."), at(H::kFlaticon, "/search"), s("word")),
            S::path(s("Icons8"), s("Icon sets on Icons8."), at(H::kIcons8, "/icons/set/")),
            S::query(s("Noun Project"), s("Icons on the Noun Project."), at(H::kNounProject, "/search/icons/"), s("q")),
            S::query(s("Lucide"), s("The open-source Lucide icon set."), at(H::kLucide, "/icons/"), s("search")),
            // The app exists only on the other desktop: Linux always gets the download page.
            S::page(s("SF Symbols"), s("Apple's SF Symbols app when installed, otherwise the download page."),
                    at(H::kAppleDeveloper, "/sf-symbols/")),
        };
    case PelkoExtension::webSearch:
        return {
            S::query(s("YouTube"), s("Videos on YouTube."), at(H::kYouTube, "/results"), s("search_query")),
            S::query(s("Wikipedia"), s("Articles on Wikipedia."), at(H::kWikipedia, "/w/index.php"), s("search")),
            S::query(s("Amazon"), s("Products on Amazon."), at(H::kAmazon, "/s"), s("k")),
            S::query(s("IMDb"), s("Films, shows and people on IMDb."), at(H::kImdb, "/find/"), s("q")),
            S::query(s("Reddit"), s("Posts and communities on Reddit."), at(H::kReddit, "/search/"), s("q")),
            S::query(s("Google Images"), s("Image results on Google."), at(H::kGoogle, "/search"), s("q"),
                     {{s("tbm"), s("isch")}}),
        };
    // Every other extension gets an empty table, which covers, sections and isDirect all treat as
    // "not a site-search extension".
    default:
        return {};
    }
}

// Rebuilds the table and keeps only the titles, in table order; the list is empty for an extension
// that is not covered.
QStringList sections(PelkoExtension extension)
{
    QStringList titles;
    for (const SiteSearch& search : searches(extension))
        titles << search.section;
    return titles;
}

// Returns at the first exact, case-sensitive title match: for trello, "Open Trello" gives true,
// "Search" gives false, and "search" gives false because no entry matches.
bool isDirect(PelkoExtension extension, const QString& section)
{
    for (const SiteSearch& search : searches(extension)) {
        if (search.section == section)
            return !search.needsQuery;
    }
    return false;
}

} // namespace SiteSearches

} // namespace pelko
