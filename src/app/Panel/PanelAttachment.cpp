/*
 * Wires the palette's panel onto the app shell. attachPanel gathers what it needs from the
 * environment, the palette assembly and the platform services into three bundles:
 * PanelController::Services, the view actions' hooks and ResultListContent's services. It then
 * builds the content, the controller and the preview in that order, and hands the controller to
 * the palette. Most hooks are lambdas that capture the AttachedPanel pointer, so they reach the
 * controller, preview, icons and dashboard only when they run. The destructor clears the
 * palette-side callbacks that point back into the panel.
 */
#include "app/Panel/PanelAttachment.h"

#include "app/App/AppShell.h"
#include "app/App/FrontmostTracker.h"
#include "app/App/PaletteAssembly.h"
#include "app/Assistant/ChatHeader.h"
#include "app/Assistant/ChatView.h"
#include "app/Extensions/ExtensionPalette.h"
#include "app/Extensions/NativeCommandEmbeddedView.h"
#include "app/Extensions/QRCodePreview.h"
#include "app/Quick/QuickAnswerSource.h"
#include "app/Files/FileCardView.h"
#include "app/Model/PaletteModel.h"
#include "app/Clipboard/ClipboardHistory.h"
#include "app/Panel/ClipboardDetailView.h"
#include "app/Panel/DashboardData.h"
#include "app/Panel/DashboardDriver.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelController.h"
#include "app/Panel/PreviewController.h"
#include "app/Panel/PreviewWindow.h"
#include "app/Panel/ResultListContent.h"
#include "app/Panel/UsageDashboardSource.h"
#include "app/Search/CalculatorMemory.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "platform/IconCache.h"
#include "platform/PlatformServices.h"
#include "platform/Terminals.h"

