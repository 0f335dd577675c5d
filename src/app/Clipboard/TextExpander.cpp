#include "app/Clipboard/TextExpander.h"

#include "app/Clipboard/ClipboardMonitor.h"
#include "core/hotkeys/KeyCombination.h"
#include "core/prefs/Preferences.h"
#include "core/text/Graphemes.h"
#include "core/util/Log.h"
#include "platform/Clipboard.h"
#include "platform/InputMethod.h"
#include "platform/KeyListener.h"
#include "platform/SecureInput.h"
#include "platform/SyntheticKeys.h"
#include "platform/Terminals.h"
#include "platform/WindowFocus.h"

#include <QSet>

namespace pelko {

namespace {

// Keys that move the caret or leave the field: what was typed before them is no longer what
// stands before the caret.
const QSet<QString>& resettingKeys()
{
    static const QSet<QString> keys = {
        QStringLiteral("Return"), QStringLiteral("Tab"), QStringLiteral("ISO_Left_Tab"), QStringLiteral("Escape"),
        QStringLiteral("KP_Enter"), QStringLiteral("Home"), QStringLiteral("Prior"), QStringLiteral("End"),
        QStringLiteral("Next"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"),
        QStringLiteral("Down"), QStringLiteral("KP_Home"), QStringLiteral("KP_Prior"), QStringLiteral("KP_End"),
        QStringLiteral("KP_Next"), QStringLiteral("KP_Left"), QStringLiteral("KP_Right"), QStringLiteral("KP_Up"),
        QStringLiteral("KP_Down")};
    return keys;
}

const QSet<QString>& erasingKeys()
{
    static const QSet<QString> keys = {QStringLiteral("BackSpace"), QStringLiteral("Delete"), QStringLiteral("KP_Delete")};
    return keys;
}

} // namespace

struct TextExpander::Run {
    Snippet snippet;
    int keywordLength = 0;
    // The app the keyword was typed in.
    std::optional<FrontApp> target;
    bool askedFields = false;
    QString body;
    PasteboardSnapshot snapshot;
    SnippetExpander::Expansion expansion;
    bool monitorPaused = false;
    bool clipboardChanged = false;
    bool typedMeanwhile = false;
};

TextExpander::TextExpander(Context context) : m_context(std::move(context)) {}

TextExpander::~TextExpander()
{
    *m_alive = false;
    stop();
}

bool TextExpander::isEnabled(const Preferences& prefs)
{
    return prefs.boolValue(QString::fromLatin1(kEnabledKey)).value_or(true);
}

void TextExpander::start()
{
    if (!isEnabled(m_context.prefs) || isListening() || listen())
        return;
    m_context.scheduler.cancel(m_retry);
    std::weak_ptr<bool> alive = m_alive;
    m_retry = m_context.scheduler.every(kRetryInterval, [this, alive] {
        const std::shared_ptr<bool> here = alive.lock();
        if (!here || !*here || !isEnabled(m_context.prefs))
            return;
        if (listen()) {
            m_context.scheduler.cancel(m_retry);
            m_retry = 0;
        }
    });
}

void TextExpander::stop()
{
    m_context.scheduler.cancel(m_retry);
    m_retry = 0;
    if (m_subscription)
        m_context.listener.unsubscribe(m_subscription);
    m_subscription = 0;
    m_matcher.reset();
}

bool TextExpander::listen()
{
    if (m_subscription)
        return true;
    Availability available = m_context.sessionAvailability();
    if (available) {
        const KeyListener::Subscription subscription =
            m_context.listener.subscribe([this](const KeyEvent& event) { handle(event); });
        m_subscription = subscription.token;
        available = subscription.availability;
    }
    if (m_subscription) {
        m_problem = Availability::yes();
        qCInfo(pelkoLog, "Snippet expansion active");
        return true;
    }
    // Said once, not at every retry.
    if (m_problem.reason != available.reason)
        qCInfo(pelkoLog, "Snippet expansion is not available: %s", qPrintable(available.reason));
    m_problem = available;
    return false;
}

void TextExpander::handle(const KeyEvent& event)
{
    if (!event.press)
        return;
    if (m_expanding) {
        if (m_beforeErase && (!event.text.isEmpty() || resettingKeys().contains(event.key) || erasingKeys().contains(event.key)))
            m_beforeErase->typedMeanwhile = true;
        return;
    }
    if ((event.modifiers & (KeyCombination::Ctrl | KeyCombination::Alt | KeyCombination::Super)) || m_context.paletteVisible()) {
        m_matcher.reset();
        return;
    }
    if (resettingKeys().contains(event.key)) {
        m_matcher.reset();
        return;
    }
    if (erasingKeys().contains(event.key)) {
        m_matcher.backspace();
        return;
    }
    if (event.text.isEmpty())
        return;
    // The text of one key press is read as at most four UTF-16 code units.
    m_matcher.typed(event.text.left(4));

    const std::vector<Snippet>& snippets = m_context.snippets();
    std::vector<QString> keywords;
    keywords.reserve(snippets.size());
    for (const Snippet& snippet : snippets)
        if (snippet.keyword)
            keywords.push_back(*snippet.keyword);
    const std::optional<QString> matched = m_matcher.match(keywords);
    if (!matched)
        return;
    m_matcher.reset();
    // These ask other processes (the secure-input check even grabs the keyboard for a moment),
    // so they are asked only when a keyword was typed, never for every key.
    if (m_context.snippetsDisabled() || !isEnabled(m_context.prefs) || m_context.secureInput.isOn() ||
        m_context.inputMethod.isComposing())
        return;
    for (const Snippet& snippet : snippets)
        if (snippet.keyword == matched) {
            expand(snippet, Graphemes::count(*matched));
            return;
        }
}

void TextExpander::expand(const Snippet& snippet, int keywordLength)
{
    m_expanding = true;
    auto run = std::make_shared<Run>();
    run->snippet = snippet;
    run->keywordLength = keywordLength;
    run->target = m_context.frontApp();
    run->askedFields = !SnippetExpander::fields(snippet.body).empty();
    // With fields this runs a dialog; the keys typed into it are ignored (m_expanding).
    const std::optional<QString> body = m_context.fillFields(snippet);
    if (!*m_alive)
        return;
    if (!body) {
        m_expanding = false;
        return;
    }
    run->body = *body;
    if (run->askedFields && run->target) {
        // The dialog took the focus: the app the keyword was typed in gets it back first.
        m_context.focus.activate(*run->target);
        waitForFocus(run, std::chrono::milliseconds(0));
        return;
    }
    captureAndErase(run);
}

bool TextExpander::targetHoldsFocus(const Run& run) const
{
    // Without a known app the keys go where the keyword was typed, unless a dialog came between.
    if (!run.target)
        return !run.askedFields;
    return m_context.focus.isFocused(*run.target);
}

void TextExpander::waitForFocus(std::shared_ptr<Run> run, std::chrono::milliseconds waited)
{
    if (targetHoldsFocus(*run)) {
        captureAndErase(run);
        return;
    }
    if (waited >= kRefocusWait) {
        cancel(run, "the app did not get the focus back");
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_context.scheduler.after(kRefocusPoll, [this, alive, run, waited] {
        if (const auto here = alive.lock(); here && *here)
            waitForFocus(run, waited + kRefocusPoll);
    });
}

void TextExpander::captureAndErase(std::shared_ptr<Run> run)
{
    m_beforeErase = run;
    std::weak_ptr<bool> alive = m_alive;
    PasteboardSnapshot::capture(m_context.clipboard, m_context.scheduler,
                                [this, alive, run](std::optional<PasteboardSnapshot> snapshot) {
        const auto here = alive.lock();
        if (!here || !*here)
            return;
        m_beforeErase.reset();
        if (!snapshot || !snapshot->isComplete()) {
            cancel(run, "the clipboard could not be saved");
            return;
        }
        if (run->typedMeanwhile) {
            cancel(run, "more keys were typed after the keyword");
            return;
        }
        if (!targetHoldsFocus(*run) || m_context.secureInput.isOn()) {
            cancel(run, "the app lost the focus");
            return;
        }
        run->snapshot = std::move(*snapshot);
        run->expansion = m_context.expand(run->body, run->snapshot.text());
        if (ClipboardMonitor* monitor = m_context.monitor()) {
            monitor->setPaused(true);
            run->monitorPaused = true;
        }
        if (!m_context.clipboard.setText(run->expansion.text)) {
            cancel(run, "the clipboard refused the text");
            return;
        }
        run->clipboardChanged = true;
        post(QStringLiteral("BackSpace"), 0, run->keywordLength);
        m_context.recordUse(QStringLiteral("snippet:") + run->snippet.name);
        m_context.scheduler.after(kPasteDelay, [this, alive, run] {
            if (const auto still = alive.lock(); still && *still)
                paste(run);
        });
    });
}

void TextExpander::paste(std::shared_ptr<Run> run)
{
    if (!targetHoldsFocus(*run) || m_context.secureInput.isOn()) {
        qCInfo(pelkoLog, "Snippet not pasted: the app lost the focus");
        restore(run);
        return;
    }
    const bool terminal =
        run->target && (Terminals::byDesktopId(run->target->desktopId) || Terminals::byWmClass(run->target->wmClass));
    post(QStringLiteral("v"), KeyCombination::Ctrl | (terminal ? KeyCombination::Shift : 0u));
    std::weak_ptr<bool> alive = m_alive;
    if (const int offset = run->expansion.cursorOffsetFromEnd; offset > 0)
        m_context.scheduler.after(kCaretDelay, [this, alive, run, offset] {
            if (const auto here = alive.lock(); here && *here && targetHoldsFocus(*run))
                post(QStringLiteral("Left"), 0, offset);
        });
    m_context.scheduler.after(kRestoreDelay, [this, alive, run] {
        if (const auto here = alive.lock(); here && *here)
            restore(run);
    });
}

void TextExpander::restore(std::shared_ptr<Run> run)
{
    const quint64 before = m_context.clipboard.changeCount();
    if (!run->snapshot.restore(m_context.clipboard))
        qCWarning(pelkoLog, "Could not put the clipboard back after a snippet expansion");
    finishRestore(run, before, std::chrono::milliseconds(0));
}

void TextExpander::finishRestore(std::shared_ptr<Run> run, quint64 countBeforeRestore, std::chrono::milliseconds waited)
{
    // The restore reaches the clipboard's watchers a moment later: the monitor resumes (and takes
    // the count as seen) only once it has.
    static constexpr std::chrono::milliseconds kPoll{20};
    if (m_context.clipboard.changeCount() == countBeforeRestore && waited < kRestoreSettle) {
        std::weak_ptr<bool> alive = m_alive;
        m_context.scheduler.after(kPoll, [this, alive, run, countBeforeRestore, waited] {
            if (const auto here = alive.lock(); here && *here)
                finishRestore(run, countBeforeRestore, waited + kPoll);
        });
        return;
    }
    if (run->monitorPaused)
        if (ClipboardMonitor* monitor = m_context.monitor())
            monitor->setPaused(false);
    m_expanding = false;
}

void TextExpander::cancel(const std::shared_ptr<Run>& run, const char* why)
{
    m_beforeErase.reset();
    qCInfo(pelkoLog, "Snippet not expanded: %s", why);
    if (run->clipboardChanged) {
        restore(run);
        return;
    }
    if (run->monitorPaused)
        if (ClipboardMonitor* monitor = m_context.monitor())
            monitor->setPaused(false);
    m_expanding = false;
}

void TextExpander::post(const QString& key, unsigned modifiers, int times)
{
    const KeyCombination combination{.modifiers = modifiers, .key = key};
    for (int i = 0; i < times; ++i)
        m_context.keys.post(combination);
}

} // namespace pelko
