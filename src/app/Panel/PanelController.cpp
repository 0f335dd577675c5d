/*
 * Runs the palette window for the rest of the app: the constructor builds the panel and the
 * palette view once and wires the panel's keys, focus loss and the model's layout requests to the
 * controller. `show` enters a model mode, places the panel through `layout`, fades it in and takes
 * the focus; `hide` stops the fade, tells the preview, commits the calculator, suspends the model
 * and hands the focus back. `layout` measures the viewport of the chosen screen, derives width and
 * height from the model and the preferences, and moves or animates the panel only when its frame
 * changed. Pasting hides the panel, reactivates the previous app and polls until that app holds
 * the focus before it types the paste keystroke.
 */
#include "app/Panel/PanelController.h"

#include "app/Clipboard/Paster.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PaletteStyle.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelPlacement.h"
#include "app/Panel/ViewActions.h"
#include "app/Panel/ViewActionsModelTarget.h"
#include "core/i18n/Localization.h"
#include "core/i18n/QueryLocalization.h"
#include "core/prefs/Preferences.h"
#include "gui/ScreenPixels.h"
#include "platform/SyntheticKeys.h"
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWindow>
#include <QTimer>

namespace pelko {

// Checks only the services a running app must give; `refreshIfStale`, `activeWindowGeometry`,
// `undoClipboardDeletion` and `busy` may be empty without being reported. An empty result means
// nothing is missing.
QStringList PanelController::missingServices(const Services& s)
{
    QStringList missing;
    const auto need = [&missing](bool filled, const char* name) {
        if (!filled)
            missing << QString::fromLatin1(name);
    };
    need(s.focus != nullptr, "focus");
    need(s.keys != nullptr, "keys");
    need(bool(s.lastOtherApp), "lastOtherApp");
    need(bool(s.recordOpen), "recordOpen");
    need(bool(s.commitCalculator), "commitCalculator");
    need(bool(s.storageFailed), "storageFailed");
    need(bool(s.isTerminal), "isTerminal");
    need(bool(s.toggleQuickLook), "toggleQuickLook");
    need(bool(s.previewVisible), "previewVisible");
    need(bool(s.laidOut), "laidOut");
    need(bool(s.hiding), "hiding");
    need(s.panes != nullptr, "panes");
    return missing;
}

// `m_pointerAtLayout` starts at the cursor's position so that the own actions' `pointerAtLayout`
// hook has a point before the first layout.
PanelController::PanelController(Services services, PanelContent content, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_pointerAtLayout(QCursor::pos())
{
    // The actions are read out of `content` before `content` is moved into the view, and they must
    // be set before the view is built, because the view keeps a reference to `*m_actions`.
    m_actions = content.actions;
    if (!m_actions) {
        // Without shared actions the controller builds its own target over the model, whose hooks
        // call back into this controller; the target and the actions are owned here and live as
        // long as the controller.
        ViewActionsModelTarget::Hooks own;
        own.hide = [this] { hide(); };
        own.layout = [this](bool reposition) { layout(reposition); };
        own.pointerAtLayout = [this]() -> std::optional<QPointF> { return m_pointerAtLayout; };
        own.focusSearchField = [this] { m_handle.focus(); };
        own.openSettings = [this] { openSettings(); };
        m_ownTarget = std::make_unique<ViewActionsModelTarget>(m_services.model, m_services.prefs, std::move(own));
        m_ownActions = std::make_unique<ViewActions>(*m_ownTarget);
        m_actions = m_ownActions.get();
    }
    m_panel = std::make_unique<PalettePanel>();
    PaletteView::Hooks hooks;
    hooks.storageFailed = m_services.storageFailed;
    m_view = new PaletteView(m_services.model, m_services.prefs, m_handle, *m_actions, std::move(content),
                             std::move(hooks));
    m_panel->setContent(m_view);
    // Until the first layout the panel is only as tall as the header, at the width the preferences
    // give for the current viewport.
    m_panel->resize(int(PanelMetrics::width(m_services.prefs, m_viewport.size())),
                    int(PanelMetrics::headerHeight(PanelMetrics::density(m_services.prefs))));
    connect(&m_viewport, &PanelViewport::changed, m_view, [this] { m_view->setViewport(m_viewport.size()); });
    installCallbacks();
    // What the first show would otherwise do itself, done once the launch is idle: the query
    // rewrites compiled, the widgets polished and their fonts loaded by drawing them off screen.
    QTimer::singleShot(0, this, [this] {
        QueryLocalization::prepare();
        m_panel->ensurePolished();
        QImage scratch(m_panel->size(), QImage::Format_ARGB32_Premultiplied);
        m_panel->render(&scratch);
    });
}

PanelController::~PanelController()
{
    // The model outlives the controller, and its layout hook captures `this`; clearing it keeps a
    // later layout request from calling into a destroyed controller.
    m_services.model.onLayoutChange = nullptr;
}

void PanelController::installCallbacks()
{
    PalettePanel& panel = *m_panel;
    panel.onCancel = [this] { m_actions->cancel(); };
    // Deferred to after the current event, so that `hideUnlessNeeded` sees where the focus
    // actually went (for example a dialog the panel presented) before deciding to hide.
    panel.onResignKey = [this] { QTimer::singleShot(0, this, [this] { hideUnlessNeeded(); }); };
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            QTimer::singleShot(0, this, [this] { hideUnlessNeeded(); });
    });

