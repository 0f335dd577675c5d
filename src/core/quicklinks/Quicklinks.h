#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace pelko {

// A web address the user calls by a keyword: "g tide tables" searches Google for "tide tables".
struct Quicklink {
    QString name{};
    QString url{}; // the address template; every "{query}" in it takes the query
    QString keyword{};

    // The template with every "{query}" replaced by the percent-encoded query (a template without
    // one opens as it stands); absent when the result is not a URL. An empty query removes the
    // placeholders.
    std::optional<QUrl> urlFor(const QString& query) const;

    bool operator==(const Quicklink&) const = default;
};

// The quicklinks file (quicklinks.json) and the rule that finds a quicklink in a typed query.
namespace Quicklinks {

// The built-in list, written to a new quicklinks file.
const std::vector<Quicklink>& defaults();

// The file contents for a list: pretty-printed, keys sorted, "/" written as "\/". Absent when a
// text cannot be written as UTF-8 (it holds half of a surrogate pair); callers then write nothing,
// so a failure never empties the user's file.
std::optional<QByteArray> json(const std::vector<Quicklink>& links);
QByteArray defaultsJSON();

// The list a file holds, in file order; absent when the contents are unreadable as a whole: not
// JSON, not an array on top, or an element that is not an object with string members "keyword",
// "name" and "url". Other members are ignored, and so is a leading UTF-8 byte-order mark.
std::optional<std::vector<Quicklink>> parse(QByteArrayView data);

// The quicklink a typed query calls and its argument: the query is its keyword alone (argument
// empty) or the keyword, a space and the argument, compared without regard to letter case. The
// first quicklink in list order that matches wins; absent when none does.
struct Match {
    Quicklink link;
    QString argument;
    bool operator==(const Match&) const = default;
};
std::optional<Match> match(const QString& query, const std::vector<Quicklink>& links);

} // namespace Quicklinks

} // namespace pelko
