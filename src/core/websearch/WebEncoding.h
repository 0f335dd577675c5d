#pragma once

#include <QString>
#include <QStringView>

namespace pelko {

// The percent-encodings of the web-search addresses. Both keep the letters, marks and digits of
// every script as they are (the address parser escapes those as UTF-8 later) and replace every
// other character by the percent escapes of its UTF-8 bytes. A lone UTF-16 surrogate is
// encoded as U+FFFD. They differ from the query encoding of LocalExtensions::webURL, which keeps
// "-._~" and escapes all non-ASCII text at once.
namespace WebEncoding {

// For a query handed to a search engine or a search-elsewhere site: space, "+", "&", "#", "/",
// "?", "=", "-", ".", "_" and "~" are all escaped.
QString searchTerm(QStringView text);

// For a query placed in an address's path or fragment: the same, but "-", "_" and "~" stay.
QString pathSegment(QStringView text);

} // namespace WebEncoding

} // namespace pelko
