#pragma once

#include <QString>
#include <QUrl>

namespace pelko {

// The addresses of the Jira extension, which opens the user's own Jira site (and the Confluence
// wiki beside it) in the browser, where the user's sign-in applies.
namespace JiraExtension {

// The sections of the extension, as the row builder compares them.
inline constexpr const char* kSearch = "Search";
inline constexpr const char* kOpenJira = "Open Jira";
inline constexpr const char* kMyIssues = "My issues";
inline constexpr const char* kActiveSprint = "Active sprint";
inline constexpr const char* kSearchJql = "Search JQL";
inline constexpr const char* kSearchConfluence = "Search Confluence";
inline constexpr const char* kOpenConfluence = "Open Confluence";
inline constexpr const char* kConfigureSite = "Configure site";

// Where the saved site address is kept, in its normalised form.
inline constexpr const char* kSiteKey = "extension.jira.site";

// A typed site address, trimmed, checked and normalised: an https address (the scheme in any
// case) with a host, without user name, password, query or fragment, and without a "." or ".."
// path part; the scheme is written in lower case and trailing "/" are removed, so a context path
// ("/jira") stays. Throws ConnectionFailure with the translated message otherwise.
QUrl siteURL(const QString& text);

// Whether a trimmed query is an issue key ("ABC-12", in any case).
bool isIssueKey(const QString& query);

// The address to open for a section and query under a site (checked with siteURL first): the site,
// its wiki, a Confluence search, an issue by key, the user's open issues, the active sprint, a JQL
// search, or else a quick search. Throws ConnectionFailure.
QUrl destination(const QString& site, const QString& section, const QString& query);

} // namespace JiraExtension

} // namespace pelko
