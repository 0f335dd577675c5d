#include "app/Panel/PanelAttachment.h"

#include "app/App/AppShell.h"
#include "app/App/FrontmostTracker.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelController.h"
#include "app/Panel/ResultListContent.h"
#include "app/Search/CalculatorMemory.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "platform/IconCache.h"
#include "platform/PlatformServices.h"
#include "platform/Terminals.h"

namespace pelko {

AttachedPanel::~AttachedPanel() = default;

std::unique_ptr<AttachedPanel> attachPanel(AppShell& shell, PlatformServices& services)
{
    auto attached = std::make_unique<AttachedPanel>();
    AttachedPanel* self = attached.get();
    AppEnvironment& env = shell.environment();
    PaletteAssembly& palette = shell.palette();
    PanelController::Services s{.prefs = env.preferences(), .model = palette.model()};
    s.focus = services.windowFocus.get();
    s.keys = services.keys.get();
    s.lastOtherApp = [&env] { return env.frontmost().lastOtherApp(); };
    s.recordOpen = [&env] {
        if (env.stores().usage)
            env.stores().usage->recordOpen(env.clock().now());
    };
    s.commitCalculator = [&palette] { palette.calculatorMemory().commitPending(); };
    s.storageFailed = [&env] { return env.storageHealth().failure().has_value(); };
    s.isTerminal = [](const FrontApp& app) {
        return Terminals::byDesktopId(app.desktopId) != nullptr || Terminals::byWmClass(app.wmClass) != nullptr;
    };

    self->icons = std::make_unique<IconCache>(*services.icons);
    ViewActionsModelTarget::Hooks actionHooks;
    actionHooks.hide = [self] { self->controller->hide(); };
    actionHooks.layout = [self](bool reposition) { self->controller->layout(reposition); };
    actionHooks.pointerAtLayout = [self]() -> std::optional<QPointF> { return self->controller->pointerAtLayout(); };
    actionHooks.openSettings = [self] { self->controller->openSettings(); };
    DashboardStrip::Hooks dashboardHooks;
    dashboardHooks.hidePalette = [self] { self->controller->hide(); };
    self->content = std::make_unique<ResultListContent>(
        ResultListContent::Services{.model = palette.model(),
                                    .prefs = env.preferences(),
                                    .clock = env.clock(),
                                    .scheduler = palette.scheduler(),
                                    .icons = *self->icons},
        std::move(actionHooks), std::move(dashboardHooks));
    self->controller = std::make_unique<PanelController>(std::move(s), self->content->content());
    palette.setPanel(self->controller.get());
    return attached;
}

} // namespace pelko
