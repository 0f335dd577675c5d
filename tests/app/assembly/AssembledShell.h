#pragma once

// The running app as main builds it, with fakes only at the platform edge: an app shell on fake
// platform services and a fake process runner, launched, with the palette's panel attached, and
// no desktop entries but those a test adds to its own data folder.
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Panel/PanelAttachment.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace pelko::test {

// `Runner` is the fake one unless a test runs real tools (LinuxProcessRunner).
template <typename Runner>
struct AssembledShellOn {
    QTemporaryDir dataDirs;
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    Runner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;

    AssembledShellOn()
    {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs.path()));
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        EXPECT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
    }
    virtual ~AssembledShellOn()
    {
        shell->palette().setPanel(nullptr);
        panel.reset();
    }
};

using AssembledShell = AssembledShellOn<FakeProcessRunner>;

} // namespace pelko::test
