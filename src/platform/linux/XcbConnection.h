#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace pelko {

// A reply of the X library, which the caller frees with free().
struct XcbFree {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// Pelko's own connection to the X server for the services that grab keys and read window
// properties (Qt's connection belongs to its platform plugin, which may not even be xcb). Events
// are read on the main thread and handed to every listener; when the connection breaks, `lost`
// fires once and the listeners get nothing more.
class XcbConnection final : public QObject {
    Q_OBJECT
public:
    // A connection to $DISPLAY, or none when it cannot be opened.
    static std::shared_ptr<XcbConnection> open();
    ~XcbConnection() override;

    xcb_connection_t* get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    // The number of the screen of $DISPLAY (":0.1" is screen 1).
    int screenNumber() const { return m_screenNumber; }
    bool isBroken() const { return m_broken; }
    // What a request on a broken connection answers, translated.
    static QString lostReason();

    using Listener = std::function<void(const xcb_generic_event_t& event)>;
    int addListener(Listener listener);
    void removeListener(int token);

    // Reads the events that arrived with replies of synchronous requests (they sit in the
    // library's queue without the socket becoming readable): soon, on the event loop.
    void scheduleDrain();

    // The atom of a name (XCB_ATOM_NONE when the server does not answer).
    xcb_atom_t atom(const char* name);
    // A window's own area (inside the window manager's frame) in root-window pixels; none when
    // the window is gone.
    std::optional<QRect> rootGeometry(xcb_window_t window);

signals:
    void lost(const QString& reason);

private:
    XcbConnection(xcb_connection_t* connection, xcb_window_t root, int screenNumber);
    void drain();
    void checkBroken();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    int m_screenNumber = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<int, std::shared_ptr<Listener>> m_listeners;
    int m_nextToken = 1;
    bool m_broken = false;
    bool m_drainScheduled = false;
};

} // namespace pelko
