#pragma once

#include "platform/Availability.h"

#include <QString>

#include <optional>

namespace pelko {

// The X11 PRIMARY selection: the text selected last in any app, served by that app while it
// keeps the selection. Reading it sends no key to anyone and leaves the clipboard alone. Without
// an X11 session nothing owns it here. Main thread; each call asks the server afresh.
class PrimarySelection {
public:
    virtual ~PrimarySelection() = default;

    virtual Availability availability() const = 0;
    // The process of the client that owns the selection; none when nobody owns it or the
    // server cannot tell.
    virtual std::optional<qint64> ownerProcess() = 0;
    // The selected text; none when there is no owner, it offers no text or does not answer
    // within a short time.
    virtual std::optional<QString> text() = 0;
};

} // namespace pelko
