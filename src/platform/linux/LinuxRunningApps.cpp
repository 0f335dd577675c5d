/*
 * Lists the apps that own windows in the window manager's client list, and closes, hides or kills
 * them. The constructor watches the root window and emits changed() whenever _NET_CLIENT_LIST
 * changes. list() reads that property, asks the EWMH reader which process owns each window, and
 * groups the windows by pid. Each app keeps its process start time from /proc, and isRunning()
 * compares it again before any action, so a pid reused by another process is left alone.
 */
#include "platform/linux/LinuxRunningApps.h"

#include "platform/linux/EwmhActiveWindows.h"
#include "platform/linux/ProcessTree.h"
#include "platform/linux/XcbConnection.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

namespace pelko {

namespace {

// ICCCM's IconicState, the state a WM_CHANGE_STATE message asks for to minimize a window.
constexpr uint32_t kIconicState = 3;
// Source indication of EWMH client messages: a pager or taskbar acting for the user.
constexpr uint32_t kFromPager = 2;

} // namespace

LinuxRunningApps::LinuxRunningApps(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability,
                                   qint64 ownPid, QString procRoot)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability)), m_ownPid(ownPid),
      m_procRoot(std::move(procRoot))
{
    // A session reported as available but lacking a connection counts as unavailable, so later
    // code may use m_connection whenever m_availability holds.
    if (m_availability && !m_connection)
        m_availability = Availability::no(needsX11SessionReason());
    // Without a session the reader, atoms and listener stay unset; list(), requestClose() and
    // hide() all check m_availability first.
    if (!m_availability)
        return;
    m_reader = std::make_unique<EwmhActiveWindows>(m_connection, m_availability);
    m_clientListAtom = m_connection->atom("_NET_CLIENT_LIST");
    m_closeAtom = m_connection->atom("_NET_CLOSE_WINDOW");
    m_changeStateAtom = m_connection->atom("WM_CHANGE_STATE");
    // The root window must select property changes, or no PropertyNotify for _NET_CLIENT_LIST
    // would reach handle().
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection->get(), m_connection->root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection->get());
    m_listener = m_connection->addListener([this](const xcb_generic_event_t& event) { handle(event); });
    // After a lost connection every later call sees an unavailable session and returns empty or
    // false.
    connect(m_connection.get(), &XcbConnection::lost, this, [this](const QString& reason) {
        m_availability = Availability::no(reason);
    });
}

LinuxRunningApps::~LinuxRunningApps()
{
    if (m_connection && m_listener)
        m_connection->removeListener(m_listener);
}

void LinuxRunningApps::handle(const xcb_generic_event_t& event)
{
    // The top bit of response_type marks events sent by another client; masking it treats those
    // like server events.
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return;
    const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (property.window == m_connection->root() && property.atom == m_clientListAtom)
        emit changed();
}

QString LinuxRunningApps::launchedFrom(qint64 pid) const
{
    QFile file(m_procRoot + QStringLiteral("/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QByteArray key = QByteArrayLiteral("GIO_LAUNCHED_DESKTOP_FILE=");
    for (const QByteArray& variable : file.read(1024 * 1024).split('\0')) {
        if (variable.startsWith(key))
            return QFile::decodeName(variable.mid(key.size()));
    }
    return {};
}

std::vector<RunningApp> LinuxRunningApps::list() const
{
    std::vector<RunningApp> apps;
    if (!m_availability || m_connection->isBroken())
        return apps;
    xcb_connection_t* c = m_connection->get();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_connection->root(), m_clientListAtom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    std::vector<xcb_window_t> windows;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        // The value length is in bytes: 12 bytes give 3 window ids.
        windows.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    m_connection->scheduleDrain();

    const ProcessTree tree(m_procRoot);
    for (const xcb_window_t window : windows) {
        const std::optional<FrontApp> owner = m_reader->appOfWindow(window);
        if (!owner || owner->pid <= 0)
            continue;
        // Windows of one process join its first entry: two windows of pid 400 give one app holding
        // both.
        auto same = std::find_if(apps.begin(), apps.end(), [&](const RunningApp& app) { return app.pid == owner->pid; });
        if (same != apps.end()) {
            same->windows.push_back(window);
            continue;
        }
        const std::optional<std::uint64_t> start = tree.startTime(pid_t(owner->pid));
        // A process whose start time cannot be read is skipped, since isRunning() could never
        // confirm it.
        if (!start)
            continue;
        apps.push_back(RunningApp{.pid = owner->pid,
                                  .startTime = *start,
                                  .desktopId = owner->desktopId,
                                  .launchedFrom = launchedFrom(owner->pid),
                                  .wmClass = owner->wmClass,
                                  .windows = {window}});
    }
    return apps;
}

bool LinuxRunningApps::isRunning(const RunningApp& app) const
{
    if (app.pid <= 0)
        return false;
    const std::optional<std::uint64_t> start = ProcessTree(m_procRoot).startTime(pid_t(app.pid));
    // The same pid with a different start time means another process took it.
    return start && *start == app.startTime;
}

void LinuxRunningApps::sendToRoot(xcb_window_t window, xcb_atom_t type, uint32_t data0, uint32_t data1)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = data0;
    message.data.data32[1] = data1;
    // EWMH messages to the window manager go to the root window with both substructure masks; the
    // target window travels inside the message.
    xcb_send_event(m_connection->get(), 0, m_connection->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

bool LinuxRunningApps::requestClose(const RunningApp& app)
{
    if (!m_availability || app.windows.empty() || !isRunning(app))
        return false;
    // data0 is the timestamp and data1 the source indication, as _NET_CLOSE_WINDOW takes them.
    for (const quint32 window : app.windows)
        sendToRoot(window, m_closeAtom, XCB_CURRENT_TIME, kFromPager);
    xcb_flush(m_connection->get());
    return true;
}

bool LinuxRunningApps::hide(const RunningApp& app)
{
    if (!m_availability || app.windows.empty() || !isRunning(app))
        return false;
    for (const quint32 window : app.windows)
        sendToRoot(window, m_changeStateAtom, kIconicState, 0);
    xcb_flush(m_connection->get());
    return true;
}

bool LinuxRunningApps::forceQuit(const RunningApp& app)
{
    if (!mayForceQuit(app.pid, m_ownPid) || !isRunning(app))
        return false;
    // A pidfd pins the process: once it is open and the start time still matches, the signal
    // reaches that process even if the pid is reused meanwhile.
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(app.pid), 0));
    // Only a kernel without pidfd_open falls back to plain kill(); any other failure, such as an
    // exited process, returns false.
    if (pidfd < 0)
        return errno == ENOSYS && ::kill(pid_t(app.pid), SIGKILL) == 0;
    bool sent = false;
    // Checked again after opening: a matching start time proves the pidfd refers to the listed
    // process, not a newer one with its pid.
    if (isRunning(app))
        sent = ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
    ::close(pidfd);
    return sent;
}

} // namespace pelko
