#pragma once

#include "platform/Availability.h"

namespace pelko {

class HyperKeyMapping;
class Preferences;

// The "hyperKeyEnabled" setting (off when unset) and the mapping it stands for. Switching it
// changes the mapping at once; when the mapping cannot be made, the setting goes back off and
// the reason is returned for the settings page to show, never a silent success.
class HyperKey final {
public:
    static constexpr const char* kKey = "hyperKeyEnabled";

    HyperKey(Preferences& preferences, HyperKeyMapping& mapping) : m_preferences(preferences), m_mapping(mapping) {}

    bool isEnabled() const;
    Availability setEnabled(bool enabled);
    // At launch while the setting is on (the mapping does not survive the session).
    Availability apply();

private:
    Preferences& m_preferences;
    HyperKeyMapping& m_mapping;
};

} // namespace pelko
