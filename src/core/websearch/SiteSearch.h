#pragma once

#include "core/extensions/PelkoExtension.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <vector>

namespace pelko {

// One entry of the site searches: a search of an outside site for what the user typed, or a
// fixed page of it. Each entry is one section of its extension.
struct SiteSearch {
    QString section; // also the section name and part of the row id
    QString detail;  // one sentence
    bool needsQuery = true; // false for a fixed page
    // The address for a (trimmed) query; a page ignores it. Throws ConnectionFailure with the
    // builder's translated message.
    std::function<QUrl(const QString& query)> url;

    // A search through query items: `extra` plus key = q (q wins over an extra item of the same
    // name), written by LocalExtensions::webURL.
    static SiteSearch query(QString section, QString detail, QString base, QString key,
                            std::map<QString, QString> extra = {});
    // A search whose query, encoded with WebEncoding::pathSegment, follows the base address.
    static SiteSearch path(QString section, QString detail, QString base);
    // A search whose fragment is the prefix and the query encoded with WebEncoding::pathSegment.
    static SiteSearch fragment(QString section, QString detail, QString base, QString prefix);
    // A fixed page, checked by LocalExtensions::webURL.
    static SiteSearch page(QString section, QString detail, QString address);
};

// The table of site searches of the ten extensions that only open outside web pages (github,
// devdocs, packages, workspace, trello, asana, figma, inspiration, icons, webSearch). Rebuilt on
// every call; row texts are shown as they are, never translated.
namespace SiteSearches {

// Whether the extension's contents are site searches.
bool covers(PelkoExtension extension);
// The extension's entries in table order; empty for the other extensions.
std::vector<SiteSearch> searches(PelkoExtension extension);
// The entries' section titles in order: the extension's sections.
QStringList sections(PelkoExtension extension);
// True when the entry with that section is a page (it runs without a query); false for a search
// entry or an unknown section.
bool isDirect(PelkoExtension extension, const QString& section);

} // namespace SiteSearches

} // namespace pelko
