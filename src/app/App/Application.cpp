/*
 * Runs the whole tray application in one function. It sets up Qt and the Linux platform services,
 * lets an already running instance take the command-line request, then builds the preferences,
 * appearance syncing, shell, palette panel and file shelf as locals. The shelf and appearance
 * hooks go into the shell's launch steps before launch(). Once the event loop ends, the panel and
 * shelf are detached from the palette, and the preferences are flushed.
 */
#include "app/App/Application.h"

#include "app/App/AppFeatureServices.h"
#include "app/App/AppShell.h"
#include "app/App/AppearancePalette.h"
#include "app/App/AppearanceSync.h"
#include "app/App/MessageHandler.h"
#include "app/App/OpenRequest.h"
#include "app/App/QuitOnSignals.h"
#include "app/Files/FileShelf.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"
#include "platform/FileManager.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace pelko {
namespace {

// Says once at start which features are off in this session, and why.
void reportUnavailableServices(const PlatformServices& services)
{
    // An Availability tests false when the service is off, and its reason is what the log line
    // quotes.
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
    // The app lives in the tray, so closing the last window, such as settings, must not end the
    // event loop.
    QApplication::setQuitOnLastWindowClosed(false);

    QuitOnSignals quitOnSignals;
    PlatformServices services = makeLinuxPlatformServices();
    // A second pelko hands its URLs and files (or a plain reopen) to the running one and ends.
    const OpenRequest request = OpenRequest::fromArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
    // A returned code means this process only passed the request on and leaves before opening the
    // preferences; nullopt means it goes on as the running instance.
    if (const std::optional<int> handedOver = claimOrHandOver(*services.singleInstance, request, stderr))
        return *handedOver;
    Preferences preferences(Paths::current().preferences);

    AppearanceSync appearance(preferences, *services.colorScheme, setApplicationAppearance);
    LinuxProcessRunner processRunner;
    AppShell shell(preferences, services, processRunner, false);
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    FileShelf shelf(preferences, panel->icons.get(),
                    FileShelf::Hooks{.reveal = [&services, &processRunner](const QStringList& paths) {
                                         // Without a file manager on the bus, the first file's folder opens.
                                         const QString folder = QFileInfo(paths.first()).absolutePath();
                                         services.fileManager->showItems(paths, [&processRunner, folder](bool shown) {
                                             if (!shown)
                                                 openWithSystem(processRunner, folder);
                                         });
                                     },
                                     .report = [&panel](const QString& message) { panel->controller->feedback().show(message); },
                                     .pointer = {}});
    shell.palette().features().setShelf(&shelf);
    shell.launchSteps().followScreenChanges = [&shelf] { shelf.followScreens(); };
    // The shell calls these hooks from launch(), so they must be set before it; they capture the
    // locals above by reference.
    shell.launchSteps().installAppearanceFollower = [&] {
        appearance.install();
        reportUnavailableServices(services);
    };
    shell.launchSteps().applyAppearance = [&] { appearance.applyAlways(); };
    // terminate runs while the event loop winds down, before exec returns and any local here is
    // destroyed.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&shell] { shell.terminate(); });
    shell.launch();
    shell.open(request.uris);

    const int code = app.exec();
    // shelf and panel were declared after shell and so are destroyed before it; detaching them
    // first keeps the palette from holding pointers to them.
    shell.palette().setPanel(nullptr);
    shell.palette().features().setShelf(nullptr);
    // Writes pending preferences out before the Preferences object goes out of scope.
    preferences.flush();
    return code;
}

} // namespace pelko
