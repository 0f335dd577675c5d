/*
 * Reports which installed app owns the focused X11 window and announces when that changes. The
 * constructor subscribes to property changes on the root window. handle() reacts to a
 * _NET_ACTIVE_WINDOW change: it rereads the active window and, when that differs from the last
 * one, resolves it through appOfWindow and emits activated. appOfWindow reads the window's PID and
 * WM_CLASS, then matches /proc facts about the process against the installed apps, moving to
 * parent processes via /proc/<pid>/stat until it finds a match or a stopping point. The app list
 * is read on first use when none was passed in, and a lost connection turns availability off.
 */
#include "platform/linux/EwmhActiveWindows.h"

#include "core/desktop/DesktopEntry.h"
#include "core/desktop/DesktopFile.h"
#include "core/desktop/DesktopFileLocations.h"
#include "platform/linux/XcbConnection.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace pelko {

namespace {

// Reads at most 64 KiB; an unreadable file (process gone, no permission) yields empty bytes.
QByteArray readProcFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// Uses the executable's file name from the /proc exe link. When that link cannot be read, it falls
// back to the trimmed comm name.
ProcessFacts factsOf(qint64 pid)
{
    ProcessFacts facts;
    facts.cgroup = QString::fromUtf8(readProcFile(pid, "cgroup"));
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    facts.execName = exe.isEmpty() ? QString::fromUtf8(readProcFile(pid, "comm")).trimmed() : QFileInfo(exe).fileName();
    return facts;
}

// Parent pid, session id and command name, all from one stat line.
struct ProcessLink {
    qint64 parent = 0;
    qint64 session = 0;
    QString comm;
};

std::optional<ProcessLink> linkOf(qint64 pid)
{
    // "pid (comm) state ppid pgrp session ...": comm may hold spaces and parentheses.
    const QByteArray stat = readProcFile(pid, "stat");
    // The last ')' bounds comm, so a name such as "a) b" still parses. Example: "42 (my app) S 1
    // 42 42 ..." leaves fields S, 1, 42, 42 after ") ", giving parent 1 and session 42.
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    // A missing file gives empty bytes and ends here with no result.
    if (open < 0 || close < open)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 4)
        return std::nullopt;
    return ProcessLink{fields[1].toLongLong(), fields[3].toLongLong(), QString::fromUtf8(stat.mid(open + 1, close - open - 1))};
}

// The walk stops where apps would all fold under one parent.
bool endsTheWalk(qint64 pid, const ProcessLink& link)
{
    // Stops at pid 1 or 2, at a child of pid 2, at any process named systemd, or at a session
    // leader.
    return pid <= 2 || link.parent == 2 || link.comm == QLatin1String("systemd") || link.session == pid;
}

// Takes the first word that is neither "env" nor a VAR=value assignment, without its folder; e.g.
// "env FOO=1 /usr/bin/foo %U" gives "foo". An empty Exec gives an empty name.
QString execNameOf(const QString& exec)
{
    for (const QString& token : exec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("env") || token.contains(QLatin1Char('=')))
            continue;
        return QFileInfo(token).fileName();
    }
    return {};
}

} // namespace

// Skips entries that fail to load, hidden entries and anything that is not an application.
std::vector<AppCandidate> installedAppCandidates()
{
    std::vector<AppCandidate> apps;
    const DesktopLocale locale = DesktopLocale::fromEnvironment();
    for (const DesktopFileLocation& location : findDesktopFiles(applicationDirectories())) {
        const DesktopParse<DesktopEntry> entry = loadDesktopEntry(location.path, locale);
        if (!entry || entry.value->hidden || entry.value->type != DesktopEntryType::Application)
            continue;
        QString id = location.id;
        // Drops the ".desktop" suffix, e.g. "org.example.App.desktop" becomes "org.example.App".
        id.chop(int(qstrlen(".desktop")));
        apps.push_back({id, entry.value->startupWMClass, execNameOf(entry.value->exec)});
    }
    return apps;
}

EwmhActiveWindows::EwmhActiveWindows(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability,
                                     std::vector<AppCandidate> apps)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability)), m_apps(std::move(apps))
{
    // A non-empty list counts as already read; an empty one means apps() loads the installed list
    // on first call.
    m_appsRead = !m_apps.empty();
    // A usable session without a connection is still treated as unavailable.
    if (m_availability && !m_connection)
        m_availability = Availability::no(needsX11SessionReason());
    if (!m_availability)
        return;
    m_activeAtom = m_connection->atom("_NET_ACTIVE_WINDOW");
    m_pidAtom = m_connection->atom("_NET_WM_PID");
    // Property-change events on the root are how _NET_ACTIVE_WINDOW changes reach handle().
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection->get(), m_connection->root(), XCB_CW_EVENT_MASK, &mask);
    // Flushed so the event mask reaches the server now.
    xcb_flush(m_connection->get());
    // Records the current window, so the first event fires only for a real change.
    m_lastActive = activeWindow();
    m_listener = m_connection->addListener([this](const xcb_generic_event_t& event) { handle(event); });
    // Once the connection is lost, availability stays off and activeWindow() returns 0 from then
    // on.
    connect(m_connection.get(), &XcbConnection::lost, this, [this](const QString& reason) {
        m_availability = Availability::no(reason);
    });
}

