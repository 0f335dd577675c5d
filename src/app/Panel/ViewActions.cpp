/*
 * Turns each input of the palette view into calls on a ViewActionsTarget, reading state from the
 * target at the moment of the input. Several handlers try one call and fall back to another only
 * when the first returns false: history recall comes before moving the selection, and going back
 * comes before hiding. Focus changes that must follow other effects are queued with later(). The
 * static helpers decide enabled and visible states from their arguments alone.
 */
#include "app/Panel/ViewActions.h"

#include "app/Model/ResultItem.h"
#include "core/i18n/Localization.h"

#include <cmath>

namespace pelko {

namespace {
// The largest distance, on each axis separately, between the pointer and its position at the last
// layout that still counts as the pointer not having moved.
constexpr double kHoverSlack = 2.0;
// The raw extension value whose hosted session is reloaded when keep-awake changes.
const char* const kKeepAwakeExtension = "coffee";
} // namespace

void ViewActions::textEdited(const QString& text)
{
    m_target.setQuery(text);
}

void ViewActions::moveUp()
{
    // When the history recall succeeds, the selection stays where it is; the selection moves only
    // when there is nothing older to recall.
    if (!m_target.recallOlder())
        m_target.moveSelection(-1);
}

void ViewActions::moveDown()
{
    if (!m_target.recallNewer())
        m_target.moveSelection(+1);
}

bool ViewActions::tab()
{
    return m_target.completeSelection();
}

void ViewActions::submit()
{
    m_target.submit();
}

void ViewActions::cancel()
{
    // Escape first steps back. The panel is hidden only when there is nowhere to go back to.
    if (!m_target.back())
        m_target.hide();
}

bool ViewActions::deleteCommand()
{
    // With text in the field, returning false leaves the key to the field's own editing.
    if (!m_target.query().isEmpty())
        return false;
    return m_target.deleteSelected();
}

bool ViewActions::fieldEnabled(bool showsNativeForm, bool sessionExecuting)
{
    return !showsNativeForm && !sessionExecuting;
}

void ViewActions::rowClicked(int index)
{
    // The row must be selected before activating, because activateSelected acts on the current
    // selection. False requests the primary action, not the alternate one.
    m_target.select(index);
    m_target.activateSelected(false);
}

void ViewActions::rowEntered(int index, QPointF pointer)
{
    const std::optional<QPointF> rested = m_target.pointerAtLayout();
    // This ignores rows sliding under a still pointer after a layout. For example, resting at
    // (100, 50) and entering at (101.5, 49) is within 2 on both axes and is ignored, while (102.5,
    // 50) is 2.5 off on x and selects. With no recorded position, every entry selects.
    if (rested && std::abs(pointer.x() - rested->x()) <= kHoverSlack
        && std::abs(pointer.y() - rested->y()) <= kHoverSlack)
        return;
    m_target.select(index);
}

void ViewActions::rowActionsRequested(int index)
{
    m_target.select(index);
    m_target.showActions();
}

std::optional<int> ViewActions::scrollTarget(int index, int rowCount)
{
    // Both negative and too-large indexes give none. For example, index 5 with 5 rows is past the
    // end.
    if (index < 0 || index >= rowCount)
        return std::nullopt;
    return index;
}

std::vector<QuickAction> ViewActions::quickActions(const ResultItem& row)
{
    std::vector<QuickAction> actions;
    // The closures capture the target rather than this, so they stay usable for as long as the
    // target object lives.
    ViewActionsTarget* target = &m_target;
    // An alternate action without a label offers no quick action.
    if (row.alternateAction && row.alternateLabel) {
        actions.push_back(QuickAction{QStringLiteral("alternate"), *row.alternateLabel, QStringLiteral("Ctrl+↵"),
                                      [target] { target->activateSelected(true); }});
    }
    if (!row.extraActions.empty()) {
        const ExtraAction& extra = row.extraActions.front();
        QString title = extra.title;
        // Every U+2026 ellipsis is removed from the extra action's title, not only a trailing one.
        title.remove(QChar(0x2026));
        // The closure holds its own copies of the action and the row. After running, it calls
        // settle on that captured row. settle is called even when the action is empty.
        actions.push_back(QuickAction{extra.id, title, std::nullopt, [target, run = extra.action, row] {
                                          if (run)
                                              run();
                                          target->settle(row);
                                      }});
    }
    return actions;
}

bool ViewActions::showsQuickActions(bool selected, bool privacyMode, const PaletteMode& mode)
{
    return selected && !privacyMode && footerShowsActions(mode);
}

void ViewActions::footerPrimary()
{
    m_target.activateSelected(false);
}

void ViewActions::footerActions()
{
    m_target.showActions();
}

QString ViewActions::footerPrimaryTitle(const ResultItem* selected, bool privacyMode)
{
    // Privacy mode hides the row's own label, and a missing row or missing label also falls back
    // to "Select".
    if (privacyMode || !selected || !selected->primaryLabel)
        return Localization::string(QStringLiteral("Select"));
    return Localization::string(*selected->primaryLabel);
}

bool ViewActions::footerShowsActions(const PaletteMode& mode)
{
    const PaletteMode::Kind kind = mode.kind();
    // These three modes already act on a single row, so the footer does not offer the actions
    // button in them.
    return kind != PaletteMode::actions && kind != PaletteMode::setAlias && kind != PaletteMode::openWith;
}

void ViewActions::statusButton()
{
    m_target.runStatusAction();
}

void ViewActions::keepAwakeBadgeClicked()
{
    m_target.stopKeepAwake();
}

void ViewActions::passwordRefreshClicked()
{
    m_target.refreshPasswords();
}

void ViewActions::passwordDisconnectClicked()
{
    m_target.disconnectPasswords();
}

void ViewActions::extensionRefreshClicked()
{
    // Passing true forces the reload.
    m_target.reloadNativeSession(m_target.query(), true);
}

void ViewActions::recoverStorageClicked()
{
    // The settings window is opened on its "data" page.
    m_target.openSettingsPage(QStringLiteral("data"));
}

void ViewActions::privacyBadgeClicked()
{
    m_target.setPrivacyMode(false);
}

void ViewActions::appGroupingChosen(bool grouped)
{
    // After the choice, focus returns to the search field so typing can continue.
    m_target.setAppsGrouped(grouped);
    m_target.focusSearchField();
}

void ViewActions::processListChosen(bool appsOnly)
{
    m_target.setProcessAppsOnly(appsOnly);
    m_target.focusSearchField();
}

void ViewActions::processSortChosen(ProcessSort sort)
{
    m_target.setProcessSort(sort);
    m_target.focusSearchField();
}

void ViewActions::translateBackClicked()
{
    m_target.back();
    ViewActionsTarget* target = &m_target;
    // The result of back is ignored. Focus is queued with later() so it lands only after the
    // current event has finished.
    m_target.later([target] { target->focusSearchField(); });
}

void ViewActions::lookChanged()
{
    // The layout is redone without repositioning the panel.
    m_target.layout(false);
}

void ViewActions::privacyModeChanged()
{
    // A reload happens only while an extension session is hosted; without one, nothing is done.
    if (m_target.nativeSessionExtension())
        m_target.reloadNativeSession(m_target.query(), true);
}

void ViewActions::keepAwakeChanged()
{
    const std::optional<QString> extension = m_target.nativeSessionExtension();
    // A hosted keep-awake session is reloaded. Otherwise the results are refreshed in root mode
    // only, and in any other mode nothing happens.
    if (extension && *extension == QLatin1String(kKeepAwakeExtension))
        m_target.reloadNativeSession(m_target.query(), true);
    else if (m_target.isRootMode())
        m_target.refresh();
}

void ViewActions::nativeFormShownChanged(bool shown)
{
    // Focus goes back to the search field only when the form has just closed, and that step is
    // queued.
    if (shown)
        return;
    ViewActionsTarget* target = &m_target;
    m_target.later([target] { target->focusSearchField(); });
}

} // namespace pelko
