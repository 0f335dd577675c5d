#include "app/App/Application.h"

#include "app/App/AppearancePalette.h"
#include "app/App/AppearanceSync.h"
#include "app/App/MessageHandler.h"
#include "app/App/QuitOnSignals.h"
#include "core/prefs/Preferences.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"
#include "platform/linux/LinuxPlatformServices.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

namespace pelko {
namespace {

// Says once at start which features are off in this session, and why.
void reportUnavailableServices(const PlatformServices& services)
{
    if (const Availability x11 = services.session->requireX11(); !x11)
        qCInfo(pelkoLog, "Global hotkeys and the other X11 features are off: %s", qPrintable(x11.reason));
    if (const Availability bus = services.sessionBus->availability(); !bus)
        qCInfo(pelkoLog, "Single-instance hand-over is off: %s", qPrintable(bus.reason));
}

} // namespace

int runApplication(int argc, char** argv)
{
    installStandardErrorMessageHandler();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelko"));
    QApplication::setApplicationVersion(QStringLiteral(PELKO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    QuitOnSignals quitOnSignals;
    PlatformServices services = makeLinuxPlatformServices();
    Preferences preferences(Paths::current().preferences);

    AppearanceSync appearance(preferences, *services.colorScheme, setApplicationAppearance);
    appearance.install();
    reportUnavailableServices(services);
    appearance.applyAlways();

    QSystemTrayIcon tray(QIcon(QStringLiteral(":/icons/com.tovrin.Pelko.svg")));
    tray.setToolTip(QStringLiteral("Pelko"));
    tray.show();

    qCInfo(pelkoLog, "Pelko %s started", PELKO_VERSION);
    const int code = app.exec();
    preferences.flush();
    return code;
}

} // namespace pelko