    PanelKeys::Equivalents& e = panel.equivalents;
    PaletteModel& model = m_services.model;
    // Returns false, leaving the key unhandled, unless the clipboard mode is showing with an empty
    // query and the undo hook reports a pending deletion. A failed restore still counts as handled
    // and puts a retry hint in the status line.
    e.undoDeletion = [this, &model] {
        if (model.mode().kind() != PaletteMode::clipboard || !model.query().isEmpty() || !m_services.undoClipboardDeletion)
            return false;
        const std::optional<bool> restored = m_services.undoClipboardDeletion();
        if (!restored)
            return false;
        if (!*restored)
            model.setStatus(Localization::string(QStringLiteral("Could not restore the entry. Try Undo again.")), std::nullopt);
        return true;
    };
    // Digits count from 1: with five results, digit 3 clicks row index 2, while digit 6 or 0
    // returns false and the key goes on unhandled.
    e.commandDigit = [this, &model](int digit) {
        if (digit < 1 || digit > int(model.results().size()))
            return false;
        m_actions->rowClicked(digit - 1);
        return true;
    };
    e.openSettings = [this] { openSettings(); };
    e.commandReturn = [&model] { model.activateSelected(true); };
    e.actions = [this] { m_actions->footerActions(); };
    // Does nothing when no row is selected or the selected row has no file path.
    e.quickLook = [this, &model] {
        const ResultItem* row = model.selectedRow();
        if (row && row->filePath)
            toggleQuickLook(*row->filePath);
    };
    e.copyRow = [&model] { return model.copySelectedValue(); };
    e.edit = [this](PanelKeys::Equivalents::Edit edit) {
        // Only a focused single-line editor takes these edits; anywhere else the function returns
        // false so the key goes on to other handlers.
        auto* field = qobject_cast<QLineEdit*>(m_panel->focusWidget());
        if (!field)
            return false;
        using Edit = PanelKeys::Equivalents::Edit;
        switch (edit) {
        case Edit::selectAll: field->selectAll(); break;
        case Edit::copy: field->copy(); break;
        case Edit::paste: field->paste(); break;
        case Edit::cut: field->cut(); break;
        case Edit::undo: field->undo(); break;
        case Edit::redo: field->redo(); break;
        }
        return true;
    };
    // A model change resizes the panel in place, with its top edge kept, and never moves it to
    // another screen.
    model.onLayoutChange = [this] { layout(false); };
}

bool PanelController::isVisible() const
{
    return m_panel->isVisible();
}

