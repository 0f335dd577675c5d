#pragma once

#include "support/XServer.h"

#include <QString>

namespace pelko::test {

// Runs one test of this executable again in a child process on Qt's xcb platform, against a
// private X server (with openbox unless told otherwise) that this process starts; the child's
// failures become the calling test's. The test process itself runs Qt offscreen, so scenarios
// that need real windows run this way. The child finds the display in the environment variable
// `variable` (every test process starts without DISPLAY) and gets it as -display too. Child
// scenarios are named DISABLED_..., so that they run only when asked for this way.
void runOnXServer(const QString& gtestFilter, const char* variable,
                  XServer::Options options = XServer::Options{.windowManager = true, .width = 1280, .height = 800});

} // namespace pelko::test
