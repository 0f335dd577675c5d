// Pelko: a keyboard-driven command palette for the Linux desktop.
#include "app/App/Application.h"
#include "app/App/Headless.h"

#include <QString>
#include <QStringList>

int main(int argc, char** argv)
{
    // The raw arguments, read before Qt takes out the options it knows.
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (pelko::Headless::isActive(arguments))
        return pelko::Headless::runCommandLine(argc, argv, arguments);
    return pelko::runApplication(argc, argv);
}
