#pragma once

#include "platform/Clipboard.h"

namespace pelko {

class CancellationToken;

// Reads the CLIPBOARD selection the way any X client pastes: on a connection and a window of
// its own, it asks the owner for TARGETS, then converts each chosen target into a property of
// its window (large data arrive in INCR chunks). It blocks, so it runs off the main thread. An
// owner that does not answer a conversion within `timeoutMs` (or between two chunks) loses that
// target, and once the targets read reach `maxBytes` the rest are left out, so a hung or huge
// owner never holds the caller for long.
struct X11SelectionReader {
    // The selection read: "CLIPBOARD", or "PRIMARY" for the text selected last.
    const char* selection = "CLIPBOARD";
    int timeoutMs = 2000;
    qint64 maxBytes = 64ll * 1024 * 1024;
    int maxTargets = 1000;

    // None when the display cannot be opened, nobody owns the selection or the owner refuses
    // TARGETS; an owner whose TARGETS answer does not come gives an offer with nothing but
    // TARGETS lost.
    std::optional<ClipboardOffer> read(const ClipboardTargetChoice& choose, const CancellationToken& token) const;
};

} // namespace pelko
