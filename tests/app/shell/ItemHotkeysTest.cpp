// Item hotkeys in the assembled shell on fake platform services: the stored hotkey list is
// declared and attached at launch, a press runs the item, a hotkey assigned in the actions panel
// works at once, the storage retry installs the reopened list without attaching a key twice, and
// a key nothing resolves does nothing visible. Assigning one opens the settings window through
// the panel.
#include "app/App/AppShell.h"
#include "app/Model/PaletteModel.h"
#include "app/Search/ActionRows.h"
#include "app/Search/ItemCatalog.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Customizations.h"
#include "core/storage/StorageHealth.h"
#include "platform/fake/FakeGlobalHotkeys.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

const QString kProcesses = QStringLiteral("builtin:processes");
const QString kTasks = QStringLiteral("builtin:tasks");
const QString kGone = QStringLiteral("app:no-such-app");

KeyCombination combo(const char* key)
{
    return KeyCombination{KeyCombination::Ctrl | KeyCombination::Alt, QString::fromLatin1(key)};
}

class RecordingPanel final : public PanelHost {
public:
    bool canPaste() const override { return false; }
    void pasteIntoPreviousApp() override {}
    void toggleQuickLook(const QString&) override {}
    QStringList shows;
    int settingsOpened = 0;
    bool isVisible() const override { return false; }
    void openSettings() override { ++settingsOpened; }
    void show(const PaletteMode& mode, const QString& query) override
    {
        shows << PaletteMode::name(mode.kind()) + QStringLiteral(" '") + query + QLatin1Char('\'');
    }
    void hide() override {}
};

// The data folder of one test, so that the database of one test is not the next one's.
class OwnDataFolder {
public:
    OwnDataFolder() : m_previous(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", m_folder.path().toUtf8()); }
    ~OwnDataFolder() { qputenv("XDG_DATA_HOME", m_previous); }
    QString database() const { return Paths::current().database; }

private:
    test::TempDir m_folder;
    QByteArray m_previous;
};

struct Shell {
    Preferences preferences;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    RecordingPanel panel;
    std::unique_ptr<AppShell> shell;

    explicit Shell(const std::vector<std::pair<QString, KeyCombination>>& recorded)
    {
        for (const auto& [key, combination] : recorded)
            preferences.setString(ShortcutRegistrar::storageKey(ItemHotkeys::shortcutName(key)), combination.toStorageText());
        shell = std::make_unique<AppShell>(preferences, services, runner, false);
    }
    ~Shell() { shell->setPanel(nullptr); }
    bool launch()
    {
        const bool launched = shell->launch();
        shell->setPanel(&panel);
        panel.shows.clear();
        return launched;
    }
    void press(const KeyCombination& combination) { fakeOf<FakeGlobalHotkeys>(services.hotkeys).press(combination); }
    Customizations& customizations() { return *shell->environment().stores().customizations; }
    PaletteModel& model() { return shell->palette().model(); }
};

// Writes the hotkey list into the database file, as an earlier run of the app left it.
void storeHotkeyList(const std::vector<QString>& keys)
{
    Shell earlier({});
    ASSERT_TRUE(earlier.launch());
    for (const QString& key : keys)
        earlier.customizations().addHotkeyItem(key, key);
}

TEST(ItemHotkeys, TheStoredListIsLiveAtLaunchAndANewHotkeyWorksAtOnce)
{
    OwnDataFolder data;
    storeHotkeyList({kProcesses, kGone});
    Shell s({{kProcesses, combo("p")}, {kGone, combo("g")}, {kTasks, combo("t")}});
    ASSERT_TRUE(s.launch());
    EXPECT_EQ(s.shell->itemHotkeys().registered(), (QSet<QString>{kProcesses, kGone}));
    EXPECT_EQ(s.shell->shortcuts().shortcut(ItemHotkeys::shortcutName(kProcesses)), combo("p"));

    // A mode row shows the palette in that mode with an empty field.
    s.press(combo("p"));
    EXPECT_EQ(s.panel.shows, QStringList{"processes ''"});

    // A key that resolves to nothing only logs: no palette, no status line.
    s.panel.shows.clear();
    const std::optional<QString> status = s.model().statusMessage();
    s.press(combo("g"));
    EXPECT_EQ(s.panel.shows, QStringList());
    EXPECT_EQ(s.model().statusMessage(), status);

    // Not in the list yet: its recorded combination does nothing until the item is assigned.
    s.press(combo("t"));
    EXPECT_EQ(s.panel.shows, QStringList());

    const SearchEnvironment& env = s.shell->palette().searchEnvironment();
    const std::optional<ResultItem> tasks = ItemCatalog::item(kTasks, env);
    ASSERT_TRUE(tasks);
    const std::vector<ResultItem> panel = ActionRows::rows(*tasks, QString(), env, s.model());
    const auto assign = std::find_if(panel.begin(), panel.end(), [](const ResultItem& row) { return row.id == "act.hotkey"; });
    ASSERT_NE(assign, panel.end());
    assign->action();
    EXPECT_TRUE(s.shell->itemHotkeys().registered().contains(kTasks));
    // The settings window opens on its hotkeys page, where the combination is recorded.
    EXPECT_EQ(s.panel.settingsOpened, 1);
    EXPECT_EQ(s.preferences.stringValue("settingsTab"), std::optional<QString>("hotkeys"));
    EXPECT_EQ(s.customizations().hotkeyItems().back().itemKey, kTasks);

    s.panel.shows.clear();
    s.press(combo("t"));
    EXPECT_EQ(s.panel.shows, QStringList{"tasks ''"});
}

TEST(ItemHotkeys, TheStorageRetryInstallsTheReopenedListOnce)
{
    OwnDataFolder data;
    storeHotkeyList({kProcesses, kTasks});
    const QString database = data.database();
    // The file cannot be opened this time (a folder stands in its place): the app runs in memory.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString file = database + QString::fromLatin1(suffix);
        if (QFile::exists(file)) {
            ASSERT_TRUE(QFile::rename(file, file + ".aside"));
        }
    }
    ASSERT_TRUE(QDir().mkpath(database));

    Shell s({{kProcesses, combo("p")}, {kTasks, combo("t")}});
    ASSERT_TRUE(s.launch());
    ASSERT_TRUE(s.shell->environment().storageHealth().failure());
    EXPECT_TRUE(s.shell->itemHotkeys().registered().isEmpty());

    // The in-memory session gets one of the hotkeys itself.
    s.customizations().addHotkeyItem(kProcesses, "Process Monitor");
    s.shell->itemHotkeys().registerItem(kProcesses);

    ASSERT_TRUE(QDir(database).removeRecursively());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString file = database + QString::fromLatin1(suffix);
        if (QFile::exists(file + ".aside")) {
            ASSERT_TRUE(QFile::rename(file + ".aside", file));
        }
    }
    s.shell->environment().retryStorage();
    ASSERT_FALSE(s.shell->environment().storageHealth().failure());
    EXPECT_EQ(s.shell->itemHotkeys().registered(), (QSet<QString>{kProcesses, kTasks}));

    // Each press runs its item once: the key registered before the retry kept its one handler.
    s.press(combo("p"));
    s.press(combo("t"));
    EXPECT_EQ(s.panel.shows, (QStringList{"processes ''", "tasks ''"}));
}

} // namespace
} // namespace pelko
