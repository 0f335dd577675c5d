#pragma once

#include "core/util/Scheduler.h"
#include "platform/Availability.h"
#include "platform/Clipboard.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace pelko {

// What the clipboard held before Pelko borrowed it, to put it back afterwards: the data of every
// target the owner offered, the selection's own bookkeeping targets (TARGETS, TIMESTAMP,
// MULTIPLE, SAVE_TARGETS) aside. Once restored, Pelko serves the data itself; it goes when Pelko
// quits unless a clipboard manager took it over.
struct PasteboardSnapshot {
    // Each conversion may take this long and all of them together read at most this much, so
    // that a hung or huge owner costs a bounded wait; the whole capture gives up after
    // kCaptureDeadline.
    static constexpr ClipboardReadLimits kReadLimits{.conversionTimeoutMs = 500, .maxBytes = 64ll * 1024 * 1024};
    static constexpr std::chrono::milliseconds kCaptureDeadline{3000};

    // Target -> data, as the owner gave them.
    ClipboardData formats;
    // Offered targets whose data did not arrive (the owner stopped answering, or the size bound
    // was reached): a restore would not bring them back.
    QStringList lost;

    bool operator==(const PasteboardSnapshot&) const = default;

    // Whether restoring gives back everything the owner offered.
    bool isComplete() const { return lost.isEmpty(); }
    static bool isBookkeepingTarget(const QString& target);

    // Reads the current owner's offer off the calling thread. `done` runs once, later, on this
    // thread: with the snapshot (empty when nobody owns the clipboard), or with none when the
    // read did not finish within kCaptureDeadline (a late answer is dropped).
    static void capture(Clipboard& clipboard, Scheduler& scheduler,
                        std::function<void(std::optional<PasteboardSnapshot>)> done);

    // The captured text, from the plain-text form or the X11 text targets; none without text.
    std::optional<QString> text() const;

    // Puts every captured format back on the clipboard in one go; an empty snapshot leaves the
    // clipboard empty. The text gets its plain-text form when the owner offered it only under an
    // X11 text target, so that Pelko serves every text target again.
    Availability restore(Clipboard& clipboard) const;
};

} // namespace pelko
