#include "platform/linux/XTestSyntheticKeys.h"

#include "core/util/Log.h"
#include "platform/linux/XcbConnection.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <vector>

namespace pelko {

namespace {

xcb_keycode_t keycodeOf(xcb_key_symbols_t* symbols, xcb_keysym_t keysym)
{
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t code = codes ? codes[0] : xcb_keycode_t(XCB_NO_SYMBOL);
    std::free(codes);
    return code;
}

xcb_keysym_t keysymOf(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    xkb_keysym_t keysym = xkb_keysym_from_name(utf8.constData(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol)
        keysym = xkb_keysym_from_name(utf8.constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    return keysym;
}

} // namespace

XTestSyntheticKeys::XTestSyntheticKeys(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability)
    : m_connection(std::move(connection)), m_availability(std::move(sessionAvailability))
{
    if (!m_connection)
        m_availability = Availability::no(needsX11SessionReason());
    if (!m_availability)
        return;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection->get(), &xcb_test_id);
    if (!extension || !extension->present)
        m_availability = Availability::no(QStringLiteral("The X server cannot take synthetic key presses."));
}

XTestSyntheticKeys::~XTestSyntheticKeys() = default;

Availability XTestSyntheticKeys::availability() const
{
    if (m_availability && m_connection->isBroken())
        return Availability::no(needsX11SessionReason());
    return m_availability;
}

bool XTestSyntheticKeys::post(const KeyCombination& combination)
{
    if (!availability())
        return false;
    xcb_connection_t* c = m_connection->get();
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    if (!symbols)
        return false;

    struct Modifier {
        unsigned flag;
        xcb_keysym_t keysym;
    };
    static const Modifier kModifiers[] = {{KeyCombination::Shift, XKB_KEY_Shift_L},
                                          {KeyCombination::Ctrl, XKB_KEY_Control_L},
                                          {KeyCombination::Alt, XKB_KEY_Alt_L},
                                          {KeyCombination::Super, XKB_KEY_Super_L}};
    std::vector<xcb_keycode_t> modifiers;
    bool complete = true;
    for (const Modifier& m : kModifiers) {
        if (!(combination.modifiers & m.flag))
            continue;
        const xcb_keycode_t code = keycodeOf(symbols, m.keysym);
        complete = complete && code != XCB_NO_SYMBOL;
        modifiers.push_back(code);
    }
    const xcb_keysym_t keysym = keysymOf(combination.key);
    const xcb_keycode_t key = keysym == XKB_KEY_NoSymbol ? xcb_keycode_t(XCB_NO_SYMBOL) : keycodeOf(symbols, keysym);
    xcb_key_symbols_free(symbols);
    if (!complete || key == XCB_NO_SYMBOL) {
        qCInfo(pelkoLog, "Cannot type %s on this keyboard", qPrintable(combination.toStorageText()));
        return false;
    }

    auto fake = [&](uint8_t type, xcb_keycode_t code) {
        xcb_test_fake_input(c, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    for (xcb_keycode_t code : modifiers)
        fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        fake(XCB_KEY_RELEASE, *it);
    xcb_flush(c);
    return true;
}

} // namespace pelko
