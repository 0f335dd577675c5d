#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Panel/FixIts.h"
#include "app/Panel/PanelContent.h"
#include "app/Panel/PanelMetrics.h"
#include "app/Panel/PasteFeedback.h"
#include "app/Panel/SearchField.h"
#include "platform/ActiveWindows.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QPropertyAnimation;

namespace pelko {

class PaletteModel;
class PalettePanel;
class PaletteView;
class Preferences;
class SyntheticKeys;
class ViewActions;
class ViewActionsModelTarget;
class WindowFocus;

// The one owner of the palette window. It makes the panel and the palette view once, turns the
// panel's keys and window events into palette-model operations, shows the panel (entering a
// mode, placing it on the chosen screen, fading it in, taking the focus with the hotkey's time)
// and hides it (handing the focus back to the app that was in front), hides it when it loses the
// focus unless something the user must finish is open, sizes and places it on every content
// change, pastes into the previous app, and offers the fix-it buttons and the settings opener.
class PanelController final : public QObject, public PanelHost {
    Q_OBJECT
public:
    // What the controller uses of the rest of the app; empty hooks and null services are parts
    // that do not exist (yet): the controller then skips that step.
    struct Services {
        Preferences& prefs;
        PaletteModel& model;
        WindowFocus* focus = nullptr;
        SyntheticKeys* keys = nullptr;
        // The app other than Pelko that was active last (the front-app tracker's).
        std::function<std::optional<FrontApp>()> lastOtherApp{};
        // The active window's area in the X server's pixels, for "paletteDisplay" "active";
        // none when no window is active (the pointer's screen is taken then).
        std::function<std::optional<QRect>()> activeWindowGeometry{};
        std::function<void()> refreshIfStale{};
        std::function<void()> recordOpen{};
        // The palette hid: the calculator's pending answer becomes its last one.
        std::function<void()> commitCalculator{};
        std::function<bool()> storageFailed{};
        // The desktop's settings panes, which the status line's fix-it buttons open; null: none.
        SettingsPanes* panes = nullptr;
        // Restores the most recent clipboard deletion: none when none is pending, else whether
        // it was restored.
        std::function<std::optional<bool>()> undoClipboardDeletion{};
        std::function<void(const QString& path)> toggleQuickLook{};
        // The file preview beside the palette: whether it is open (it counts as presented UI, so
        // the palette stays when the preview takes the focus), and what it hears of the panel:
        // every layout and the moment before the panel hides.
        std::function<bool()> previewVisible{};
        std::function<void()> laidOut{};
        std::function<void()> hiding{};
        // Work the user must finish keeps the palette on screen when it loses the focus (a
        // submitting extension form, a busy password search).
        std::function<bool()> busy{};
        // Whether a desktop app is a terminal emulator (the paste keystroke differs there).
        std::function<bool(const FrontApp& app)> isTerminal{};
    };

    static constexpr int kRestoreDelayMs = 150;
    // How long a paste waits for the previous app to hold the focus before it gives up.
    static constexpr int kPasteFocusWaitMs = 1000;
    static constexpr int kFadeMs = 140;
    static constexpr int kResizeMs = 180;

    // The names of the services the running app must give the panel that are missing: the
    // focus and key services, the front app, the usage and calculator hooks, the storage
    // state, the terminal test, the preview's hooks and the settings panes. The clipboard undo
    // and the busy test belong to parts that may not exist yet.
    static QStringList missingServices(const Services& services);

    PanelController(Services services, PanelContent content = {}, QObject* parent = nullptr);
    ~PanelController() override;

    // PanelHost.
    bool isVisible() const override;
    void show(const PaletteMode& mode, const QString& query) override;
    void hide() override;
    // The session can type keys and move the focus, and an app was in front when the palette opened.
    bool canPaste() const override;
    // Hides the palette, gives the previous app the focus and types Ctrl+V (Ctrl+Shift+V in a
    // terminal) into it, the text already on the clipboard, but only once that app's window really
    // holds the focus; otherwise nothing is typed and the toast asks the user to paste (or says
    // that typing needs an X11 session).
    void pasteIntoPreviousApp() override;
    void toggleQuickLook(const QString& path) override;
    std::optional<StatusAction> fix(const QString& message) override;
    void openSettings() override;
    // What the current viewport leaves beside the palette's base width.
    double spareWidth() const override;

    // Sizes and places the panel: placed afresh on the target screen with `reposition`, else
    // resized in place with its top edge kept. Touches the window only when its frame changed.
    void layout(bool reposition);
    // Hides the palette, activates the previous app, and runs `then` a moment later.
    void hideAndRestore(std::function<void()> then);

    const std::optional<FrontApp>& previousApp() const { return m_previousApp; }
    QPointF pointerAtLayout() const { return m_pointerAtLayout; }
    SettingsOpener& settingsOpener() { return m_settings; }
    PanelViewport& viewport() { return m_viewport; }
    SearchFieldHandle& fieldHandle() { return m_handle; }
    PasteFeedback& feedback() { return m_feedback; }
    PalettePanel& panel() { return *m_panel; }
    PaletteView& view() { return *m_view; }
    // What the view's controls and the panel's keys do (the content's, or the controller's own).
    ViewActions& actions() { return *m_actions; }

    // Called once after the first frame of each show is painted (for measurements).
    std::function<void()> onFirstFrame;

private:
    void installCallbacks();
    void activatePanel();
    void restoreFocus();
    void postPasteWhenFocused(const FrontApp& target, int waitedMs);
    bool hasPresentedUI() const;
    void hideUnlessNeeded();

    Services m_services;
    PanelViewport m_viewport;
    SearchFieldHandle m_handle;
    SettingsOpener m_settings;
    PasteFeedback m_feedback;
    std::unique_ptr<ViewActionsModelTarget> m_ownTarget;
    std::unique_ptr<ViewActions> m_ownActions;
    ViewActions* m_actions = nullptr;
    std::unique_ptr<PalettePanel> m_panel;
    PaletteView* m_view = nullptr;
    std::unique_ptr<QPropertyAnimation> m_fade;
    std::unique_ptr<QPropertyAnimation> m_resize;
    std::optional<FrontApp> m_previousApp;
    std::optional<PaletteMode> m_lastLayoutMode;
    QPointF m_pointerAtLayout;
};

} // namespace pelko
