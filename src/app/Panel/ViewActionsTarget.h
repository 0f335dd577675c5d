#pragma once

#include "core/process/ProcessGroups.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace pelko {

class PaletteMode;
struct ResultItem;

// Everything the palette view's controls reach: the palette model's operations, the panel
// controller's and the few feature objects the header shows. The app's implementation forwards
// to the real objects (ViewActionsModelTarget); tests record the calls.
class ViewActionsTarget {
public:
    virtual ~ViewActionsTarget() = default;

    // The palette model.
    virtual QString query() const = 0;
    virtual void setQuery(const QString& query) = 0;
    virtual bool isRootMode() const = 0;
    virtual bool recallOlder() = 0;
    virtual bool recallNewer() = 0;
    virtual void moveSelection(int step) = 0;
    virtual bool completeSelection() = 0;
    virtual void submit() = 0;
    virtual bool back() = 0;
    virtual bool deleteSelected() = 0;
    virtual void select(int index) = 0;
    virtual void activateSelected(bool alternate) = 0;
    virtual void showActions() = 0;
    virtual void settle(const ResultItem& row) = 0;
    virtual void refresh() = 0;
    virtual void setAppsGrouped(bool grouped) = 0;
    virtual void setProcessAppsOnly(bool appsOnly) = 0;
    virtual void setProcessSort(ProcessSort sort) = 0;
    virtual void setPrivacyMode(bool on) = 0;
    virtual void runStatusAction() = 0;

    // The panel controller and the search field.
    virtual void hide() = 0;
    virtual void layout(bool reposition) = 0;
    // Where the pointer was at the panel's last layout, none before the first.
    virtual std::optional<QPointF> pointerAtLayout() const = 0;
    virtual void focusSearchField() = 0;
    // Runs `task` on the next turn of the main event loop.
    virtual void later(std::function<void()> task) = 0;
    // Writes "settingsTab", then opens the settings window.
    virtual void openSettingsPage(const QString& page) = 0;

    // Feature objects; a feature that is not there answers no and ignores the calls.
    virtual void stopKeepAwake() = 0;
    // The password manager's search: fetch its items again, or disconnect it.
    virtual void refreshPasswords() = 0;
    virtual void disconnectPasswords() = 0;
    // The raw value of the extension whose session the palette hosts, none without a session.
    virtual std::optional<QString> nativeSessionExtension() const = 0;
    virtual void reloadNativeSession(const QString& query, bool force) = 0;
};

} // namespace pelko
