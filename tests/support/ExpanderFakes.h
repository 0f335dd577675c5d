#pragma once

// The platform edge of a text expander, all fakes, and the expander's context on them with plain
// hooks: the given snippets, a field form that asks nothing, no clipboard monitor, no app in
// front, the palette hidden and the snippets on. A test replaces the hooks it steers.
#include "app/Clipboard/TextExpander.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeInputMethod.h"
#include "platform/fake/FakeKeyListener.h"
#include "platform/fake/FakeSecureInput.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeWindowFocus.h"

namespace pelko::test {

struct ExpanderFakes {
    FakeClock clock;
    ManualScheduler scheduler{&clock};
    FakeClipboard clipboard;
    Preferences prefs;
    FakeKeyListener listener;
    FakeSyntheticKeys keys;
    FakeWindowFocus focus;
    FakeSecureInput secure;
    FakeInputMethod inputMethod;

    TextExpander::Context context(std::function<const std::vector<Snippet>&()> snippets)
    {
        return TextExpander::Context{
            .listener = listener,
            .keys = keys,
            .clipboard = clipboard,
            .scheduler = scheduler,
            .prefs = prefs,
            .focus = focus,
            .frontApp = [] { return std::optional<FrontApp>(); },
            .sessionAvailability = [] { return Availability::yes(); },
            .snippets = std::move(snippets),
            .fillFields = [](const Snippet& snippet) -> std::optional<QString> { return snippet.body; },
            .expand = [this](const QString& body, const std::optional<QString>& text) {
                return SnippetExpander::expand(body, text, clock);
            },
            .monitor = [] { return static_cast<ClipboardMonitor*>(nullptr); },
            .recordUse = [](const QString&) {},
            .paletteVisible = [] { return false; },
            .snippetsDisabled = [] { return false; },
            .secureInput = secure,
            .inputMethod = inputMethod};
    }
};

} // namespace pelko::test
