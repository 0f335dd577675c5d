/*
 * Takes the X CLIPBOARD selection on a connection of its own and, when made to answer, serves
 * conversion requests from a background thread until it is destroyed. The constructor interns the
 * atoms and claims the selection on the calling thread before that thread starts, so the claim has
 * been sent by the time construction returns. serve() then writes either the TARGETS list or the
 * stored bytes into the requestor's property and sends it a SelectionNotify. The test thread and
 * the serving thread share only the stop flag and the served counter, which are both atomic.
 */
#pragma once

#include "platform/Clipboard.h"

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

namespace pelko::test {

// A client that owns CLIPBOARD on a thread of its own: it answers TARGETS and each of its targets
// (small data, no INCR), or, made silent, never answers at all.
class SelectionOwner {
public:
    SelectionOwner(ClipboardData data, bool answers) : m_data(std::move(data)), m_answers(answers)
    {
        // A null display name makes xcb use DISPLAY, so it connects to whichever X server the test
        // set up.
        m_c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        // A 1x1 input-only window that serves only as the owner's identity; nothing is drawn.
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom("CLIPBOARD");
        m_targets = atom("TARGETS");
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        // A silent owner starts no thread, so requests are never read and no requestor gets a
        // SelectionNotify.
        if (m_answers)
            m_thread = std::thread([this] { serve(); });
    }
    ~SelectionOwner()
    {
        // Set before the join so the poll loop, which checks the flag at least every 5 ms while
        // idle, ends.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_c);
    }

    // How many conversions it answered.
    int served() const { return m_served; }

private:
    xcb_atom_t atom(const QString& name)
    {
        const QByteArray latin = name.toLatin1();
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(latin.size()), latin.constData()), nullptr);
        // xcb replies are allocated with malloc and belong to the caller, hence std::free.
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }
    void serve()
    {
        std::map<xcb_atom_t, QByteArray> byAtom;
        // TARGETS always comes first, followed by one atom per data type in m_data's order; byAtom
        // maps each of those atoms to its bytes.
        std::vector<xcb_atom_t> offered{m_targets};
        for (const auto& [type, bytes] : m_data) {
            byAtom[atom(type)] = bytes;
            offered.push_back(atom(type));
        }
        // Polls instead of blocking so the stop flag is seen; an empty queue sleeps 5 ms.
        while (!m_stop) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_c);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            // The high bit marks events another client sent with SendEvent; masking it treats them
            // like server events.
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.requestor = request->requestor;
                notify.selection = request->selection;
                notify.target = request->target;
                notify.time = request->time;
                // XCB_NONE tells the requestor the conversion was refused, and it stays so for any
                // target that is not offered.
                notify.property = XCB_NONE;
                if (request->target == m_targets) {
                    // Format 32 with one item per atom: TARGETS plus two data types fills the
                    // property with three atoms.
                    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, XCB_ATOM_ATOM, 32,
                                        uint32_t(offered.size()), offered.data());
                    notify.property = request->property;
                } else if (const auto it = byAtom.find(request->target); it != byAtom.end()) {
                    // Format 8 stores the bytes unchanged, with the item count equal to the byte
                    // length.
                    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, request->target, 8,
                                        uint32_t(it->second.size()), it->second.constData());
                    notify.property = request->property;
                }
                xcb_send_event(m_c, 0, request->requestor, 0, reinterpret_cast<const char*>(&notify));
                xcb_flush(m_c);
                // Counts every request answered, refused ones included.
                ++m_served;
            }
            // Events from xcb_poll_for_event are malloc'd, so each one is freed whatever its kind.
            std::free(event);
        }
    }

    ClipboardData m_data;
    bool m_answers;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_targets = 0;
    std::atomic<bool> m_stop{false};
    // Atomic because served() reads it on the test thread while serve() increments it.
    std::atomic<int> m_served{0};
    std::thread m_thread;
};

} // namespace pelko::test
