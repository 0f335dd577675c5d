#pragma once

#include <QCollator>
#include <QString>

namespace pelko::FileNameOrder {

// The order a file manager shows names in: runs of digits by their value ("file2" before
// "file10"), the collator (of the user's locale, usually ignoring case) for the rest. Negative,
// zero or positive like a comparison function.
int compare(const QString& a, const QString& b, const QCollator& collator);

} // namespace pelko::FileNameOrder
