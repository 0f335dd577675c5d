#pragma once

#include "platform/GlobalHotkeys.h"

#include <vector>

namespace pelko {

// Grabs that always work unless a combination was marked as taken; tests press and release keys.
class FakeGlobalHotkeys final : public GlobalHotkeys {
    Q_OBJECT
public:
    explicit FakeGlobalHotkeys(Availability availability = Availability::yes()) : m_availability(std::move(availability)) {}

    Availability availability() const override { return m_availability; }
    Availability grab(const KeyCombination& combination) override;
    void release(const KeyCombination& combination) override;

    // Another program holds this combination: grabbing it is refused.
    void markTaken(const KeyCombination& combination) { m_taken.push_back(combination); }
    const std::vector<KeyCombination>& grabbed() const { return m_grabbed; }
    bool isGrabbed(const KeyCombination& combination) const;

    // The key goes down or up; only a grabbed combination is reported.
    void press(const KeyCombination& combination);
    void releaseKey(const KeyCombination& combination);

private:
    Availability m_availability;
    std::vector<KeyCombination> m_grabbed;
    std::vector<KeyCombination> m_taken;
};

} // namespace pelko
