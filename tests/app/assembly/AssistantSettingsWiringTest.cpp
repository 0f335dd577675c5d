// The assistant's settings page in the running app: reached by the palette's settings row, it
// shows the provider picker, and the provider chosen there is the one the palette asks.
#include "AssembledShell.h"
#include "app/Assistant/AppAssistant.h"
#include "app/Model/PaletteModel.h"
#include "app/Settings/AssistantSettingsView.h"
#include "app/Settings/SettingsView.h"
#include "app/Settings/SettingsWindow.h"
#include "support/EventWait.h"
#include "support/PickerChoice.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The test drives the assembled app the way a user would: it searches for the settings row, opens
// the assistant page, then checks each choice in the provider picker against the assistant behind
// the palette.
TEST(AssistantSettingsWiring, ThePagesRowOpensThePickerAndItsChoiceIsTheOneThePaletteAsks)
{
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    model.enter(PaletteMode::root, QString());
    model.setQuery(QStringLiteral("settings assistant"));
    std::optional<ResultItem> row;
    // Results can arrive only after the event loop runs, so this polls for up to 3000 ms until the
    // settings row shows up. If several rows match, the last one wins.
    test::processEventsUntil(
        [&] {
            for (const ResultItem& r : model.results())
                if (r.title == QStringLiteral("Settings › Assistant & Translation"))
                    row = r;
            return row.has_value();
        },
        3000);
    ASSERT_TRUE(row);
    // Performing the row must open the settings window on the assistant page, which the two null
    // checks below confirm.
    model.perform(*row);
    SettingsWindow* window = app.shell->settingsWindow();
    ASSERT_NE(window, nullptr);
    auto* page = qobject_cast<AssistantSettingsView*>(window->view()->pageWidget());
    ASSERT_NE(page, nullptr);

    AppAssistant& assistant = app.shell->palette().assistant();
    QComboBox* picker = page->providerPicker();
    struct Case {
        const char* entry;
        AssistantSettings::Provider provider;
    };
    const Case cases[] = {
        {"Local model server", AssistantSettings::Provider::local},
        {"Claude Code", AssistantSettings::Provider::claudeCode},
        {"Choose an assistant…", AssistantSettings::Provider::setup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Each choice in the picker has to reach the assistant. Its provider must then be the
        // case's provider, and its status must equal what the router reports for that provider.
        test::choose(picker, c.entry);
        EXPECT_EQ(assistant.provider(), c.provider);
        EXPECT_EQ(assistant.statusMessage(), assistant.router().statusMessage(c.provider));
    }
    // Hides the settings window before the assembled shell is torn down.
    window->window()->hide();
}

} // namespace
} // namespace pelko
