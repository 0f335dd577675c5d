/*
 * Keeps a ready answer on whether the file previewer service exists, and drives it without
 * blocking. The constructor queues probe, which installs an owner watcher once and asks the bus
 * whether the name is owned and whether it can be activated. The replies set m_registered and
 * m_activatable, which isAvailable reads without waiting. show subscribes to the previewer's
 * signals, sends ShowFile and assumes the window is shown until an error says otherwise.
 * Visibility from signals and calls all goes through setVisible, which reports only changes.
 */
#include "platform/linux/DBusPreviewService.h"

#include "core/util/Log.h"
#include "platform/SessionBus.h"
#include "platform/linux/DBusCall.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QUrl>

namespace pelko {

namespace {

const QString kService = QStringLiteral("org.gnome.NautilusPreviewer");
const QString kPath = QStringLiteral("/org/gnome/NautilusPreviewer");
const QString kInterface = QStringLiteral("org.gnome.NautilusPreviewer");
const QString kInterface2 = QStringLiteral("org.gnome.NautilusPreviewer2");
// The bus daemon itself, asked for name owners and activatable names.
const QString kBus = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
// The bus daemon answers at once; a longer wait means it is stuck.
constexpr int kProbeTimeoutMs = 5000;

// GtkDirectionType of the previewer's selection events.
constexpr uint kDirectionUp = 2;
constexpr uint kDirectionDown = 3;

} // namespace

DBusPreviewService::DBusPreviewService(SessionBus& bus, QObject* parent) : QObject(parent), m_bus(bus)
{
    // Once the event loop runs, so that the first toggle usually has its answer.
    QTimer::singleShot(0, this, [this] {
        // Skipped when isAvailable has already started probing before the event loop ran.
        if (!m_watching)
            probe();
    });
}

void DBusPreviewService::probe()
{
    // Nothing is asked while the session bus is unavailable; a later isAvailable call probes
    // again.
    if (!m_bus.availability())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The watcher is made once; later probes, such as after a failed ShowFile, only repeat the two
    // questions.
    if (!m_watching) {
        auto* watcher = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    // An empty new owner means the name was released.
                    m_registered = !newOwner.isEmpty();
                    // A previewer that went away while showing is no longer showing.
                    if (!m_registered)
                        setVisible(false);
                });
        m_watching = true;
    }
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(kBus, kBusPath, kBus, QStringLiteral("NameHasOwner"));
    hasOwner << kService;
    callAsync(bus, hasOwner, kProbeTimeoutMs, this, [this](const QDBusMessage& reply) {
        // A failed or timed-out reply leaves m_registered as it was.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_registered = reply.arguments().constFirst().toBool();
    });
    askActivatable();
}

void DBusPreviewService::askActivatable()
{
    // Only one ListActivatableNames call is in flight at a time, so repeated toggles while the
    // answer is no do not pile up calls.
    if (m_askingActivatable)
        return;
    m_askingActivatable = true;
    const QDBusMessage list = QDBusMessage::createMethodCall(kBus, kBusPath, kBus, QStringLiteral("ListActivatableNames"));
    callAsync(QDBusConnection::sessionBus(), list, kProbeTimeoutMs, this, [this](const QDBusMessage& reply) {
        // Cleared on any reply, error included, so a later isAvailable can ask again.
        m_askingActivatable = false;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_activatable = reply.arguments().constFirst().toStringList().contains(kService);
    });
}

bool DBusPreviewService::isAvailable()
{
    if (!m_bus.availability())
        return false;
    // First use before the queued probe ran: start it and answer no, since no reply can have
    // arrived yet.
    if (!m_watching) {
        probe();
        return false;
    }
    // Either a current owner or a service the bus can start counts.
    const bool available = m_registered || m_activatable;
    // The previewer may have been installed since: the next toggle knows.
    if (!available)
        askActivatable();
    return available;
}

void DBusPreviewService::subscribe()
{
    if (m_subscribed)
        return;
    // Matched by path and interface rather than by the service's name: a name makes Qt look its
    // owner up with a call that blocks.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // An empty service name matches any sender.
    bus.connect(QString(), kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    bus.connect(QString(), kPath, kInterface2, QStringLiteral("SelectionEvent"), this, SLOT(selectionEvent(uint)));
    // Connected once for the object's lifetime, although show calls this every time.
    m_subscribed = true;
}

void DBusPreviewService::show(const QString& path, quint64 windowId)
{
    // Subscribes before ShowFile so that the Visible change it causes is not missed.
    subscribe();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ShowFile"));
    call << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) << int(windowId) << false;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError()) {
            qCInfo(pelkoLog, "The file previewer did not answer: %s", qUtf8Printable(w->error().message()));
            setVisible(false);
            // It may have been removed: until the bus says otherwise, the palette's own preview is used.
            m_activatable = false;
            probe();
        }
    });
    // Marked visible at once, before the reply; an error reply or a Visible=false signal turns it
    // back.
    setVisible(true);
}

void DBusPreviewService::close()
{
    if (!m_visible)
        return;
    // The reply is not awaited, and the state is set to hidden without waiting for the previewer's
    // signal.
    QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Close")));
    setVisible(false);
}

void DBusPreviewService::setVisible(bool visible)
{
    // Repeated states are dropped, so onVisibleChanged fires only on real changes.
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (onVisibleChanged)
        onVisibleChanged(visible);
}

void DBusPreviewService::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // Only the newer interface carries Visible; other property changes on the same path are
    // ignored.
    if (interface == kInterface2 && changed.contains(QStringLiteral("Visible")))
        setVisible(changed.value(QStringLiteral("Visible")).toBool());
}

void DBusPreviewService::selectionEvent(uint direction)
{
    if (!onStep)
        return;
    // Any other direction value is ignored.
    if (direction == kDirectionUp)
        onStep(-1);
    else if (direction == kDirectionDown)
        onStep(+1);
}

} // namespace pelko
