#pragma once

#include "platform/PrimarySelection.h"

namespace pelko {

// PRIMARY on $DISPLAY. The owner's process comes from the X-Resource extension (the client that
// made the owner window), which knows it also for the hidden windows toolkits own selections
// with; the text is read with an X11SelectionReader on a connection of its own.
class XcbPrimarySelection final : public PrimarySelection {
public:
    static constexpr int kTimeoutMs = 500;

    Availability availability() const override;
    std::optional<qint64> ownerProcess() override;
    std::optional<QString> text() override;
};

} // namespace pelko
