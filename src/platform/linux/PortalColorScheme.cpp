/*
 * Follows the desktop's colour scheme preference through the desktop portal's Settings interface
 * on the session bus. The constructor, only when the bus is available, subscribes to
 * SettingChanged before it sends the asynchronous Read, so a change made while the read is pending
 * is still delivered. readReplied and settingChanged both map the number through
 * colorSchemeFromPortal and hand it to update, which emits only on a real change. A failed or
 * unreadable read marks the scheme unavailable; a later valid SettingChanged marks it available
 * again.
 */
#include "platform/linux/PortalColorScheme.h"

#include "core/util/Log.h"
#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <optional>

namespace pelko {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

QString noPortalReason()
{
    return QStringLiteral("The desktop portal publishes no colour scheme.");
}

// Settings.Read wraps the value in one more variant than SettingChanged does; unwrap all.
QVariant unwrapped(QVariant value)
{
    // Loops so any depth of wrapping is undone, covering both Read's doubled variant and
    // SettingChanged's single one.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

std::optional<ColorScheme> schemeOf(const QVariant& raw)
{
    const QVariant value = unwrapped(raw);
    bool ok = false;
    const uint number = value.toUInt(&ok);
    // A value that is not a number gives no scheme rather than being mapped to no preference.
    if (!ok)
        return std::nullopt;
    return colorSchemeFromPortal(number);
}

} // namespace

ColorScheme colorSchemeFromPortal(uint value)
{
    // 1 is dark and 2 light; 0 and any other number mean no preference.
    switch (value) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::NoPreference;
    }
}

PortalColorScheme::PortalColorScheme(const SessionBus& bus, QObject* parent)
    : DesktopColorScheme(parent), m_availability(bus.availability())
{
    if (!m_availability)
        return;
    QDBusConnection connection = QDBusConnection::sessionBus();
    connection.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColorScheme::readReplied);
}

void PortalColorScheme::readReplied(QDBusPendingCallWatcher* watcher)
{
    // Deleted later, not at once, because the watcher is still emitting the signal that called
    // this slot.
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    const std::optional<ColorScheme> scheme = reply.isError() ? std::nullopt : schemeOf(reply.argumentAt(0));
    if (!scheme) {
        m_availability = Availability::no(noPortalReason());
        qCInfo(pelkoLog, "No colour scheme from the desktop portal (%s); following Qt's palette",
               qPrintable(reply.isError() ? reply.error().message() : QStringLiteral("unexpected value")));
        return;
    }
    update(*scheme);
}

void PortalColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The signal fires for every setting of every group, so all but the appearance colour scheme
    // are ignored.
    if (group != kGroup || key != kKey)
        return;
    if (const std::optional<ColorScheme> scheme = schemeOf(value.variant())) {
        m_availability = Availability::yes();
        update(*scheme);
    }
}

void PortalColorScheme::update(ColorScheme scheme)
{
    // Emits only when the scheme actually changes, so a repeated value or a Read answer equal to a
    // change already seen sends nothing.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit colorSchemeChanged(scheme);
}

} // namespace pelko
