#include "app/Clipboard/SelectedText.h"

#include "app/Clipboard/ClipboardMonitor.h"
#include "app/Clipboard/PasteboardSnapshot.h"
#include "core/prefs/Preferences.h"
#include "core/util/Scheduler.h"
#include "platform/AccessibilitySwitch.h"
#include "platform/AccessibleText.h"
#include "platform/Clipboard.h"
#include "platform/PrimarySelection.h"
#include "platform/SecureInput.h"
#include "platform/SyntheticKeys.h"
#include "platform/Terminals.h"

namespace pelko {

namespace {

std::optional<QString> trimmedText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString t = text->trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(std::move(t));
}

bool isTerminal(const FrontApp& app)
{
    return (!app.desktopId.isEmpty() && Terminals::byDesktopId(app.desktopId))
           || (!app.wmClass.isEmpty() && Terminals::byWmClass(app.wmClass));
}

} // namespace

SelectedText::KeepClipboard SelectedText::keepWithSnapshot(Clipboard& clipboard, Scheduler& scheduler)
{
    return [&clipboard, &scheduler](std::function<void(std::function<void()>)> kept) {
        PasteboardSnapshot::capture(clipboard, scheduler, [&clipboard, kept](std::optional<PasteboardSnapshot> snapshot) {
            if (!snapshot) {
                kept({});
                return;
            }
            kept([&clipboard, saved = std::move(*snapshot)] { saved.restore(clipboard); });
        });
    };
}

SelectedText::SelectedText(Context context) : m_context(std::move(context)) {}

SelectedText::~SelectedText()
{
    *m_alive = false;
}

std::optional<QString> SelectedText::refusal(const std::optional<FrontApp>& app)
{
    if (m_context.prefs.boolValue(QStringLiteral("privacyMode")).value_or(false))
        return QStringLiteral("privacy mode is on");
    if (!app)
        return QStringLiteral("no app is in front");
    if (m_context.ignoredApp && m_context.ignoredApp(*app))
        return QStringLiteral("the app in front is one whose contents are never read");
    if (m_context.secureInput && m_context.secureInput->isOn())
        return QStringLiteral("a password is being typed");
    // A password field answers on the bus only while the switch is on; apps that serve the bus
    // regardless are asked as well.
    if (const std::unique_ptr<AccessibleTextField> field = m_context.access.focusedField(app->pid))
        if (field->isPasswordField())
            return QStringLiteral("a password field has the focus");
    return std::nullopt;
}

void SelectedText::read(std::function<void(const QString& text)> done)
{
    const std::optional<FrontApp> app = m_context.frontApp ? m_context.frontApp() : std::nullopt;
    if (refusal(app)) {
        done(QString());
        return;
    }
    if (std::optional<QString> text = viaPrimary(*app)) {
        done(*text);
        return;
    }
    if (std::optional<QString> text = viaAccessibility(*app)) {
        done(*text);
        return;
    }
    viaCopy(*app, [done](std::optional<QString> text) { done(text.value_or(QString())); });
}

std::optional<QString> SelectedText::viaPrimary(const FrontApp& app)
{
    PrimarySelection* primary = m_context.primary;
    if (!primary || !primary->availability())
        return std::nullopt;
    const std::optional<qint64> owner = primary->ownerProcess();
    if (!owner || *owner != app.pid)
        return std::nullopt;
    return trimmedText(primary->text());
}

std::optional<QString> SelectedText::viaAccessibility(const FrontApp& app)
{
    if (!m_context.accessibility.isEnabled())
        return std::nullopt;
    const std::unique_ptr<AccessibleTextField> field = m_context.access.focusedField(app.pid);
    if (!field || field->isPasswordField())
        return std::nullopt;
    return trimmedText(field->selectedText());
}

void SelectedText::viaCopy(const FrontApp& app, std::function<void(std::optional<QString>)> done)
{
    SyntheticKeys* keys = m_context.keys;
    if (!keys || !keys->availability() || !m_context.keepClipboard) {
        done(std::nullopt);
        return;
    }
    const KeyCombination copy{.modifiers = KeyCombination::Ctrl | (isTerminal(app) ? unsigned(KeyCombination::Shift) : 0u),
                              .key = QStringLiteral("c")};
    std::weak_ptr<bool> alive = m_alive;
    m_context.keepClipboard([this, alive, copy, done](std::function<void()> restore) {
        if (alive.expired()) {
            done(std::nullopt);
            return;
        }
        const quint64 before = m_context.clipboard.changeCount();
        ClipboardMonitor::ignoreNextChange = true;
        if (!m_context.keys->post(copy)) {
            ClipboardMonitor::ignoreNextChange = false;
            done(std::nullopt);
            return;
        }
        m_context.scheduler.after(kCopyWait, [this, alive, before, restore, done] {
            if (alive.expired()) {
                done(std::nullopt);
                return;
            }
            if (m_context.clipboard.changeCount() == before) {
                ClipboardMonitor::ignoreNextChange = false;
                done(std::nullopt);
                return;
            }
            const std::optional<QString> text = trimmedText(m_context.clipboard.text());
            // Without a way back the copy stays: putting back nothing would empty the clipboard.
            if (restore)
                restore();
            done(text);
        });
    });
}

} // namespace pelko
