#pragma once

#include "platform/Clipboard.h"

namespace pelko {

// The CLIPBOARD selection through QClipboard. It needs a display connection: on Qt's offscreen
// or minimal platform a copy would never leave the process, so writes are refused there.
class LinuxClipboard final : public Clipboard {
public:
    Availability availability() const override;
    QString text() const override;
    Availability setText(const QString& text) override;
    Availability setData(const ClipboardData& data) override;
};

} // namespace pelko
