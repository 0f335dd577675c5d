/*
 * Turns the desktop's handlers for https links into a sorted browser list, parses typed text into
 * an http or https URL, and builds the rows that open a page in one browser or in all of them.
 * rows asks the Context for the browsers on each call. It then either lists them, shows a help row
 * when pageURL throws, or offers an all-browsers row followed by one row per browser. Commands
 * capture the open callback, the browser and the page by value, so they stay usable after the
 * listing is rebuilt. Failures are thrown as ConnectionFailure with a localized message.
 */
#include "app/Extensions/BrowsersExtension.h"

#include "app/Apps/AppScanSource.h"
#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace pelko::BrowsersExtension {

namespace {

// Compared with a desktop file's complete base name, so the handler list leaves out this program's
// own entry.
const QString kOwnDesktopId = QStringLiteral("com.tovrin.Pelko");

[[noreturn]] void refuse()
{
    throw ConnectionFailure(Localization::string(QStringLiteral("Only http and https addresses can be opened in a browser.")));
}

// Whether the text after a colon in the host part is a port: 1 to 5 ASCII digits below 65,536.
bool isPort(QStringView text)
{
    // The length check comes first, so toInt never sees more than five characters. The loop then
    // rejects anything but ASCII digits, such as a sign. Example: "3000" passes, while "99999"
    // fails the bound.
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return text.toInt() < 65536;
}

} // namespace

std::vector<Browser> installedBrowsers(const std::vector<MimeApps::Application>& handlers)
{
    std::vector<Browser> browsers;
    for (const MimeApps::Application& handler : handlers) {
        const QFileInfo file(handler.path);
        // Skips handlers whose path is not a .desktop file, and the entry whose base name is
        // kOwnDesktopId.
        if (file.suffix() != QLatin1String("desktop") || file.completeBaseName() == kOwnDesktopId)
            continue;
        browsers.push_back({.name = handler.name, .path = handler.path});
    }
    // The sort is stable, so names that compare equal keep the desktop's order.
    std::stable_sort(browsers.begin(), browsers.end(),
                     [](const Browser& a, const Browser& b) { return appNameLess(a.name, b.name); });
    return browsers;
}

std::vector<Browser> installedBrowsers()
{
    return installedBrowsers(MimeApps::applicationsForType(QStringLiteral("x-scheme-handler/https")));
}

QUrl pageURL(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw ConnectionFailure(Localization::string(QStringLiteral("Type a web address, such as localhost:3000.")));
    // When the text starts with a scheme and "://", it is taken as typed and only checked further
    // down.
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QString candidate = trimmed;
    if (!withScheme.match(trimmed).hasMatch()) {
        qsizetype end = trimmed.size();
        for (QChar stop : {u'/', u'?', u'#'}) {
            const qsizetype at = trimmed.indexOf(stop);
            if (at >= 0)
                end = std::min(end, at);
        }
        const QStringView host = QStringView(trimmed).first(end);
        // A host that starts with '[' is an IPv6 literal whose colons are not ports, so it skips
        // the port check. Example: "host:99999" is refused, while "[::1]:8080" goes on.
        const qsizetype colon = host.indexOf(u':');
        // A colon after no port names another scheme (mailto:name, javascript:...).
        if (!host.isEmpty() && !host.startsWith(u'[') && colon >= 0 && !isPort(host.sliced(colon + 1)))
            refuse();
        candidate = QStringLiteral("https://") + trimmed;
    }
    const QUrl url(candidate, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        refuse();
    return url;
}

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const Context& context)
{
    const std::vector<Browser> browsers = context.browsers();
    std::vector<ExtensionItem> rows;
    // With no browsers nothing can be opened, so a single row without actions stands in for every
    // section.
    if (browsers.empty()) {
        rows.push_back({.id = QStringLiteral("browsers.none"),
                        .title = QStringLiteral("No browsers found"),
                        .detail = QStringLiteral("Install a browser that can open https links."),
                        .actions = {}});
        return rows;
    }
    const auto open = context.open;
    if (section == QLatin1String("Installed browsers")) {
        for (const Browser& browser : browsers) {
            ExtensionCommand command;
            command.title = QStringLiteral("Open");
            // In this section a false from open becomes a failure that names the browser. The %@
            // placeholder is filled in after translation.
            command.run = [open, browser](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
                if (!open(browser, std::nullopt))
                    throw ConnectionFailure(
                        Localization::string(QStringLiteral("Could not open %@.")).replace(QStringLiteral("%@"), browser.name));
                done(std::nullopt);
            };
            ExtensionItem item{.id = QStringLiteral("browser.") + browser.path, .title = browser.name,
                               .detail = browser.path, .actions = {}};
            item.actions.push_back(std::move(command));
            rows.push_back(std::move(item));
        }
        return rows;
    }

    QUrl page;
    // Any parse failure, an empty query included, becomes one help row. Its detail gives the
    // browser count and the failure's message.
    try {
        page = pageURL(query);
    } catch (const ConnectionFailure& failure) {
        rows.push_back({.id = QStringLiteral("browsers.help"),
                        .title = QStringLiteral("Open a page in a chosen browser"),
                        .detail = QString::number(browsers.size()) + QStringLiteral(" browsers installed. ") + failure.message(),
                        .actions = {}});
        return rows;
    }
    // The fully encoded form is shown, so the detail matches the URL that is handed to the
    // browsers.
    const QString address = page.toString(QUrl::FullyEncoded);
    ExtensionCommand everywhere;
    everywhere.title = QStringLiteral("Open Everywhere");
    // Each start is handed to the desktop without waiting for the one before.
    everywhere.run = [open, browsers, page](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        for (const Browser& browser : browsers)
            open(browser, page);
        done(std::nullopt);
    };
    // The all-browsers row comes first, then one row per browser in sorted order.
    ExtensionItem all{.id = QStringLiteral("browsers.all"),
                      .title = QStringLiteral("Open in all ") + QString::number(browsers.size()) + QStringLiteral(" browsers"),
                      .detail = address + QStringLiteral(" · one window per browser, for a cross-browser check"),
                      .actions = {}};
    all.actions.push_back(std::move(everywhere));
    rows.push_back(std::move(all));
    for (const Browser& browser : browsers) {
        const QString title = QStringLiteral("Open in ") + browser.name;
        ExtensionCommand command;
        command.title = title;
        command.run = [open, browser, page](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
            open(browser, page);
            done(std::nullopt);
        };
        // The "browsers." prefix keeps these ids apart from the "browser." ids of the installed
        // list.
        ExtensionItem item{.id = QStringLiteral("browsers.") + browser.path, .title = title, .detail = address, .actions = {}};
        item.actions.push_back(std::move(command));
        rows.push_back(std::move(item));
    }
    return rows;
}

} // namespace pelko::BrowsersExtension
