#pragma once

#include "app/Clipboard/PasteboardSnapshot.h"
#include "core/snippets/ExpansionMatcher.h"
#include "core/snippets/Snippet.h"
#include "core/snippets/SnippetExpander.h"
#include "core/util/Scheduler.h"
#include "platform/ActiveWindows.h"
#include "platform/Availability.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class Clipboard;
class ClipboardMonitor;
class InputMethod;
class KeyListener;
class Preferences;
class SecureInput;
class SyntheticKeys;
class WindowFocus;
struct KeyEvent;

// Expands snippet keywords typed in any app. It follows the session's typed keys through the key
// listener, keeps the last 40 characters in an ExpansionMatcher, and when they end with a keyword
// it erases the keyword with BackSpace presses, pastes the snippet's expanded text through the
// clipboard (Ctrl+V, Ctrl+Shift+V in a terminal), moves the caret back to the snippet's cursor
// with Left presses and puts the earlier clipboard back about half a second later. The clipboard
// monitor is paused meanwhile, so the history records neither the expansion nor the restore.
//
// Every key event is ignored while an expansion runs: the expander's own presses come back
// through the listener like any others. Nothing is typed unless the app in which the keyword was
// typed holds the focus; a snippet with fields asks for them in a dialog, after which that app is
// activated again. Typed keys are never logged or kept beyond the 40 characters in memory.
class TextExpander final {
public:
    struct Context {
        KeyListener& listener;
        SyntheticKeys& keys;
        Clipboard& clipboard;
        Scheduler& scheduler;
        Preferences& prefs;
        WindowFocus& focus;
        // The app that has the focus now; none when it cannot be told.
        std::function<std::optional<FrontApp>()> frontApp;
        // Where typing keys into other apps can work: an X11 session with key posting.
        std::function<Availability()> sessionAvailability;
        // The snippets in file order, as the store holds them now.
        std::function<const std::vector<Snippet>&()> snippets;
        // The body with its fields filled in by the user; none when the user cancelled.
        std::function<std::optional<QString>(const Snippet& snippet)> fillFields;
        // The remaining placeholders expanded, with the clipboard's text for "{clipboard}".
        std::function<SnippetExpander::Expansion(const QString& body, const std::optional<QString>& clipboard)> expand;
        // The clipboard monitor of the moment (the storage retry replaces it); null: none.
        std::function<ClipboardMonitor*()> monitor;
        // Counts one use of the item key.
        std::function<void(const QString& itemKey)> recordUse;
        std::function<bool()> paletteVisible;
        // Whether the snippets feature area is switched off.
        std::function<bool()> snippetsDisabled;
        SecureInput& secureInput;
        InputMethod& inputMethod;
    };

    static constexpr std::chrono::milliseconds kRetryInterval{15000};
    static constexpr std::chrono::milliseconds kPasteDelay{60};
    static constexpr std::chrono::milliseconds kCaretDelay{120};
    static constexpr std::chrono::milliseconds kRestoreDelay{450};
    // After a field dialog: how long the app gets to take the focus back.
    static constexpr std::chrono::milliseconds kRefocusWait{1000};
    static constexpr std::chrono::milliseconds kRefocusPoll{25};
    // How long the restore waits to see its own copy reach the clipboard before the monitor
    // resumes.
    static constexpr std::chrono::milliseconds kRestoreSettle{1000};
    static constexpr const char* kEnabledKey = "expandSnippets";

    explicit TextExpander(Context context);
    ~TextExpander();
    TextExpander(const TextExpander&) = delete;
    TextExpander& operator=(const TextExpander&) = delete;

    // The setting "expandSnippets"; a missing value or one that is not a flag counts as on.
    static bool isEnabled(const Preferences& prefs);

    // Starts listening when expansion is enabled; where the session cannot be listened to (or
    // keys cannot be posted) it logs why once and tries again every 15 s.
    void start();
    // Stops listening and retrying and empties the buffer. An expansion under way still runs its
    // remaining steps, so the clipboard is restored.
    void stop();

    bool isListening() const { return m_subscription != 0; }
    bool isRetrying() const { return m_retry != 0; }
    bool isExpanding() const { return m_expanding; }
    const ExpansionMatcher& matcher() const { return m_matcher; }
    // Why the last start could not listen; yes while listening or before any start.
    const Availability& lastProblem() const { return m_problem; }

private:
    struct Run;

    bool listen();
    void handle(const KeyEvent& event);
    void expand(const Snippet& snippet, int keywordLength);
    void waitForFocus(std::shared_ptr<Run> run, std::chrono::milliseconds waited);
    void captureAndErase(std::shared_ptr<Run> run);
    void paste(std::shared_ptr<Run> run);
    void restore(std::shared_ptr<Run> run);
    void finishRestore(std::shared_ptr<Run> run, quint64 countAfterRestore, std::chrono::milliseconds waited);
    void cancel(const std::shared_ptr<Run>& run, const char* why);
    bool targetHoldsFocus(const Run& run) const;
    void post(const QString& key, unsigned modifiers = 0, int times = 1);

    Context m_context;
    ExpansionMatcher m_matcher;
    int m_subscription = 0;
    Scheduler::Handle m_retry = 0;
    Availability m_problem = Availability::yes();
    bool m_expanding = false;
    // The expansion under way, until its snapshot is taken and the keyword erased: a key typed
    // meanwhile lands after the keyword, so erasing it would erase the wrong characters.
    std::shared_ptr<Run> m_beforeErase;
    // Dropped with the expander, so that pending steps find it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pelko
