// Secure input on a private X server: on while another client (a password prompt) holds the
// keyboard grab, off again once it lets go; the check itself leaves no grab behind.
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbSecureInput.h"
#include "support/Requirements.h"
#include "support/XServer.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

// Another client's active grab of the keyboard, as pinentry takes one.
bool grabKeyboard(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, screen->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return grabbed;
}

TEST(SecureInputOnX11, IsOnWhileAnotherClientHoldsTheKeyboardGrab)
{
    test::XServer x;
    PELKO_REQUIRE(x.isRunning(), x.problem());
    XcbSecureInput secure(XcbConnection::open());
    EXPECT_FALSE(secure.isOn());
    // The check released its own grab: another client can still take the keyboard.
    xcb_connection_t* prompt = xcb_connect(nullptr, nullptr);
    ASSERT_TRUE(grabKeyboard(prompt));
    EXPECT_TRUE(secure.isOn());
    xcb_ungrab_keyboard(prompt, XCB_CURRENT_TIME);
    xcb_flush(prompt);
    xcb_get_input_focus_reply_t* sync = xcb_get_input_focus_reply(prompt, xcb_get_input_focus(prompt), nullptr);
    std::free(sync);
    EXPECT_FALSE(secure.isOn());
    xcb_disconnect(prompt);

    XcbSecureInput noX11(nullptr);
    EXPECT_FALSE(noX11.isOn());
}

} // namespace
} // namespace pelko