void PanelController::show(const PaletteMode& mode, const QString& query)
{
    // The open is recorded and the previous app is remembered only when the panel goes from hidden
    // to shown, so calling `show` again while it is visible keeps the app that was in front before
    // the palette.
    const bool wasVisible = isVisible();
    if (!wasVisible) {
        if (m_services.recordOpen)
            m_services.recordOpen();
        if (m_services.lastOtherApp)
            m_previousApp = m_services.lastOtherApp();
    }
    if (m_services.refreshIfStale)
        m_services.refreshIfStale();
    m_services.model.enter(mode, query);
    // A hidden panel is placed afresh on the target screen, while a visible one is resized where
    // it stands.
    layout(!isVisible());
    // When the panel is already visible it is only brought forward and refocused; the new mode has
    // already been entered above.
    if (wasVisible) {
        m_panel->setWindowOpacity(1.0);
        m_panel->raise();
        activatePanel();
        m_handle.focus();
        return;
    }

    const bool fade = PanelPlacement::motionEnabled(m_services.prefs);
    // When the focus service is missing or unavailable, a compositor is assumed.
    const bool translucent = m_services.focus && m_services.focus->availability() ? m_services.focus->compositing() : true;
    m_view->setTranslucent(translucent);
    // Without translucency the window's corners are masked to the style's radius, and the fade
    // below is skipped because it depends on translucency.
    m_panel->setCornerMask(!translucent, PaletteStyle::radius(PaletteStyle::corners(m_services.prefs)));
    m_panel->setWindowOpacity(fade && translucent ? 0.0 : 1.0);
    // The native window is prepared before `show`, so its setup is in place when the window maps.
    if (m_services.focus)
        m_services.focus->preparePanel(m_panel->winId());
    // The first-frame hook is handed to the panel on each show, so measurements cover every show
    // and not only the first.
    if (onFirstFrame)
        m_panel->onFirstPaint = onFirstFrame;
    m_panel->show();
    m_panel->raise();
    activatePanel();
    m_handle.focus();
    if (fade && translucent) {
        // A new animation replaces the previous one, fading from 0 to 1 over kFadeMs (140 ms).
        m_fade = std::make_unique<QPropertyAnimation>(m_panel.get(), "windowOpacity");
        m_fade->setDuration(kFadeMs);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->start();
    }
}

void PanelController::activatePanel()
{
    // The toolkit's own request carries a stale time on X11, which focus stealing prevention may
    // refuse; the window focus's request carries the hotkey's.
    m_panel->activateWindow();
    if (m_services.focus && m_services.focus->availability())
        m_services.focus->activatePanel(m_panel->winId());
}

// The order matters: the fade stops so it cannot raise the opacity again, the preview hears
// `hiding` while the panel is still up, and the calculator commits and the model suspends after
// the panel is gone.
void PanelController::hide()
{
    if (!isVisible())
        return;
    // The focus goes back only while it is ours to give, and no other window of Pelko's (the
    // settings, a utility window) is on screen to keep it.
    bool otherWindow = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Tool tip windows do not count as another window holding the focus.
        if (window != m_panel.get() && window->isVisible() && !(window->windowFlags() & Qt::ToolTip))
            otherWindow = true;
    }
    // Computed before hiding, because once the panel is hidden it is no longer the active window.
    const bool ours = m_panel->isActiveWindow() || QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (m_fade)
        m_fade->stop();
    if (m_services.hiding)
        m_services.hiding();
    m_panel->hide();
    if (m_services.commitCalculator)
        m_services.commitCalculator();
    m_services.model.suspend();
    if (ours && !otherWindow)
        restoreFocus();
}

void PanelController::restoreFocus()
{
    if (m_previousApp && m_services.focus && m_services.focus->availability())
        m_services.focus->activate(*m_previousApp);
}

void PanelController::hideUnlessNeeded()
{
    // The panel stays while it still holds the focus, while the user drags it, or while something
    // it presented is open.
    if (!isVisible() || m_panel->isActiveWindow() || m_panel->isMoving() || hasPresentedUI())
        return;
    hide();
}

bool PanelController::hasPresentedUI() const
{
    if (QApplication::activeModalWidget())
        return true;
    if (m_services.busy && m_services.busy())
        return true;
    if (m_services.previewVisible && m_services.previewVisible())
        return true;
    // A window the panel presented (its transient child) holds the focus.
    for (QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget()) {
        if (w == m_panel.get())
            return true;
    }
    return false;
}

void PanelController::hideAndRestore(std::function<void()> then)
{
    // Unlike the focus restore in `hide`, this activates the previous app even when another Pelko
    // window is open, and only if that app does not already have the focus.
    const std::optional<FrontApp> target = m_previousApp;
    hide();
    if (target && m_services.focus && !m_services.focus->isFocused(*target))
        m_services.focus->activate(*target);
    // `then` runs kRestoreDelayMs (150 ms) later, after the previous app has had time to take the
    // focus.
    QTimer::singleShot(kRestoreDelayMs, this, std::move(then));
}