EwmhActiveWindows::~EwmhActiveWindows()
{
    if (m_connection)
        m_connection->removeListener(m_listener);
}

Availability EwmhActiveWindows::availability() const
{
    return m_availability;
}

const std::vector<AppCandidate>& EwmhActiveWindows::apps() const
{
    // The mutable cache lets const lookups fill it once. Later calls reuse it, including when the
    // scan found nothing.
    if (!m_appsRead) {
        m_apps = installedAppCandidates();
        m_appsRead = true;
    }
    return m_apps;
}

xcb_window_t EwmhActiveWindows::activeWindow() const
{
    // With no session or a broken connection the result is 0, meaning no window.
    if (!m_availability || m_connection->isBroken())
        return 0;
    xcb_connection_t* c = m_connection->get();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_connection->root(), m_activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t window = 0;
    // Needs format 32 and at least one value; a missing property or a wrong format leaves 0.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        window = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    m_connection->scheduleDrain();
    return window;
}

std::optional<FrontApp> EwmhActiveWindows::appOfWindow(xcb_window_t window) const
{
    if (!window || !m_availability)
        return std::nullopt;
    xcb_connection_t* c = m_connection->get();
    const xcb_get_property_cookie_t pidCookie = xcb_get_property(c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    // Both requests go out before either reply is awaited, so the two reads cost one round trip.
    const xcb_get_property_cookie_t classCookie = xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    xcb_get_property_reply_t* pidReply = xcb_get_property_reply(c, pidCookie, nullptr);
    xcb_get_property_reply_t* classReply = xcb_get_property_reply(c, classCookie, nullptr);
    m_connection->scheduleDrain();
    qint64 pid = 0;
    if (pidReply && pidReply->format == 32 && xcb_get_property_value_length(pidReply) >= 4)
        pid = *static_cast<uint32_t*>(xcb_get_property_value(pidReply));
    QString instance;
    QString wmClass;
    if (classReply && classReply->format == 8) {
        // Two NUL-terminated strings: the instance, then the class.
        const QByteArray raw(static_cast<const char*>(xcb_get_property_value(classReply)),
                             xcb_get_property_value_length(classReply));
        // For example, "firefox\0Firefox\0" gives instance firefox and class Firefox; a missing
        // part stays an empty string.
        const QList<QByteArray> parts = raw.split('\0');
        instance = parts.value(0).isEmpty() ? QString() : QString::fromLocal8Bit(parts.value(0));
        wmClass = parts.value(1).isEmpty() ? QString() : QString::fromLocal8Bit(parts.value(1));
    }
    std::free(pidReply);
    std::free(classReply);
    // Without a PID there is no process to match, so the result is none even when WM_CLASS is
    // known.
    if (pid <= 0)
        return std::nullopt;

    // Keeps the PID and class even when no app matches; desktopId then stays empty.
    FrontApp app{pid, {}, wmClass};
    // Each round matches one process. On a miss it moves to the parent, so a window whose own
    // process matches no app can still be credited to the app that started it.
    for (qint64 current = pid; current > 0;) {
        if (std::optional<QString> id = AppMatch::match(factsOf(current), instance, wmClass, apps())) {
            app.desktopId = *id;
            break;
        }
        const std::optional<ProcessLink> link = linkOf(current);
        if (!link || endsTheWalk(current, *link))
            break;
        current = link->parent;
        // Only the window's own process carries its WM_CLASS.
        instance.clear();
        wmClass.clear();
    }
    return app;
}

std::optional<FrontApp> EwmhActiveWindows::frontApp() const
{
    return appOfWindow(activeWindow());
}

std::optional<QRect> EwmhActiveWindows::activeWindowGeometry() const
{
    return m_connection ? m_connection->rootGeometry(activeWindow()) : std::nullopt;
}

void EwmhActiveWindows::handle(const xcb_generic_event_t& event)
{
    // The high bit marks events sent by another client; it is masked off so those count too.
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return;
    const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (property.window != m_connection->root() || property.atom != m_activeAtom)
        return;
    const xcb_window_t window = activeWindow();
    // Repeated notifications for the same window are dropped.
    if (window == m_lastActive)
        return;
    m_lastActive = window;
    // A window without a PID emits nothing, but m_lastActive has still moved to it.
    if (const std::optional<FrontApp> app = appOfWindow(window))
        emit activated(*app);
}

} // namespace pelko
