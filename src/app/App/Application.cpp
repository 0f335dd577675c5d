#include "app/App/Application.h"

#include "core/util/Log.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

namespace pelko {

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelko"));
    QApplication::setApplicationVersion(QStringLiteral(PELKO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    QSystemTrayIcon tray(QIcon(QStringLiteral(":/icons/com.tovrin.Pelko.svg")));
    tray.setToolTip(QStringLiteral("Pelko"));
    tray.show();
    qCInfo(pelkoLog, "Pelko %s started", PELKO_VERSION);
    return app.exec();
}

} // namespace pelko