namespace pelko {

// Resets the toast, dashboard-content and selection callbacks installed by attachPanel,
// attachDashboard and makePreview, because each one captures this panel or its members and would
// dangle once it is destroyed. Nothing is reset when no palette was attached.
AttachedPanel::~AttachedPanel()
{
    if (palette) {
        if (AppEnvironment* environment = palette->context().environment)
            environment->palette().toast = nullptr;
        palette->setDashboardContent(nullptr);
        palette->model().onSelectionChange = nullptr;
    }
}

namespace {

// The dashboard's data, its driver and the strip's hooks onto the palette.
void attachDashboard(AttachedPanel& self, AppEnvironment& env, PaletteAssembly& palette)
{
    // The screen-usage store is fetched through a callback, so the source gets whatever pointer
    // the store holds when it asks, not the one present at attach time.
    self.dashboardSource = std::make_unique<UsageDashboardSource>(
        env.preferences(), [&env] { return env.stores().screenUsage.get(); }, palette.searchEnvironment().tasks);
    // The order is fixed: the data takes the source by reference and the driver takes the data, so
    // each must exist before the next is made.
    self.dashboard = std::make_unique<DashboardData>(*self.dashboardSource, env.preferences(), env.clock(), palette.scheduler());
    self.dashboardDriver = std::make_unique<DashboardDriver>(palette.model(), *self.dashboard, env.preferences(),
                                                             &env.notifications());
    // The palette asks this callback whether the strip has anything to show; it holds a raw
    // pointer to the data, which is why the destructor sets it back to null.
    palette.setDashboardContent([data = self.dashboard.get()] { return data->hasContent(); });
}

// The model and desktop pointers are captured directly, but hidePalette and the two label hooks go
// through self. These hooks are handed over before the controller is created, so hidePalette only
// works once attachPanel has finished.
DashboardStrip::Hooks dashboardHooks(AttachedPanel* self, PaletteAssembly& palette)
{
    DashboardStrip::Hooks hooks;
    PaletteModel* model = &palette.model();
    SearchDesktop* desktop = &palette.desktop();
    hooks.hidePalette = [self] { self->controller->hide(); };
    hooks.openUrl = [desktop](const QUrl& url) { desktop->open(url.toString()); };
    hooks.showMode = [model](PaletteMode::Kind mode) { model->show(mode, QString()); };
    hooks.enterMode = [model](PaletteMode::Kind mode) { model->enter(mode, QString()); };
    hooks.ringingLabel = [self] { return self->dashboardSource->ringingLabel(); };
    hooks.usageTracking = [self] { return self->dashboardSource->usageTracking(); };
    return hooks;
}

// The session of an extension's section: its pane in the main area, the header's refresh, the
// view's reloads, and a saving form that keeps the palette up.
void attachNativeSession(AttachedPanel& self, PaletteAssembly& palette, PanelController::Services& s,
                         ViewActionsModelTarget::Hooks& actionHooks, ResultListContent::Services& content)
{
    PaletteModel* model = &palette.model();
    // shown yields the session only while the model is showing it, so every hook below answers
    // false or nullopt, or does nothing, whenever another screen is up.
    auto shown = [model]() -> NativeSession* { return model->showsNativeSession() ? model->nativeSession() : nullptr; };
    s.busy = [shown] {
        const NativeSession* session = shown();
        return session && session->formBusy();
    };
    actionHooks.nativeSessionExtension = [shown]() -> std::optional<QString> {
        const NativeSession* session = shown();
        return session ? std::optional<QString>(session->extension()) : std::nullopt;
    };
    actionHooks.reloadNativeSession = [shown](const QString& query, bool force) {
        if (NativeSession* session = shown())
            session->load(query, force);
    };
    // Refresh is offered only for a shown session that is not embedded.
    content.header.extensionRefreshable = [shown] {
        const NativeSession* session = shown();
        return session && !session->embedded();
    };
    content.header.extensionBusy = [shown] {
        const NativeSession* session = shown();
        return session && session->busy();
    };
    AppEnvironment& env = *palette.context().environment;
    // Each call builds a new embedded view. The current session is looked up through the extension
    // palette whenever the view asks, not fixed when the view is built.
    content.mainScreens[PaletteArrangement::Main::nativeForm] = [p = &self, &palette, &env](QWidget* parent,
                                                                                            SearchFieldHandle&) -> QWidget* {
        ExtensionPalette* extensions = &palette.extensions();
        return new NativeCommandEmbeddedView(
            NativeCommandEmbeddedView::Services{.model = palette.model(),
                                                .prefs = env.preferences(),
                                                .clock = env.clock(),
                                                .clipboard = palette.context().clipboard,
                                                .icons = *p->icons,
                                                .session = [extensions] { return extensions->currentSession(); },
                                                .qrPreview = [p, &palette](const QImage& image, std::function<void()> onClose,
                                                                           QWidget* parent) -> QWidget* {
                                                    // The QR preview copies and saves through the
                                                    // quick-answer source, and it hides the palette
                                                    // through p->controller, which is looked up at the
                                                    // moment of the click.
                                                    QuickAnswerSource* quick = &palette.quickAnswers();
                                                    return new QRCodePreview(
                                                        image, std::move(onClose),
                                                        QRCodePreview::Services{
                                                            .copyImage = [quick](const QImage& code) { quick->copyImage(code); },
                                                            .saveImage = [quick](const QImage& code) { return quick->saveImage(code); },
                                                            .hidePalette = [p] { p->controller->hide(); }},
                                                        parent);
                                                }},
            parent);
    };
}

// The Ask screen: the chat's header row and its body in the main area, on the model's
// conversation; its setup hint opens the settings window through the controller.
void attachChat(AttachedPanel& self, PaletteAssembly& palette, AppEnvironment& env, ResultListContent::Services& content)
{
    // services is a factory, so the header and the body each get their own ChatServices, built
    // when their screen is created. Settings and symbols go through p, so they need the controller
    // and the icon cache by then.
    AttachedPanel* p = &self;
    auto services = [p, &palette, &env] {
        return ChatServices{.model = palette.model(),
                            .prefs = env.preferences(),
                            .clock = env.clock(),
                            .clipboard = palette.context().clipboard,
                            .paster = palette.paster(),
                            .openSettings = [p] { p->controller->openSettings(); },
                            .symbols = [p](const QString& symbol) { return p->icons->symbol(symbol); }};
    };
    content.headerScreens[PaletteArrangement::Header::chat] = [services](QWidget* parent, SearchFieldHandle&) -> QWidget* {
        return new ChatHeader(services(), parent);
    };
    content.mainScreens[PaletteArrangement::Main::chat] = [services](QWidget* parent, SearchFieldHandle& focus) -> QWidget* {
        return new ChatView(services(), focus, parent);
    };
}

// The preview of the selected file: the controller's preview key and the panel's layout and
// hiding reach it through the controller's services, the model's selection directly.
void attachPreview(AttachedPanel& self, PanelController::Services& s)
{
    // These hooks are stored in s before the preview exists, because makePreview runs last in
    // attachPanel. That is why previewVisible, laidOut and hiding check p->preview for null.
    AttachedPanel* p = &self;
    s.toggleQuickLook = [p](const QString& path) { p->preview->toggle(path); };
    s.previewVisible = [p] { return p->preview && p->preview->isVisible(); };
    s.laidOut = [p] {
        if (p->preview)
            p->preview->layoutHappened();
    };
    s.hiding = [p] {
        if (p->preview)
            p->preview->paletteHidden();
    };
}

// Needs the controller, since the preview window is parented to its panel and the hooks reach the
// panel and its field handle; attachPanel therefore calls this only after creating the controller.
void makePreview(AttachedPanel& self, PaletteModel& model, PlatformServices& services, Preferences& prefs)
{
    AttachedPanel* p = &self;
    PreviewController::Hooks hooks;
    hooks.paletteVisible = [p] { return p->controller->isVisible(); };
    hooks.refocusPalette = [p] {
        p->controller->panel().activateWindow();
        p->controller->fieldHandle().focus();
    };
    hooks.windowId = [p] { return quint64(p->controller->panel().winId()); };
    // The own window belongs to the panel, so it stays above the palette and goes with it.
    auto* own = new PreviewWindow(*self.icons, &self.controller->panel());
    self.preview = std::make_unique<PreviewController>(model, prefs, services.preview.get(), *own, std::move(hooks));
    // This replaces any earlier selection callback on the model; the destructor sets it back to
    // null.
    model.onSelectionChange = [p] { p->preview->selectionChanged(); };
}

} // namespace

std::unique_ptr<AttachedPanel> attachPanel(AppShell& shell, PlatformServices& services)
{
    auto attached = std::make_unique<AttachedPanel>();
    AttachedPanel* self = attached.get();
    AppEnvironment& env = shell.environment();
    PaletteAssembly& palette = shell.palette();
    self->palette = &palette;
    // Starts with the two services that must be given at construction; the remaining members are
    // filled in below and by attachPreview.
    PanelController::Services s{.prefs = env.preferences(), .model = palette.model()};
    s.focus = services.windowFocus.get();
    s.keys = services.keys.get();
    s.lastOtherApp = [&env] { return env.frontmost().lastOtherApp(); };
    ActiveWindows* windows = services.windows.get();
    s.activeWindowGeometry = [windows] { return windows->activeWindowGeometry(); };
    // Recording an open is skipped silently when there is no usage store.
    s.recordOpen = [&env] {
        if (env.stores().usage)
            env.stores().usage->recordOpen(env.clock().now());
    };
    s.commitCalculator = [&palette] { palette.calculatorMemory().commitPending(); };
    s.storageFailed = [&env] { return env.storageHealth().failure().has_value(); };
    s.undoClipboardDeletion = [&palette] { return palette.clipboardHistory().undo(); };
    s.panes = palette.searchEnvironment().settingsPanes;
    // An app counts as a terminal if either its desktop id or its window class is known to
    // Terminals.
    s.isTerminal = [](const FrontApp& app) {
        return Terminals::byDesktopId(app.desktopId) != nullptr || Terminals::byWmClass(app.wmClass) != nullptr;
    };
    attachPreview(*self, s);
    // This check runs once s is complete and before anything else is built, so a missing service
    // aborts at once with the names of all the missing ones, rather than failing later inside a
    // hook.
    if (const QStringList missing = PanelController::missingServices(s); !missing.isEmpty())
        qFatal("The palette's panel was attached without its services: %s", qPrintable(missing.join(QStringLiteral(", "))));

    // The icon cache must exist before the content services, chat and native-session factories
    // take *self->icons.
    self->icons = std::make_unique<IconCache>(*services.icons);
    attachDashboard(*self, env, palette);
    ViewActionsModelTarget::Hooks actionHooks;
    // Like the other action hooks, this reaches the controller through self, so it needs the
    // controller that is created further down.
    actionHooks.hide = [self] { self->controller->hide(); };
    actionHooks.layout = [self](bool reposition) { self->controller->layout(reposition); };
    actionHooks.pointerAtLayout = [self]() -> std::optional<QPointF> { return self->controller->pointerAtLayout(); };
    actionHooks.openSettings = [self] { self->controller->openSettings(); };
    actionHooks.focusSearchField = [self] { self->controller->fieldHandle().focus(); };
    ResultListContent::Services content{.model = palette.model(),
                                        .prefs = env.preferences(),
                                        .clock = env.clock(),
                                        .scheduler = palette.scheduler(),
                                        .icons = *self->icons,
                                        .dashboard = self->dashboard.get()};
    // The factory returns null when the model has no inspected clipboard entry, so no detail view
    // is built.
    content.detailViews[DetailPane::Kind::clipboard] = [&palette, self](QWidget* parent) -> QWidget* {
        const std::optional<ClipboardEntry> entry = palette.model().inspectedClipboard();
        return entry ? new ClipboardDetailView(*entry, palette.searchEnvironment(), *self->icons, parent) : nullptr;
    };
    // The factory returns null when there is no pending connection request, so no card is made.
    content.cards[CardLayoutView::Card::connections] = [&palette](QWidget* parent) -> QWidget* {
        const std::optional<ConnectionRequest> request = palette.model().connectionRequest();
        return request ? new FileCardView(palette.fileCards(), request->topic, parent) : nullptr;
    };
    attachNativeSession(*self, palette, s, actionHooks, content);
    attachChat(*self, palette, env, content);
    // actionHooks is moved into the content here, so every hook must be set before this line.
    self->content = std::make_unique<ResultListContent>(content, std::move(actionHooks), dashboardHooks(self, palette));
    // s is also moved here, so attachPreview and attachNativeSession must already have filled
    // their entries.
    self->controller = std::make_unique<PanelController>(std::move(s), self->content->content());
    // The settings opener's action is replaced only when the shell actually has a settings window.
    if (shell.settingsWindow())
        self->controller->settingsOpener().openAction = [&shell] { shell.openSettings(); };
    // Whether the strip shows depends on the data, which changes without the model noticing.
    PaletteView* view = &self->controller->view();
    // The view is the connection's context object, so the connection ends when the view is
    // destroyed.
    QObject::connect(self->dashboard.get(), &DashboardData::changed, view, [view] { view->sync(); });
    makePreview(*self, palette.model(), services, env.preferences());
    // The palette gets the panel only once the controller and the preview are complete.
    palette.setPanel(self->controller.get());
    // Toasts from anywhere in the app go to the controller's feedback; the destructor clears this
    // callback.
    env.palette().toast = [self](const QString& message) { self->controller->feedback().show(message); };
    return attached;
}

} // namespace pelko
