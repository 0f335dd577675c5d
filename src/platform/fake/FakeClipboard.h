#pragma once

#include "platform/Clipboard.h"

#include <vector>

namespace pelko {

// Records every copy in order; text() reads the latest one's text, and the latest copy is what
// the owner offers (its types are the targets). Each copy moves the change count, whoever made
// it. readOffer() answers at once.
class FakeClipboard final : public Clipboard {
public:
    Availability availability() const override { return m_availability; }
    QString text() const override;
    Availability setText(const QString& text) override;
    Availability setData(const ClipboardData& data) override;
    quint64 changeCount() const override { return m_changeCount; }
    void readOffer(ClipboardTargetChoice choose, std::function<void(std::optional<ClipboardOffer>)> done,
                   std::optional<ClipboardReadLimits> limits = std::nullopt) override;

    void setAvailability(Availability availability) { m_availability = std::move(availability); }
    // The copies made while available, oldest first.
    const std::vector<ClipboardData>& copies() const { return m_copies; }
    // Another app's copy: like setData, but also while unavailable (the other app has a display).
    void copyFromElsewhere(const ClipboardData& data);
    // How many offers were read, and the limits the last read asked for.
    int reads() const { return m_reads; }
    const std::optional<ClipboardReadLimits>& lastLimits() const { return m_lastLimits; }
    // An owner that hangs: while set, reads keep their answer until answerHeldReads().
    void setHoldingReads(bool holding) { m_holding = holding; }
    void answerHeldReads();

private:
    Availability m_availability;
    std::vector<ClipboardData> m_copies;
    quint64 m_changeCount = 0;
    int m_reads = 0;
    std::optional<ClipboardReadLimits> m_lastLimits;
    bool m_holding = false;
    std::vector<std::function<void()>> m_held;
};

} // namespace pelko