bool PanelController::canPaste() const
{
    return m_previousApp && m_services.keys && m_services.keys->availability() && m_services.focus &&
           m_services.focus->availability();
}

void PanelController::pasteIntoPreviousApp()
{
    if (!canPaste()) {
        hide();
        // Where the session cannot type keys (Wayland), the toast says so; the data stays on the
        // clipboard either way.
        Availability typing = m_services.keys ? m_services.keys->availability() : Availability::yes();
        if (typing && m_services.focus)
            typing = m_services.focus->availability();
        m_feedback.show(typing ? Paster::copiedMessage() : typing.reason);
        return;
    }
    const FrontApp target = *m_previousApp;
    // The target is copied into the lambda, so the paste still goes to the app that was in front
    // at this moment.
    hideAndRestore([this, target] { postPasteWhenFocused(target, kRestoreDelayMs); });
}

void PanelController::postPasteWhenFocused(const FrontApp& target, int waitedMs)
{
    // Checked right before typing: a paste never lands in a window that took the focus meanwhile.
    if (m_services.focus->isFocused(target)) {
        const bool terminal = m_services.isTerminal && m_services.isTerminal(target);
        // Example: a terminal gets Ctrl+Shift+V and any other app gets Ctrl+V; when the key cannot
        // be posted, the toast asks the user to paste.
        KeyCombination paste{KeyCombination::Ctrl | (terminal ? unsigned(KeyCombination::Shift) : 0u), QStringLiteral("v")};
        if (!m_services.keys->post(paste))
            m_feedback.show(Paster::copiedMessage());
        return;
    }
    // The first check runs at 150 ms and then every 50 ms, so the focus is checked at 150, 200, …,
    // 1000 ms (18 times) before the toast is shown instead of typing.
    if (waitedMs >= kPasteFocusWaitMs) {
        m_feedback.show(Paster::copiedMessage());
        return;
    }
    QTimer::singleShot(50, this, [this, target, waitedMs] { postPasteWhenFocused(target, waitedMs + 50); });
}

void PanelController::toggleQuickLook(const QString& path)
{
    if (m_services.toggleQuickLook)
        m_services.toggleQuickLook(path);
    else
        m_services.model.setStatus(Localization::string(QStringLiteral("Preview is not available.")), std::nullopt);
}

std::optional<StatusAction> PanelController::fix(const QString& message)
{
    FixIts::Actions actions;
    actions.hide = [this] { hide(); };
    actions.panes = m_services.panes;
    // The settings-page action is offered only when a settings opener exists; it saves the page in
    // "settingsTab" before opening, so settings open on that tab.
    if (m_settings.openAction)
        actions.openSettingsPage = [this](const QString& page) {
            m_services.prefs.setString(QStringLiteral("settingsTab"), page);
            m_settings.open();
        };
    return FixIts::fix(message, actions);
}

void PanelController::openSettings()
{
    if (!m_settings.openAction) {
        m_services.model.setStatus(Localization::string(QStringLiteral("%1 is not available on this system."))
                                       .arg(Localization::string(QStringLiteral("Settings"))));
        return;
    }
    // The palette hides before settings open, so the settings window does not open behind the
    // panel.
    hide();
    m_settings.open();
}

double PanelController::spareWidth() const
{
    // Example: a 1880-pixel-wide viewport with a 750-pixel base width leaves 1130.
    const QSizeF viewport = m_viewport.size();
    return viewport.width() - PanelMetrics::width(m_services.prefs, viewport);
}

