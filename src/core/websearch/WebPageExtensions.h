#pragma once

#include "core/extensions/PelkoExtension.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace pelko {

// The four extensions that search one outside service in the browser, with no account: GIF
// search (gif), font search (fonts), package search (npm) and photo search (unsplash). Each has a
// search section and a direct section that opens the service's home page, and shows one row at
// a time: the direct row, the search row for a typed query, or the help row. Texts are shown as
// they are, never translated.
namespace WebPageExtensions {

struct Row {
    QString id;
    QString title;  // the search row's title is this + “q” (typographic quotes)
    QString detail;
    QString action; // empty for the help row
};

struct Service {
    QString searchSection;
    QString directSection;
    Row direct;
    Row search;
    Row help;
};

// The service of one of the four; none for any other extension.
std::optional<Service> service(PelkoExtension extension);

// The search address for a query, or the home address when the trimmed query is empty. Throws
// ConnectionFailure with the extension's translated message when no address results; the
// extension must be one of the four.
QUrl searchURL(PelkoExtension extension, const QString& query);

} // namespace WebPageExtensions

} // namespace pelko
