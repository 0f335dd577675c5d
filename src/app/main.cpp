// Pelko: a keyboard-driven command palette for the Linux desktop.
#include "app/App/Application.h"

int main(int argc, char** argv)
{
    return pelko::runApplication(argc, argv);
}
