#pragma once

#include "core/assistant/AssistantSettings.h"
#include "core/assistant/CloudConfiguration.h"

namespace pelko {

class AssistantEngine;
class Preferences;

// The cloud engine's saved configuration, stored as JSON data under "cloudConfiguration".
// Writing it resets the cloud engine (the next answer starts a new conversation) and announces
// the change like every assistant setting. Cheap to make; main thread. The engine outlives it.
class CloudSettings {
public:
    static constexpr const char* kKey = "cloudConfiguration";

    CloudSettings(AssistantSettings settings, AssistantEngine& engine) : m_settings(settings), m_engine(&engine) {}

    // The stored configuration; OpenAI with an empty model and URL when nothing readable is stored.
    CloudConfiguration configuration() const { return stored(m_settings.preferences()); }
    static CloudConfiguration stored(const Preferences& prefs);
    void setConfiguration(const CloudConfiguration& configuration);

    // Forgets the cloud engine's conversation, as removing its key does.
    void resetEngine();

private:
    AssistantSettings m_settings;
    AssistantEngine* m_engine;
};

} // namespace pelko
