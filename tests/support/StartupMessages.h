/*
 * Listens on a shared X connection for client messages carrying startup-notification text and
 * joins their 20-byte pieces into whole messages, one text per sending window. A BEGIN piece
 * starts a fresh text, every piece appends to it, and a piece shorter than 20 bytes ends it and
 * moves it to messages. pump() calls the connection's scheduleDrain(), which a test calls when it
 * wants the events handled.
 */
#pragma once

#include "platform/linux/XcbConnection.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace pelko::test {

// Reassembles the startup-notification messages that arrive on the root window (each one named
// by the window its pieces carry), from every client on the display.
class StartupMessages {
public:
    StartupMessages() : m_connection(XcbConnection::open())
    {
        xcb_connection_t* c = m_connection->get();
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, m_connection->root(), XCB_CW_EVENT_MASK, &mask);
        m_begin = m_connection->atom("_NET_STARTUP_INFO_BEGIN");
        m_more = m_connection->atom("_NET_STARTUP_INFO");
        xcb_flush(c);
        m_connection->addListener([this](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                return;
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if (message.type != m_begin && message.type != m_more)
                return;
            // operator[] makes an empty entry for a window whose first piece seen is a
            // continuation.
            QByteArray& text = m_partial[message.window];
            if (message.type == m_begin)
                text.clear();
            const char* data = reinterpret_cast<const char*>(message.data.data8);
            // strnlen stops at a NUL or at 20, so a full piece without a NUL yields 20 and the
            // message continues.
            const qsizetype length = qsizetype(strnlen(data, 20));
            text.append(data, length);
            // For example, a 45-byte text arrives as pieces of 20, 20 and 5 bytes, and the third
            // piece ends it.
            if (length < 20) {
                messages.push_back(text);
                m_partial.erase(message.window);
            }
        });
    }
    void pump() { m_connection->scheduleDrain(); }

    std::vector<QByteArray> messages;

private:
    std::shared_ptr<XcbConnection> m_connection;
    xcb_atom_t m_begin = XCB_ATOM_NONE;
    xcb_atom_t m_more = XCB_ATOM_NONE;
    std::map<xcb_window_t, QByteArray> m_partial;
};

} // namespace pelko::test
