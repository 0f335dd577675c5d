#pragma once

#include <QString>

namespace pelko {

// One answer of the developer tools and utilities: what the row shows, what it is, and the text
// that choosing the row copies. `concealed` marks a value that must be copied as a secret
// (generated passwords and PINs) so that the clipboard history never keeps it.
struct DevResult {
    QString title;
    QString subtitle;
    QString value;
    bool concealed = false;

    bool operator==(const DevResult&) const = default;
};

} // namespace pelko
