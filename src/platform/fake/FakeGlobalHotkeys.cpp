/*
 * Keeps grabbed combinations in a list without duplicates and refuses those marked taken. press
 * and releaseKey emit signals only for grabbed combinations.
 */
#include "platform/fake/FakeGlobalHotkeys.h"

#include "core/i18n/Localization.h"

#include <algorithm>

namespace pelko {

Availability FakeGlobalHotkeys::grab(const KeyCombination& combination)
{
    // When unavailable, the stored reason is returned before the taken check.
    if (!m_availability)
        return m_availability;
    if (std::find(m_taken.begin(), m_taken.end(), combination) != m_taken.end())
        return Availability::no(Localization::string(takenByAnotherProgramReason()));
    // Grabbing twice keeps one entry, so one release frees it.
    if (!isGrabbed(combination))
        m_grabbed.push_back(combination);
    return Availability::yes();
}

void FakeGlobalHotkeys::release(const KeyCombination& combination)
{
    // Removes every equal entry; releasing an ungrabbed combination does nothing.
    m_grabbed.erase(std::remove(m_grabbed.begin(), m_grabbed.end(), combination), m_grabbed.end());
}

bool FakeGlobalHotkeys::isGrabbed(const KeyCombination& combination) const
{
    return std::find(m_grabbed.begin(), m_grabbed.end(), combination) != m_grabbed.end();
}

void FakeGlobalHotkeys::press(const KeyCombination& combination)
{
    if (isGrabbed(combination))
        emit pressed(combination);
}

void FakeGlobalHotkeys::releaseKey(const KeyCombination& combination)
{
    if (isGrabbed(combination))
        emit released(combination);
}

} // namespace pelko
