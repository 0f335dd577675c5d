#pragma once

#include "platform/ActiveWindows.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class AccessibilitySwitch;
class AccessibleText;
class Clipboard;
class Preferences;
class PrimarySelection;
class Scheduler;
class SecureInput;
class SyntheticKeys;

// The text selected in the front app, for the shortcut that searches it. Three ways, in order:
// the X11 PRIMARY selection when a window of the front app owns it (no key is sent, the
// clipboard is left alone); the selection of the app's focused object on the accessibility bus;
// and last, the copy keystroke (Ctrl+Shift+C in a terminal, where Ctrl+C would interrupt its
// program) with the clipboard read and then put back as it was, in every format it held. Nothing
// is read, and no key is sent, while privacy mode is on, when the front app is a password manager
// or a password field has the focus. Main thread.
class SelectedText final {
public:
    static constexpr std::chrono::milliseconds kCopyWait{180};

    // Takes what the clipboard holds now, then hands over the way to put it back (empty when it
    // could not be read).
    using KeepClipboard = std::function<void(std::function<void(std::function<void()> restore)> kept)>;

    struct Context {
        Preferences& prefs;
        Scheduler& scheduler;
        // The app the user works in (the one in front before the palette, if it shows).
        std::function<std::optional<FrontApp>()> frontApp;
        // Password managers and the apps whose contents are never read.
        std::function<bool(const FrontApp& app)> ignoredApp;
        AccessibleText& access;
        AccessibilitySwitch& accessibility;
        // Null outside an X11 session: no PRIMARY and no keystroke.
        PrimarySelection* primary = nullptr;
        SyntheticKeys* keys = nullptr;
        SecureInput* secureInput = nullptr;
        Clipboard& clipboard;
        KeepClipboard keepClipboard;
    };

    // Keeps the clipboard as a snapshot of every format it holds, put back in one copy.
    static KeepClipboard keepWithSnapshot(Clipboard& clipboard, Scheduler& scheduler);

    explicit SelectedText(Context context);
    ~SelectedText();
    SelectedText(const SelectedText&) = delete;
    SelectedText& operator=(const SelectedText&) = delete;

    // The selection, trimmed; `done` gets an empty text when no way gave one. It runs later
    // when the copy keystroke is needed, else before this returns.
    void read(std::function<void(const QString& text)> done);

    std::optional<QString> viaPrimary(const FrontApp& app);
    std::optional<QString> viaAccessibility(const FrontApp& app);
    void viaCopy(const FrontApp& app, std::function<void(std::optional<QString>)> done);

    // None when the front app may be read, else why not (for logs and tests).
    std::optional<QString> refusal(const std::optional<FrontApp>& app);

private:
    Context m_context;
    // Answers of a copy still waiting are dropped once this is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pelko
