#pragma once

#include "platform/KeyListener.h"

#include <map>

namespace pelko {

// A key listener that hands the test's key events to its subscribers at once.
class FakeKeyListener final : public KeyListener {
public:
    Availability availability() const override { return available; }
    Subscription subscribe(Subscriber subscriber) override
    {
        ++subscribeCalls;
        if (!available)
            return {.token = 0, .availability = available};
        const int token = m_next++;
        m_subscribers.emplace(token, std::move(subscriber));
        return {.token = token, .availability = available};
    }
    void unsubscribe(int token) override { m_subscribers.erase(token); }

    bool isListening() const { return !m_subscribers.empty(); }
    void deliver(const KeyEvent& event)
    {
        const auto subscribers = m_subscribers;
        for (const auto& [token, subscriber] : subscribers)
            subscriber(event);
    }
    // A press (and its release) of a key typing `text`, with the modifiers held.
    void press(const QString& key, const QString& text, unsigned modifiers = 0)
    {
        deliver({.keycode = 0, .state = 0, .press = true, .key = key, .text = text, .modifiers = modifiers});
        deliver({.keycode = 0, .state = 0, .press = false, .key = key, .text = {}, .modifiers = modifiers});
    }
    // Each character of `text` as one key press.
    void type(const QString& text)
    {
        for (const QChar c : text)
            press(QString(c), QString(c));
    }

    Availability available = Availability::yes();
    int subscribeCalls = 0;

private:
    std::map<int, Subscriber> m_subscribers;
    int m_next = 1;
};

} // namespace pelko
