#pragma once

#include "platform/Clipboard.h"

#include <vector>

namespace pelko {

// Records every copy in order; text() reads the latest one's text.
class FakeClipboard final : public Clipboard {
public:
    Availability availability() const override { return m_availability; }
    QString text() const override;
    Availability setText(const QString& text) override;
    Availability setData(const ClipboardData& data) override;

    void setAvailability(Availability availability) { m_availability = std::move(availability); }
    // The copies made while available, oldest first.
    const std::vector<ClipboardData>& copies() const { return m_copies; }

private:
    Availability m_availability;
    std::vector<ClipboardData> m_copies;
};

} // namespace pelko
