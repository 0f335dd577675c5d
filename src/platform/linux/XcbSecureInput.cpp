/*
 * Reports whether secure input is on by trying to grab the keyboard on the root window. A refusal
 * as already grabbed or frozen means another client holds the keyboard. A grab that succeeds is
 * released and flushed at once, so the test never keeps the keyboard. isOn reports only this grab
 * test.
 */
#include "platform/linux/XcbSecureInput.h"

#include "platform/linux/XcbConnection.h"

#include <cstdlib>

namespace pelko {

XcbSecureInput::XcbSecureInput(std::shared_ptr<XcbConnection> connection) : m_connection(std::move(connection))
{
}

bool XcbSecureInput::isOn()
{
    // The password-field half waits for an AT-SPI reader; see the class comment.
    return keyboardGrabbedElsewhere();
}

bool XcbSecureInput::keyboardGrabbedElsewhere()
{
    if (!m_connection || m_connection->isBroken())
        return false;
    xcb_connection_t* c = m_connection->get();
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, m_connection->root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    // A missing reply is given a status that counts as neither refusal, so a failed request reads
    // as no grab elsewhere.
    const uint8_t status = reply ? reply->status : uint8_t(XCB_GRAB_STATUS_INVALID_TIME);
    std::free(reply);
    // Only a granted grab is undone; a refused one left nothing to release.
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
    m_connection->scheduleDrain();
    return status == XCB_GRAB_STATUS_ALREADY_GRABBED || status == XCB_GRAB_STATUS_FROZEN;
}

} // namespace pelko
