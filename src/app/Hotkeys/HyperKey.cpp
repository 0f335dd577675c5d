/*
 * Keeps the stored hyper-key setting and the platform mapping in step, and writes the setting back
 * to off whenever the mapping cannot be applied.
 */
#include "app/Hotkeys/HyperKey.h"

#include "core/prefs/Preferences.h"
#include "core/util/Log.h"
#include "platform/HyperKeyMapping.h"

namespace pelko {

bool HyperKey::isEnabled() const
{
    return m_preferences.boolValue(QString::fromLatin1(kKey)).value_or(false);
}

Availability HyperKey::setEnabled(bool enabled)
{
    // The setting is stored first. Turning off keeps it off even when giving Caps Lock back fails,
    // and that failure is returned.
    m_preferences.setBool(QString::fromLatin1(kKey), enabled);
    if (!enabled) {
        const Availability cleared = m_mapping.clear();
        if (!cleared)
            qCWarning(pelkoLog, "Caps Lock could not be given back: %s", qPrintable(cleared.reason));
        return cleared;
    }
    return apply();
}

Availability HyperKey::apply()
{
    const Availability applied = m_mapping.apply();
    if (!applied) {
        qCWarning(pelkoLog, "The hyper key is off: %s", qPrintable(applied.reason));
        m_preferences.setBool(QString::fromLatin1(kKey), false);
    }
    return applied;
}

} // namespace pelko
