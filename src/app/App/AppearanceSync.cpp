/*
 * Turns the "appearance" preference and the desktop colour scheme into one Appearance and hands it
 * to the setter, skipping the call when nothing changed. install applies once, then listens to
 * every preference change and every colour-scheme signal. Both route through applyLater, so the
 * recompute runs queued on the event loop rather than inside the notifying call.
 */
#include "app/App/AppearanceSync.h"

#include "core/prefs/Preferences.h"

#include <QMetaObject>

namespace pelko {

Appearance chosenAppearance(const Preferences& preferences)
{
    const std::optional<QString> value = preferences.stringValue(QStringLiteral("appearance"));
    // An empty optional compares unequal to both strings, so an absent setting falls through to
    // System.
    if (value == QLatin1String("light"))
        return Appearance::Light;
    if (value == QLatin1String("dark"))
        return Appearance::Dark;
    return Appearance::System;
}

Appearance effectiveAppearance(Appearance chosen, ColorScheme desktop)
{
    if (chosen != Appearance::System)
        return chosen;
    switch (desktop) {
    case ColorScheme::Dark:
        return Appearance::Dark;
    case ColorScheme::Light:
        return Appearance::Light;
    case ColorScheme::NoPreference:
        break;
    }
    return Appearance::System;
}

AppearanceSync::AppearanceSync(Preferences& preferences, DesktopColorScheme& desktop, Setter setAppearance,
                               QObject* parent)
    : QObject(parent), m_preferences(preferences), m_desktop(desktop), m_setAppearance(std::move(setAppearance))
{
}

AppearanceSync::~AppearanceSync()
{
    if (m_observer)
        m_preferences.removeObserver(m_observer);
}

void AppearanceSync::install()
{
    apply();
    if (m_observer)
        return;
    // The empty key observes every preference. The id is kept for the destructor's removeObserver,
    // and the early return above stops a second install from subscribing twice.
    m_observer = m_preferences.observe({}, [this](const QString&) { applyLater(); });
    connect(&m_desktop, &DesktopColorScheme::colorSchemeChanged, this, &AppearanceSync::applyLater);
}

void AppearanceSync::apply()
{
    const Appearance wanted = effectiveAppearance(chosenAppearance(m_preferences), m_desktop.colorScheme());
    // Example: chosen System with the desktop turning Dark while current is System gives Dark, so
    // the setter runs once; later preference writes yield Dark again and call nothing.
    if (wanted != m_current)
        set(wanted);
}

void AppearanceSync::applyAlways()
{
    set(effectiveAppearance(chosenAppearance(m_preferences), m_desktop.colorScheme()));
}

void AppearanceSync::set(Appearance appearance)
{
    m_current = appearance;
    m_setAppearance(appearance);
}

void AppearanceSync::applyLater()
{
    QMetaObject::invokeMethod(this, &AppearanceSync::apply, Qt::QueuedConnection);
}

} // namespace pelko
