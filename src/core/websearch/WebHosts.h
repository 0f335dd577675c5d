/*
 * Collects, as compile-time Latin-1 views, the host names that the web-search, site-search and
 * web-page code joins into https addresses, along with the helper that joins them. Callers pass a
 * constant and a path to https and get a QString back; nothing else is stored.
 */
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace pelko {

// The public web host of every outside service that the web searches, the site searches and the
// web-page extensions open. Every address they build is "https://" + one of these + a path.
namespace WebHosts {

// Search engines.
inline constexpr QLatin1StringView kGoogle{"www.google.com"};
// builtinTemplate joins each engine host with /search?q= and the placeholder, except DuckDuckGo's,
// which uses /?q=.
inline constexpr QLatin1StringView kDuckDuckGo{"duckduckgo.com"};
inline constexpr QLatin1StringView kBing{"www.bing.com"};
inline constexpr QLatin1StringView kBrave{"search.brave.com"};
inline constexpr QLatin1StringView kEcosia{"www.ecosia.org"};
inline constexpr QLatin1StringView kKagi{"kagi.com"};

// Searched elsewhere and by the site searches.
inline constexpr QLatin1StringView kYouTube{"www.youtube.com"};
// The webSearch site search queries /w/index.php on this host.
inline constexpr QLatin1StringView kWikipedia{"en.wikipedia.org"};
inline constexpr QLatin1StringView kAppleMaps{"maps.apple.com"};
inline constexpr QLatin1StringView kGitHub{"github.com"};
inline constexpr QLatin1StringView kMdn{"developer.mozilla.org"};
inline constexpr QLatin1StringView kDevDocs{"devdocs.io"};
inline constexpr QLatin1StringView kStackOverflow{"stackoverflow.com"};
// Shared by two site-search tables: the devdocs search at /search/ and the SF Symbols page at
// /sf-symbols/.
inline constexpr QLatin1StringView kAppleDeveloper{"developer.apple.com"};
inline constexpr QLatin1StringView kCanIUse{"caniuse.com"};
inline constexpr QLatin1StringView kPyPI{"pypi.org"};
inline constexpr QLatin1StringView kCrates{"crates.io"};
inline constexpr QLatin1StringView kRubyGems{"rubygems.org"};
inline constexpr QLatin1StringView kPackagist{"packagist.org"};
inline constexpr QLatin1StringView kMavenCentral{"central.sonatype.com"};
inline constexpr QLatin1StringView kSwiftPackageIndex{"swiftpackageindex.com"};
inline constexpr QLatin1StringView kGoPackages{"pkg.go.dev"};
inline constexpr QLatin1StringView kDockerHub{"hub.docker.com"};
// Used both by the Drive search under /drive/search and by the plain Open Drive page.
inline constexpr QLatin1StringView kGoogleDrive{"drive.google.com"};
inline constexpr QLatin1StringView kGmail{"mail.google.com"};
// These short hosts are opened at "/" as fixed pages, one each for a blank doc, sheet, deck and
// meeting.
inline constexpr QLatin1StringView kNewDoc{"doc.new"};
inline constexpr QLatin1StringView kNewSheet{"sheet.new"};
inline constexpr QLatin1StringView kNewSlides{"slides.new"};
inline constexpr QLatin1StringView kNewMeeting{"meet.new"};
inline constexpr QLatin1StringView kGoogleCalendar{"calendar.google.com"};
inline constexpr QLatin1StringView kTrello{"trello.com"};
inline constexpr QLatin1StringView kAsana{"app.asana.com"};
inline constexpr QLatin1StringView kFigma{"www.figma.com"};
inline constexpr QLatin1StringView kDribbble{"dribbble.com"};
inline constexpr QLatin1StringView kBehance{"www.behance.net"};
inline constexpr QLatin1StringView kPinterest{"www.pinterest.com"};
inline constexpr QLatin1StringView kFlaticon{"www.flaticon.com"};
inline constexpr QLatin1StringView kIcons8{"icons8.com"};
inline constexpr QLatin1StringView kNounProject{"thenounproject.com"};
inline constexpr QLatin1StringView kLucide{"lucide.dev"};
inline constexpr QLatin1StringView kAmazon{"www.amazon.com"};
inline constexpr QLatin1StringView kImdb{"www.imdb.com"};
inline constexpr QLatin1StringView kReddit{"www.reddit.com"};

// The web-page extensions.
inline constexpr QLatin1StringView kGiphy{"giphy.com"};
// WebPageExtensions maps gif, fonts, npm and unsplash to these four hosts.
inline constexpr QLatin1StringView kGoogleFonts{"fonts.google.com"};
inline constexpr QLatin1StringView kNpm{"www.npmjs.com"};
inline constexpr QLatin1StringView kUnsplash{"unsplash.com"};

// "https://" + host + path.
inline QString https(QLatin1StringView host, QLatin1StringView path)
{
    return QLatin1StringView("https://") + host + path;
}

} // namespace WebHosts

} // namespace pelko