void PanelController::layout(bool reposition)
{
    const bool visible = isVisible();
    // A hidden panel is laid out only when it is about to be placed afresh; model changes while it
    // is hidden do nothing.
    if (!visible && !reposition)
        return;
    if (m_services.laidOut)
        m_services.laidOut();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    std::vector<QRectF> frames;
    for (const QScreen* s : screens)
        frames.push_back(QRectF(s->geometry()));
    const QPointF pointer = QCursor::pos();

    auto target = [&] {
        const PanelPlacement::Display display = PanelPlacement::display(m_services.prefs);
        std::optional<int> activeScreen;
        // For the "active" display choice, the active window's screen is found among the X
        // server's screens; when no window is active, or it lies on no screen, `activeScreen`
        // stays empty.
        if (display == PanelPlacement::Display::active && m_services.activeWindowGeometry) {
            if (const std::optional<QRect> active = m_services.activeWindowGeometry()) {
                if (const int index = ScreenPixels::screenOf(*active, ScreenPixels::screens(false)); index >= 0)
                    activeScreen = index;
            }
        }
        const int index = PanelPlacement::targetScreen(display, frames, pointer, activeScreen);
        // A negative index from the placement falls back to the first screen.
        return screens[std::max(0, index)];
    };
    // A resize in place stays on the panel's current screen, and the target screen is used only
    // when the panel has none.
    QScreen* screen = reposition ? target() : (m_panel->screen() ? m_panel->screen() : target());
    const QRectF visibleFrame(screen->availableGeometry());
    // The viewport is the screen's available area minus kViewportMargin on each side; the view is
    // told of it before the sizes below are derived from it.
    m_viewport.setSize(QSizeF(visibleFrame.width() - 2 * PanelMetrics::kViewportMargin,
                              visibleFrame.height() - 2 * PanelMetrics::kViewportMargin));
    m_view->setViewport(m_viewport.size());
    // Stored for the actions' `pointerAtLayout` hook.
    m_pointerAtLayout = pointer;

    const PaletteModel& model = m_services.model;
    const PanelMetrics::Density density = PanelMetrics::density(m_services.prefs);
    const double base = PanelMetrics::width(m_services.prefs, m_viewport.size());
    const bool detail = m_view->showsDetail();
    // The base width may be widened for the detail pane, limited by the viewport.
    const double w = PanelPlacement::width(base, detail, m_viewport.size());

    PanelPlacement::Content content;
    content.density = density;
    content.mode = model.mode();
    content.showsDashboard = model.showsDashboard();
    content.showsNativeForm = model.showsNativeForm();
    if (model.answerText())
        content.answerHeight = PanelMetrics::answerHeight(*model.answerText(), model.answerCaption().has_value(), base, density);
    content.rows = int(model.results().size());
    content.headers = model.visibleHeaderCount();
    content.showsDetail = detail;
    content.topicCard = model.connectionRequest() || model.systemStatusTopic();
    content.privacy = PrivacyMode::isOn(m_services.prefs);
    content.hasStatus = model.displayStatus().has_value();
    content.showFooter = PaletteStyle::showFooter(m_services.prefs);
    // A banner row is counted when storage has failed or privacy mode is on.
    content.banner = (m_services.storageFailed && m_services.storageFailed()) || PrivacyMode::isOn(m_services.prefs);
    const double h = PanelPlacement::height(content, m_viewport.size());

    // The frames are converted out of Qt's coordinates into the placement's space and back, and
    // the result is clamped to the visible area with the margin.
    const ScreenSpace space = ScreenSpace::of(frames);
    const QRectF visibleBL = space.fromQt(visibleFrame);
    const QRectF placed = reposition ? PanelPlacement::freshFrame(visibleBL, w, h, PanelMetrics::verticalPosition(m_services.prefs))
                                     : PanelPlacement::keptFrame(space.fromQt(QRectF(m_panel->geometry())), w, h);
    const QRect frame = space.toQt(PanelMetrics::constrainedFrame(placed, visibleBL, PanelMetrics::kViewportMargin)).toRect();

    const bool animate = PanelPlacement::animates(visible, reposition, m_lastLayoutMode, model.mode(), false,
                                                  PanelPlacement::motionEnabled(m_services.prefs));
    // Recorded before the unchanged-frame return, so the next layout compares against this mode
    // even when no resize happened.
    m_lastLayoutMode = model.mode();
    if (m_panel->geometry() == frame)
        return;
    // A running resize stops first, so two animations never drive the geometry at once.
    if (m_resize)
        m_resize->stop();
    if (animate) {
        m_resize = std::make_unique<QPropertyAnimation>(m_panel.get(), "geometry");
        m_resize->setDuration(kResizeMs);
        m_resize->setStartValue(m_panel->geometry());
        m_resize->setEndValue(frame);
        m_resize->start();
    } else {
        m_panel->setGeometry(frame);
    }
}

} // namespace pelko
