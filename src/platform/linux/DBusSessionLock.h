#pragma once

#include "platform/SessionLock.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pelko {

// The session's lock state from the desktop: the screen saver's ActiveChanged signal
// (org.freedesktop.ScreenSaver on the session bus) where a desktop offers it, else logind's Lock
// and Unlock signals and LockedHint property of Pelko's own login session (found with
// GetSessionByPID on the system bus). Where neither answers the session never counts as locked.
class DBusSessionLock final : public SessionLock {
    Q_OBJECT
public:
    enum class Source { none, screenSaver, logind };

    static constexpr const char* kScreenSaverService = "org.freedesktop.ScreenSaver";
    static constexpr const char* kScreenSaverPath = "/org/freedesktop/ScreenSaver";

    DBusSessionLock(QDBusConnection session, QDBusConnection system, qint64 pid);

    bool isLocked() const override { return m_locked; }
    // What the state is read from; logind's session is found in the background, so this turns
    // to `logind` a moment after construction.
    Source source() const { return m_source; }

private slots:
    void screenSaverActiveChanged(bool active);
    void sessionLocked();
    void sessionUnlocked();
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void followLogind(qint64 pid);
    void setLocked(bool locked);

    QDBusConnection m_session;
    QDBusConnection m_system;
    Source m_source = Source::none;
    bool m_locked = false;
};

} // namespace pelko
