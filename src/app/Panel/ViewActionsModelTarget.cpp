/*
 * Implements ViewActionsTarget on top of a PaletteModel and Preferences. Model operations are
 * forwarded one to one. Operations owned by the panel or by feature objects go through optional
 * hooks: each hook is checked first, an empty one does nothing, and a question with no hook
 * answers none. hide alone falls back to the model when its hook is empty.
 */
#include "app/Panel/ViewActionsModelTarget.h"

#include "app/Model/PaletteModel.h"
#include "core/prefs/Preferences.h"

#include <QTimer>

namespace pelko {

ViewActionsModelTarget::ViewActionsModelTarget(PaletteModel& model, Preferences& prefs, Hooks hooks)
    : m_model(model), m_prefs(prefs), m_hooks(std::move(hooks))
{
}

QString ViewActionsModelTarget::query() const { return m_model.query(); }
void ViewActionsModelTarget::setQuery(const QString& query) { m_model.setQuery(query); }
// Root mode is decided solely by the current mode's kind.
bool ViewActionsModelTarget::isRootMode() const { return m_model.mode().kind() == PaletteMode::root; }
bool ViewActionsModelTarget::recallOlder() { return m_model.recallOlder(); }
bool ViewActionsModelTarget::recallNewer() { return m_model.recallNewer(); }
void ViewActionsModelTarget::moveSelection(int step) { m_model.moveSelection(step); }
bool ViewActionsModelTarget::completeSelection() { return m_model.completeSelection(); }
void ViewActionsModelTarget::submit() { m_model.submit(); }
bool ViewActionsModelTarget::back() { return m_model.back(); }
bool ViewActionsModelTarget::deleteSelected() { return m_model.deleteSelected(); }
void ViewActionsModelTarget::select(int index) { m_model.select(index); }
void ViewActionsModelTarget::activateSelected(bool alternate) { m_model.activateSelected(alternate); }
void ViewActionsModelTarget::showActions() { m_model.showActions(); }
void ViewActionsModelTarget::settle(const ResultItem& row) { m_model.settle(row); }
void ViewActionsModelTarget::refresh() { m_model.refresh(); }
void ViewActionsModelTarget::setAppsGrouped(bool grouped) { m_model.setAppsGrouped(grouped); }
void ViewActionsModelTarget::setProcessAppsOnly(bool appsOnly) { m_model.setProcessAppsOnly(appsOnly); }
void ViewActionsModelTarget::setProcessSort(ProcessSort sort) { m_model.setProcessSort(sort); }
void ViewActionsModelTarget::setPrivacyMode(bool on) { m_model.setPrivacyMode(on); }

void ViewActionsModelTarget::runStatusAction()
{
    // A copy: the action may replace the status line (and with it the stored action) as it runs.
    if (const std::optional<StatusAction> action = m_model.statusAction(); action && action->run)
        action->run();
}

void ViewActionsModelTarget::hide()
{
    // A hide hook takes precedence; the model hides the panel only when no hook is set.
    if (m_hooks.hide)
        m_hooks.hide();
    else
        m_model.hide();
}

void ViewActionsModelTarget::layout(bool reposition)
{
    if (m_hooks.layout)
        m_hooks.layout(reposition);
}

std::optional<QPointF> ViewActionsModelTarget::pointerAtLayout() const
{
    // With no hook this answers none, so ViewActions::rowEntered treats every pointer entry as
    // movement.
    return m_hooks.pointerAtLayout ? m_hooks.pointerAtLayout() : std::nullopt;
}

void ViewActionsModelTarget::focusSearchField()
{
    if (m_hooks.focusSearchField)
        m_hooks.focusSearchField();
}

void ViewActionsModelTarget::later(std::function<void()> task)
{
    // A zero-delay single shot runs the task on a later turn of the event loop. Because m_model is
    // the context object, the task is dropped if the model is destroyed before it fires.
    QTimer::singleShot(0, &m_model, std::move(task));
}

void ViewActionsModelTarget::openSettingsPage(const QString& page)
{
    // The tab is written before the hook runs so the settings window can read it when it opens. It
    // is written even when no hook is set.
    m_prefs.setString(QStringLiteral("settingsTab"), page);
    if (m_hooks.openSettings)
        m_hooks.openSettings();
}

void ViewActionsModelTarget::stopKeepAwake()
{
    if (m_hooks.stopKeepAwake)
        m_hooks.stopKeepAwake();
}

void ViewActionsModelTarget::refreshPasswords()
{
    if (m_hooks.refreshPasswords)
        m_hooks.refreshPasswords();
}

void ViewActionsModelTarget::disconnectPasswords()
{
    if (m_hooks.disconnectPasswords)
        m_hooks.disconnectPasswords();
}

std::optional<QString> ViewActionsModelTarget::nativeSessionExtension() const
{
    // An empty hook answers none, which ViewActions reads as no hosted session.
    return m_hooks.nativeSessionExtension ? m_hooks.nativeSessionExtension() : std::nullopt;
}

void ViewActionsModelTarget::reloadNativeSession(const QString& query, bool force)
{
    if (m_hooks.reloadNativeSession)
        m_hooks.reloadNativeSession(query, force);
}

} // namespace pelko
