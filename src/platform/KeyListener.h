#pragma once

#include "platform/Availability.h"

#include <QString>

#include <functional>

namespace pelko {

// One key press or release somewhere in the session, as the listener saw it, with what the
// current keyboard layout makes of it.
struct KeyEvent {
    quint8 keycode = 0;
    // The X core state the server reported with the key: modifiers and keyboard group.
    quint16 state = 0;
    bool press = true;
    // The key's keysym name ("a", "Return", "BackSpace", "dead_acute"); empty for none.
    QString key = {};
    // What the press types under the current layout and group, with Shift, AltGr, dead keys and
    // compose sequences applied; empty for releases, for keys that type nothing and for the keys
    // that only start a sequence. Never a control character.
    QString text = {};
    // KeyCombination::Modifier flags held when the key went down or up.
    unsigned modifiers = 0;
    bool operator==(const KeyEvent&) const = default;
};

// The session's key presses and releases, listen-only: every key still reaches the app that has
// the focus, and nothing is taken away or held up. There is one listener for the app, and every
// part that wants typed keys subscribes to it. On Linux this is the X RECORD extension on a
// connection and a thread of its own; each event is handed to the subscribers on the main thread.
// Typed keys are private: nothing here logs or keeps them.
class KeyListener {
public:
    using Subscriber = std::function<void(const KeyEvent& event)>;
    struct Subscription {
        // 0 when no subscription was made.
        int token = 0;
        Availability availability;
    };

    virtual ~KeyListener() = default;

    // "This needs an X11 session." outside X11 or where the server cannot record keys.
    virtual Availability availability() const = 0;
    // Adds a subscriber; the first one starts listening. Without a token, with the reason, when
    // the session cannot be listened to (try again later: the reason may pass).
    virtual Subscription subscribe(Subscriber subscriber) = 0;
    // Removes a subscriber; the last one stops listening. Unknown tokens and 0 are ignored.
    virtual void unsubscribe(int token) = 0;
};

} // namespace pelko
