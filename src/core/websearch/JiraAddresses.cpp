/*
 * Turns a user-entered site address and a section into the web address to open. siteURL checks and
 * normalises the address, throwing ConnectionFailure with a localized message when it is refused.
 * destination then picks a path under that site by section, and for searches passes query items to
 * LocalExtensions::webURL.
 */
#include "core/websearch/JiraAddresses.h"

#include "core/extensions/ExtensionLinks.h"
#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"

#include <QRegularExpression>

namespace pelko::JiraExtension {

namespace {

// The site with path parts appended to its own path, so that a context path stays in front.
QUrl under(const QUrl& site, const QString& parts)
{
    QUrl url = site;
    // The site path is taken encoded, so escapes in it are kept and not encoded twice.
    url.setPath(site.path(QUrl::FullyEncoded) + u'/' + parts, QUrl::TolerantMode);
    return url;
}

QString absolute(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QUrl siteURL(const QString& text)
{
    const auto refused = [] {
        return ConnectionFailure(Localization::string(QStringLiteral(
            "Enter your Jira HTTPS site address, without credentials, a query or a fragment. Include a context path "
            "only if your Jira server needs it.")));
    };
    QUrl url(text.trimmed());
    // QUrl keeps the scheme in lower case, so "HTTPS" reads as "https" here.
    if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty()
        || url.authority(QUrl::FullyEncoded).contains(u'@') || url.hasQuery() || url.hasFragment())
        throw refused();
    // A '.' or '..' segment, checked after decoding so that escaped forms count too, refuses the
    // address.
    const QStringList parts = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1StringView(".") || part == QLatin1StringView(".."))
            throw refused();
    }

    url.setScheme(QStringLiteral("https"));
    QString path = url.path(QUrl::FullyEncoded);
    // Trailing slashes are dropped so that under joins with exactly one slash: a path of /ctx/
    // becomes /ctx, and its wiki page /ctx/wiki.
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path, QUrl::TolerantMode);
    if (!url.isValid())
        throw ConnectionFailure(Localization::string(QStringLiteral("Invalid Jira site address.")));
    return url;
}

bool isIssueKey(const QString& query)
{
    // A letter, then letters, digits or underscores, a hyphen and digits, matched against the
    // whole query: "abc-12" is a key, "abc-12 x" is not.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z][A-Za-z0-9_]*-[0-9]+")));
    return pattern.match(query).hasMatch();
}

QUrl destination(const QString& site, const QString& section, const QString& query)
{
    const QUrl base = siteURL(site);
    const QString q = query.trimmed();
    const QString jql = QStringLiteral("jql");

    if (section == QLatin1StringView(kOpenJira))
        return base;
    if (section == QLatin1StringView(kOpenConfluence))
        return under(base, QStringLiteral("wiki"));
    if (section == QLatin1StringView(kSearchConfluence)) {
        std::map<QString, QString> items;
        if (!q.isEmpty())
            items[QStringLiteral("text")] = q;
        return LocalExtensions::webURL(absolute(under(base, QStringLiteral("wiki/search"))), items);
    }
    // A search that is an issue key opens that issue directly, with the key upper-cased.
    if (section == QLatin1StringView(kSearch) && isIssueKey(q))
        return under(base, QStringLiteral("browse/") + q.toUpper());
    const QString issues = absolute(under(base, QStringLiteral("issues/")));
    if (section == QLatin1StringView(kMyIssues))
        return LocalExtensions::webURL(
            issues, {{jql, QStringLiteral("assignee = currentUser() AND resolution = Unresolved ORDER BY updated DESC")}});
    if (section == QLatin1StringView(kActiveSprint))
        return LocalExtensions::webURL(issues, {{jql, QStringLiteral("sprint in openSprints() ORDER BY updated DESC")}});
    if (section == QLatin1StringView(kSearchJql)) {
        std::map<QString, QString> items;
        if (!q.isEmpty())
            items[jql] = q;
        return LocalExtensions::webURL(issues, items);
    }
    // Any other section falls back to quick search, with the query passed even when it is empty.
    return LocalExtensions::webURL(absolute(under(base, QStringLiteral("secure/QuickSearch.jspa"))),
                                   {{QStringLiteral("searchString"), q}});
}

} // namespace pelko::JiraExtension
