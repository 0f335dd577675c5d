/*
 * Reads and writes the cloud configuration in preferences. An unreadable value reads as the
 * default configuration.
 */
#include "core/assistant/CloudSettings.h"

#include "core/assistant/AssistantEngine.h"
#include "core/prefs/Preferences.h"

namespace pelko {

CloudConfiguration CloudSettings::stored(const Preferences& prefs)
{
    const std::optional<QByteArray> data = prefs.dataValue(QLatin1String(kKey));
    const std::optional<CloudConfiguration> read = data ? CloudConfiguration::fromJson(*data) : std::nullopt;
    return read.value_or(CloudConfiguration{});
}

void CloudSettings::setConfiguration(const CloudConfiguration& configuration)
{
    m_settings.preferences().setData(QLatin1String(kKey), configuration.toJson());
    // The reset comes after the write and before the announcement, so listeners see the new value
    // and an engine without the old conversation.
    m_engine->reset();
    m_settings.announceChange();
}

void CloudSettings::resetEngine()
{
    m_engine->reset();
}

} // namespace pelko
