#include "app/Panel/PanelAttachment.h"

#include "app/App/AppShell.h"
#include "app/App/FrontmostTracker.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelController.h"
#include "app/Search/CalculatorMemory.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "platform/PlatformServices.h"
#include "platform/Terminals.h"

namespace pelko {

std::unique_ptr<PanelController> attachPanel(AppShell& shell, PlatformServices& services)
{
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
    auto controller = std::make_unique<PanelController>(std::move(s));
    palette.setPanel(controller.get());
    return controller;
}

} // namespace pelko
