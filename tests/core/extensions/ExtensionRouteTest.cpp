// A typed root query such as "brew wget" opens an installed extension with the rest as its text.
#include "core/extensions/PelkoExtension.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pelko {
namespace {

std::string routeDescription(const std::optional<Route>& route)
{
    if (!route)
        return "no route";
    std::ostringstream out;
    out << PelkoExtensions::rawValue(route->extension).toStdString() << ", \"" << route->text.toStdString() << "\", "
        << (route->section ? "\"" + route->section->toStdString() + "\"" : std::string("no section"));
    return out.str();
}

// Stands in for the app's QR-code finder: it finds the text after "qr code ".
std::optional<QString> routeQrCodeFinder(const QString& query)
{
    const QString lead = QStringLiteral("qr code ");
    if (query.startsWith(lead))
        return query.mid(lead.size());
    return std::nullopt;
}

std::optional<QString> routeFinderThatAlwaysFinds(const QString&)
{
    return QStringLiteral("found");
}

TEST(ExtensionRoute, QueriesRouteToTheInstalledExtensionTheyName)
{
    using enum PelkoExtension;
    const ExtensionSet none;
    const ExtensionSet all = ExtensionSet::all();
    const QString longText(10'000, u'a');
    const QString longSpaces(10'000, u' ');
    const auto to = [](PelkoExtension extension, const QString& text, std::optional<QString> section = std::nullopt) {
        return std::optional<Route>(Route{extension, text, std::move(section)});
    };

    struct RouteCase {
        const char* name;
        QString query;
        ExtensionSet installed;
        std::optional<Route> expected;
        PelkoExtensions::QrText qrText = nullptr;
    };
    const RouteCase cases[] = {
        {"a fresh install routes nothing", "brew wget", none, std::nullopt},
        {"the keyword and a package", "brew wget", {homebrew}, to(homebrew, "wget")},
        {"the word is lower-cased, the text keeps its case", "BREW Wget", {homebrew}, to(homebrew, "Wget")},
        {"a lone keyword", "brew", all, std::nullopt},
        {"a keyword and one space", "brew ", all, std::nullopt},
        {"a keyword and two spaces: empty text", "brew  ", all, to(homebrew, "")},
        {"whitespace around both pieces", " brew   wget  ", all, to(homebrew, "wget")},
        {"a short word opens its section", "yt cats", {webSearch}, to(webSearch, "cats", "YouTube")},
        {"short words are lower-cased too", "YT cats", {webSearch}, to(webSearch, "cats", "YouTube")},
        {"the keyword opens no section", "web cats", {webSearch}, to(webSearch, "cats")},
        {"gh", "gh foo", {github}, to(github, "foo", "Search repositories")},
        {"github", "github foo", {github}, to(github, "foo")},
        {"the longest short word", "pinterest cats", {inspiration}, to(inspiration, "cats", "Pinterest")},
        {"one letter longer than the longest word", "pinterests cats", all, std::nullopt},
        {"a word that only begins with a keyword", "brewery wget", all, std::nullopt},
        {"an unknown word", "foo bar", all, std::nullopt},
        {"nothing typed", "", all, std::nullopt},
        {"only whitespace", "   \t ", all, std::nullopt},

        {"an uninstalled extension routes nowhere", "brew wget", ExtensionSet{homebrew}.complement(), std::nullopt},
        {"nor does its short word", "yt cats", ExtensionSet{webSearch}.complement(), std::nullopt},
        {"against the uninstalled ones it is found", "brew wget", ExtensionSet{slack}.complement(), to(homebrew, "wget")},

        {"QR text found in the query replaces the text", "qr code hello", {qr}, to(qr, "hello"), routeQrCodeFinder},
        {"without QR text the typed text stays", "qr hello", {qr}, to(qr, "hello"), routeQrCodeFinder},
        {"without a finder the typed text stays", "qr code hello", {qr}, to(qr, "code hello")},
        {"only the QR-code extension asks the finder", "brew wget", all, to(homebrew, "wget"), routeFinderThatAlwaysFinds},

        {"a tab separates", "brew\twget", all, to(homebrew, "wget")},
        {"a line feed separates", "brew\nwget", all, to(homebrew, "wget")},
        {"line breaks are trimmed from the text", "\n\tbrew\r\nwget\n", all, to(homebrew, "wget")},
        {"a keyword and one tab", "brew\t", all, std::nullopt},
        {"a keyword and two line breaks", "brew\n\n", all, to(homebrew, "")},
        {"a no-break space separates", "brew\u00A0wget", all, to(homebrew, "wget")},
        {"an ideographic space separates", "brew\u3000wget", all, to(homebrew, "wget")},
        {"whitespace inside the text stays", "brew wget  curl", all, to(homebrew, "wget  curl")},

        {"emoji in the text", "brew \U0001F37A beer", all, to(homebrew, "\U0001F37A beer")},
        {"an emoji word", "\U0001F37A wget", all, std::nullopt},
        {"an emoji stuck to the keyword", "brew\U0001F37A wget", all, std::nullopt},
        {"right-to-left text", "brew \u05E9\u05DC\u05D5\u05DD", all, to(homebrew, "\u05E9\u05DC\u05D5\u05DD")},
        {"a right-to-left word", "\u0645\u0631\u062D\u0628\u0627 brew", all, std::nullopt},
        {"the Kelvin sign lower-cases to k", "p\u212Ag rust", all, to(packages, "rust")},
        {"a dotted capital I does not lower-case to i", "l\u0130near x", all, std::nullopt},

        {"a text of 10,000 characters", "brew " + longText, all, to(homebrew, longText)},
        {"a word of 10,000 characters", longText + " wget", all, std::nullopt},
        {"10,000 spaces before the keyword", longSpaces + "brew wget", all, to(homebrew, "wget")},
        {"10,000 spaces after the keyword", "brew" + longSpaces, all, to(homebrew, "")},
    };
    for (const RouteCase& c : cases) {
        const std::optional<Route> actual = PelkoExtensions::route(c.query, c.installed, c.qrText);
        EXPECT_EQ(actual, c.expected) << c.name << ": got " << routeDescription(actual) << ", expected "
                                      << routeDescription(c.expected);
    }
}

// Every keyword and every short word of the catalogue leads back to its own extension, so no
// word is shadowed by an earlier one or lost in the lookup.
TEST(ExtensionRoute, EveryWordOfTheCatalogueRoutesToItsExtension)
{
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        const QString keyword = PelkoExtensions::keyword(extension);
        const Route plain{extension, "x", std::nullopt};
        EXPECT_EQ(PelkoExtensions::route(keyword + " x", ExtensionSet::all()), plain) << keyword.toStdString();
        EXPECT_EQ(PelkoExtensions::route(keyword.toUpper() + " x", {extension}), plain) << keyword.toStdString();
        for (const auto& [word, section] : PelkoExtensions::keywordSections(extension)) {
            const Route toSection{extension, "x", section};
            EXPECT_EQ(PelkoExtensions::route(word + " x", ExtensionSet::all()), toSection) << word.toStdString();
            EXPECT_EQ(PelkoExtensions::route(word + " x", ExtensionSet{extension}.complement()), std::nullopt)
                << word.toStdString();
        }
    }
}

} // namespace
} // namespace pelko
