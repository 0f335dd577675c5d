#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <vector>

namespace pelko {

struct SearchEnvironment;

// The palette's list of what it can do, shown for "help" or "?": one row per feature with its
// name, an example query and a line of explanation. Return puts the example into the root search
// field, so the user sees the live answer; it never runs the example. Script commands that list
// examples in their manifest join the list. Rows have no usage key: they are never counted.
namespace CommandGuide {

struct Entry {
    QString name;    // translated
    QString example; // never translated; also the entry's identity
    QString detail;  // translated
};

// The built-in entries in declaration order, in the palette language of the call.
std::vector<Entry> entries();

// The address of the full guide on the web.
QString guideUrl();

// The guide for `filter` (empty: the whole guide, headed by the introduction row): featured
// entries first, then the other built-in ones, then the script commands' examples, the first
// entry of each example kept; a non-empty filter keeps the entries whose name, example and
// detail contain it, ignoring case.
std::vector<ResultItem> rows(const QString& filter, const SearchEnvironment& env);
ResultItem introRow(const SearchEnvironment& env);

} // namespace CommandGuide

} // namespace pelko
