#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "core/desktop/MimeApps.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// The built-in extension that opens a typed web address in a chosen installed browser, or in
// every one at once for a cross-browser check, and lists the installed browsers. A browser is
// any application the desktop offers for https links.
namespace BrowsersExtension {

struct Browser {
    QString name; // the entry's Name in the user's language
    QString path; // its .desktop file
    bool operator==(const Browser&) const = default;
};

struct Context {
    // The installed browsers, sorted by name; asked on every listing.
    std::function<std::vector<Browser>()> browsers;
    // Starts the browser, with the page when one is given; false when nothing could be started.
    std::function<bool(const Browser& browser, const std::optional<QUrl>& page)> open;
};

// The applications for https links as the desktop orders them, without Pelko's own entry and
// anything that is not a desktop entry, sorted by name (stable, in the user's language).
std::vector<Browser> installedBrowsers(const std::vector<MimeApps::Application>& handlers);
// The same for this system's desktop entries and MIME associations.
std::vector<Browser> installedBrowsers();

// The http or https address the typed text names: the text as it stands when it starts with a
// scheme and "://", else with "https://" before it unless what follows a colon in its host part
// is no port (as in "mailto:name"). Throws ConnectionFailure "Type a web address, such as
// localhost:3000." for nothing typed and "Only http and https addresses can be opened in a
// browser." for everything else that is no http(s) address with a host.
QUrl pageURL(const QString& text);

std::vector<ExtensionItem> rows(const QString& section, const QString& query, const Context& context);

} // namespace BrowsersExtension

} // namespace pelko
