#pragma once

#include "platform/DesktopColorScheme.h"

class QDBusVariant;
class QDBusPendingCallWatcher;

namespace pelko {

class SessionBus;

// The desktop's colour scheme from the XDG desktop portal: Settings.Read of
// org.freedesktop.appearance color-scheme once at start (asynchronously, so that a portal being
// activated does not hold up the start), then its SettingChanged signal.
class PortalColorScheme final : public DesktopColorScheme {
    Q_OBJECT
public:
    explicit PortalColorScheme(const SessionBus& bus, QObject* parent = nullptr);

    Availability availability() const override { return m_availability; }
    ColorScheme colorScheme() const override { return m_scheme; }

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readReplied(QDBusPendingCallWatcher* watcher);
    void update(ColorScheme scheme);

    Availability m_availability;
    ColorScheme m_scheme = ColorScheme::NoPreference;
};

// The portal's number for the scheme (0 no preference, 1 dark, 2 light; others: no preference).
ColorScheme colorSchemeFromPortal(uint value);

} // namespace pelko
