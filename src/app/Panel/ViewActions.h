#pragma once

#include "app/Model/PaletteMode.h"
#include "app/Panel/ViewActionsTarget.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

struct ResultItem;

// A small keycap button the selected row offers beside its texts.
struct QuickAction {
    QString id;                     // unique among the row's quick actions
    QString title;                  // shown as it is
    std::optional<QString> keycap;  // the key hint drawn after the title
    std::function<void()> run;      // main thread
};

// What each control and change watcher of the palette view does: every input ends in calls on
// the target, in a fixed order, read at the moment the input happens. The view's widgets hold
// one ViewActions and call the member for their input; nothing here draws.
class ViewActions {
public:
    explicit ViewActions(ViewActionsTarget& target) : m_target(target) {}

    // The search field.
    void textEdited(const QString& text);
    void moveUp();
    void moveDown();
    bool tab();
    void submit();
    void cancel();
    // Ctrl+Backspace: deletes the selected row with an empty query; with text the field edits it.
    bool deleteCommand();
    // Disabled while an extension's form is open or its session runs a command.
    static bool fieldEnabled(bool showsNativeForm, bool sessionExecuting);

    // The result list.
    void rowClicked(int index);
    // The pointer entered the row, now at `pointer` (global): it takes the selection only once the
    // pointer has moved more than 2 points either way since the panel's last layout.
    void rowEntered(int index, QPointF pointer);
    void rowActionsRequested(int index);
    // The row the list scrolls to when the model's selection becomes `index`; none out of range.
    static std::optional<int> scrollTarget(int index, int rowCount);

    // The selected row's quick actions: its alternate action (when it has a label) with the
    // keycap "Ctrl+↵", then its first extra action without "…".
    std::vector<QuickAction> quickActions(const ResultItem& row);
    // Quick actions show on the selected row only, never in privacy mode nor in the modes that
    // act on one row.
    static bool showsQuickActions(bool selected, bool privacyMode, const PaletteMode& mode);

    // The footer.
    void footerPrimary();
    void footerActions();
    // The primary button's title: the row's primary label, or "Select" in privacy mode or without
    // one; translated.
    static QString footerPrimaryTitle(const ResultItem* selected, bool privacyMode);
    static bool footerShowsActions(const PaletteMode& mode);

    // The status line's button.
    void statusButton();

    // The header and top bar.
    void keepAwakeBadgeClicked();
    void passwordRefreshClicked();
    void passwordDisconnectClicked();
    // Loads the hosted extension's command again with the query, bypassing its cache.
    void extensionRefreshClicked();
    void recoverStorageClicked();
    void privacyBadgeClicked();
    void appGroupingChosen(bool grouped);
    // The processes mode's "Apps" / "All Processes" choice and its CPU and memory sort buttons.
    void processListChosen(bool appsOnly);
    void processSortChosen(ProcessSort sort);
    void translateBackClicked();

    // Change watchers.
    void lookChanged();
    void privacyModeChanged();
    void keepAwakeChanged();
    void nativeFormShownChanged(bool shown);

private:
    ViewActionsTarget& m_target;
};

} // namespace pelko
