#pragma once

#include <QString>
#include <QUrl>

#include <map>

namespace pelko::LocalExtensions {

// The address of an outside web service: `base` must be an https address with a host and without
// user name or password, else this throws ConnectionFailure("Use a valid HTTPS service URL.").
// Non-empty `query` items replace the base's query, in key order, with everything but letters,
// digits and "-._~" percent-encoded (so "+" and " " arrive as "%2B" and "%20"); with no items the
// base's query stays, only its "+" signs encoded. Throws ConnectionFailure("Invalid service URL.")
// when that gives no valid address.
QUrl webURL(const QString& base, const std::map<QString, QString>& query);

// Whether a name may go on a package tool's command line as a package or extension name: an ASCII
// letter or digit, then ASCII letters, digits and "@+._/-", and never "..". Nothing in it can be
// read as an option or leave the tool's own folders.
bool validPackage(const QString& name);

} // namespace pelko::LocalExtensions
