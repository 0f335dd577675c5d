#include "platform/linux/DBusPreviewService.h"

#include "core/util/Log.h"
#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QUrl>

namespace pelko {

namespace {

const QString kService = QStringLiteral("org.gnome.NautilusPreviewer");
const QString kPath = QStringLiteral("/org/gnome/NautilusPreviewer");
const QString kInterface = QStringLiteral("org.gnome.NautilusPreviewer");
const QString kInterface2 = QStringLiteral("org.gnome.NautilusPreviewer2");

// GtkDirectionType of the previewer's selection events.
constexpr uint kDirectionUp = 2;
constexpr uint kDirectionDown = 3;

} // namespace

DBusPreviewService::DBusPreviewService(SessionBus& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

bool DBusPreviewService::isAvailable()
{
    if (!m_bus.availability())
        return false;
    QDBusConnectionInterface* names = QDBusConnection::sessionBus().interface();
    if (!names)
        return false;
    if (names->isServiceRegistered(kService))
        return true;
    const QDBusReply<QStringList> activatable = names->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kService);
}

void DBusPreviewService::subscribe()
{
    if (m_subscribed)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    bus.connect(kService, kPath, kInterface2, QStringLiteral("SelectionEvent"), this, SLOT(selectionEvent(uint)));
    m_subscribed = true;
}

void DBusPreviewService::show(const QString& path, quint64 windowId)
{
    subscribe();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ShowFile"));
    call << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) << int(windowId) << false;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError()) {
            qCInfo(pelkoLog, "The file previewer did not answer: %s", qUtf8Printable(w->error().message()));
            setVisible(false);
        }
    });
    setVisible(true);
}

void DBusPreviewService::close()
{
    if (!m_visible)
        return;
    QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Close")));
    setVisible(false);
}

void DBusPreviewService::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (onVisibleChanged)
        onVisibleChanged(visible);
}

void DBusPreviewService::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    if (interface == kInterface2 && changed.contains(QStringLiteral("Visible")))
        setVisible(changed.value(QStringLiteral("Visible")).toBool());
}

void DBusPreviewService::selectionEvent(uint direction)
{
    if (!onStep)
        return;
    if (direction == kDirectionUp)
        onStep(-1);
    else if (direction == kDirectionDown)
        onStep(+1);
}

} // namespace pelko
