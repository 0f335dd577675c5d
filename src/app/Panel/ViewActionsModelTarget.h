/*
 * Declares the model-backed target. It holds references to the model and the preferences, which
 * must outlive it, plus its own copy of the hooks. Because every call reads the hooks afresh,
 * callbacks assigned later through hooks() take effect on the next call.
 */
#pragma once

#include "app/Panel/ViewActionsTarget.h"

#include <functional>

namespace pelko {

// Forward declarations are enough here because only references to these types are stored.
class PaletteModel;
class Preferences;

// The view's controls on the real palette model. What belongs to the panel controller, the
// search field and the feature objects comes in as hooks; an empty hook does nothing (and a
// question answers no), so the view works before those parts exist.
class ViewActionsModelTarget final : public ViewActionsTarget {
public:
    // Each member is a std::function that starts out empty. An empty member turns its operation
    // into a no-op, or into an answer of none.
    struct Hooks {
        std::function<void()> hide;
        std::function<void(bool reposition)> layout;
        // Reports where the pointer was at the last layout, which ViewActions::rowEntered compares
        // against.
        std::function<std::optional<QPointF>()> pointerAtLayout;
        std::function<void()> focusSearchField;
        std::function<void()> openSettings;
        std::function<void()> stopKeepAwake;
        std::function<void()> refreshPasswords;
        std::function<void()> disconnectPasswords;
        // Reports the hosted extension's raw value, which ViewActions compares against the
        // keep-awake extension.
        std::function<std::optional<QString>()> nativeSessionExtension;
        std::function<void(const QString& query, bool force)> reloadNativeSession;
    };

    ViewActionsModelTarget(PaletteModel& model, Preferences& prefs, Hooks hooks);

    // Gives mutable access so hooks can be filled in or replaced after construction.
    Hooks& hooks() { return m_hooks; }

    QString query() const override;
    void setQuery(const QString& query) override;
    bool isRootMode() const override;
    bool recallOlder() override;
    bool recallNewer() override;
    void moveSelection(int step) override;
    bool completeSelection() override;
    void submit() override;
    bool back() override;
    bool deleteSelected() override;
    void select(int index) override;
    void activateSelected(bool alternate) override;
    void showActions() override;
    void settle(const ResultItem& row) override;
    void refresh() override;
    void setAppsGrouped(bool grouped) override;
    void setProcessAppsOnly(bool appsOnly) override;
    void setProcessSort(ProcessSort sort) override;
    void setPrivacyMode(bool on) override;
    void runStatusAction() override;
    void hide() override;
    void layout(bool reposition) override;
    std::optional<QPointF> pointerAtLayout() const override;
    void focusSearchField() override;
    void later(std::function<void()> task) override;
    void openSettingsPage(const QString& page) override;
    void stopKeepAwake() override;
    void refreshPasswords() override;
    void disconnectPasswords() override;
    std::optional<QString> nativeSessionExtension() const override;
    void reloadNativeSession(const QString& query, bool force) override;

private:
    // Neither the model nor the preferences are owned; both must outlive this object.
    PaletteModel& m_model;
    Preferences& m_prefs;
    Hooks m_hooks;
};

} // namespace pelko
