#pragma once

#include "app/App/PaletteAssembly.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/util/Clock.h"
#include "core/util/Paths.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeProcessRunner.h"

#include <memory>

namespace pelko::test {

// What a palette put together as main does it runs on in a test or a benchmark: the system
// clock, in-memory stores, and a fake clipboard and process runner, so that nothing is copied or
// started. The palettes it makes must go before it.
struct PaletteParts {
    Preferences prefs;
    SystemClock clock;
    FakeClipboard clipboard;
    FakeProcessRunner runner;

    // A palette as the app builds it, or as the command-line mode does with `commandLine`.
    std::unique_ptr<PaletteAssembly> assembly(bool commandLine)
    {
        return std::make_unique<PaletteAssembly>(PaletteAssembly::Context{
            .prefs = prefs,
            .clock = clock,
            .paths = Paths::current(),
            .stores = AppStores::open(QStringLiteral(":memory:"), false, prefs, clock),
            .clipboard = clipboard,
            .runner = runner,
            .commandLine = commandLine});
    }
};

} // namespace pelko::test
