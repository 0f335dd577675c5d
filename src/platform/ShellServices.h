#pragma once

#include "platform/ActiveWindows.h"
#include "platform/GlobalHotkeys.h"
#include "platform/HyperKeyMapping.h"
#include "platform/ProcessRunner.h"
#include "platform/SingleInstance.h"

#include <memory>

namespace pelko {

// The services of the app shell: global hotkeys, the active window, the hyper key, the single
// instance and the process runner the tray menu opens folders and links with. Built once at
// start by makeLinuxShellServices() (platform/linux/LinuxShellServices.h). Never null.
struct ShellServices {
    std::unique_ptr<GlobalHotkeys> hotkeys;
    std::unique_ptr<ActiveWindows> windows;
    std::unique_ptr<HyperKeyMapping> hyperKey;
    std::unique_ptr<SingleInstance> singleInstance;
    std::unique_ptr<ProcessRunner> processRunner;
};

} // namespace pelko
