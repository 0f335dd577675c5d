/*
 * Exercises the command setup window. A fixture writes an executable shell script whose in-memory
 * manifest declares six configuration keys with assorted options, then builds CommandSetupView
 * over it. Its hooks record the palette queries and revealed paths they receive, and a chooser
 * stub returns whatever `chosen` holds. Tests drive the view through named child widgets (field
 * rows, issue labels, buttons) and check fields, placeholders, issues and values read back through
 * CommandSetup. They also cover recovery from an unparsable configuration file, saving after the
 * script is deleted, and, in the assembled app, the single setup window being reused for each
 * command.
 */
#include "app/App/AppEnvironment.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/App/UtilityWindows.h"
#include "app/Commands/CommandSetupView.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "core/commands/CommandRegistry.h"
#include "core/commands/CommandSetup.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {

namespace {

// A script with a manifest line in `folder`; the manifest is what the command carries.
ScriptCommand setupScript(const QString& folder, const QString& fileName, CommandManifest manifest)
{
    // The returned ScriptCommand points at this same path, so tests that delete or reveal the
    // command act on the file written here.
    const QString path = folder + QLatin1Char('/') + fileName;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the name goes into the manifest line on disk. The keyword, examples and configuration
    // exist only in the manifest value the returned command carries.
    file.write("#!/bin/sh\n# pelko: {\"name\": \"" + manifest.name.toUtf8() + "\"}\necho '[]'\n");
    file.close();
    // Adds the owner-execute bit to whatever permissions the new file was created with.
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return ScriptCommand{.path = path, .manifest = std::move(manifest)};
}

// Six keys. CITY and PATH have no option entry: per the first test, CITY then reads as required
// and PATH is reported as unsupported.
CommandManifest weatherManifest()
{
    CommandManifest manifest;
    manifest.name = QStringLiteral("Weather");
    manifest.keyword = QStringLiteral("weather");
    manifest.examples = QStringList{QStringLiteral("weather berlin")};
    // Being a std::map, the keys iterate alphabetically (CITY, FOLDERS, NOTE, PATH, TOKEN, UNITS),
    // which is the order the first test expects of the form's fields.
    manifest.configuration = std::map<QString, QString>{{"CITY", "City"},
                                                        {"UNITS", "Units"},
                                                        {"NOTE", "Note"},
                                                        {"PATH", "Search path"},
                                                        {"FOLDERS", "Folders"},
                                                        {"TOKEN", "Token"}};
    // UNITS leaves required unset but has a default, which becomes its placeholder. NOTE and TOKEN
    // are explicitly optional. The folders type on FOLDERS gives its row a choose button and a
    // multi-line editor.
    manifest.configurationOptions = std::map<QString, CommandManifest::ConfigurationOption>{
        {"UNITS", {.required = std::nullopt, .defaultValue = QStringLiteral("metric"), .type = std::nullopt}},
        {"NOTE", {.required = false, .defaultValue = std::nullopt, .type = std::nullopt}},
        {"FOLDERS", {.required = false, .defaultValue = std::nullopt, .type = QStringLiteral("folders")}},
        {"TOKEN", {.required = false, .defaultValue = std::nullopt, .type = std::nullopt}}};
    return manifest;
}

// Members are initialised in declaration order, so folder is already constructed when the
// constructor passes folder.path() to setupScript.
struct SetupFixture {
    SetupFixture() : command(setupScript(folder.path(), "weather.sh", weatherManifest())) {}

    // The view on `command`; the chooser hands out `chosen`.
    std::unique_ptr<CommandSetupView> view()
    {
        // Each call builds a fresh view on the same command, so a second view reloads whatever was
        // saved. The chooser ignores its kind and parent and returns `chosen` as it stands at
        // click time, which lets a test change it between clicks.
        return std::make_unique<CommandSetupView>(
            command, clock,
            CommandSetupForm::Hooks{.openPalette = [this](const QString& query) { opened << query; },
                                    .reveal = [this](const QString& path) { revealed << path; }},
            [this](CommandSetupForm::Chooser, QWidget*) { return chosen; });
    }

    // Finds the row named "field:<key>", then its "value" child. Returns null when either is
    // missing, which the first test checks before touching the editor.
    static QWidget* field(QWidget& view, const QString& key)
    {
        QWidget* row = view.findChild<QWidget*>(QStringLiteral("field:") + key);
        return row ? row->findChild<QWidget*>(QStringLiteral("value")) : nullptr;
    }
    // Texts of all QLabels named "issue", in findChildren order. Tests compare them as an ordered
    // list.
    static QStringList issues(QWidget& view)
    {
        QStringList out;
        for (const QLabel* label : view.findChildren<QLabel*>(QStringLiteral("issue")))
            out << label->text();
        return out;
    }
    // The lookup is dereferenced unguarded, so a wrong button name aborts the test rather than
    // failing an expectation.
    static void click(QWidget& view, const char* name) { view.findChild<QPushButton*>(QLatin1String(name))->click(); }

    test::TempDir folder;
    // Fixed UTC time; the set-aside file name in the unreadable-file test is built from it.
    FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(13, 45, 1), QTimeZone::utc())};
    ScriptCommand command;
    QStringList opened;
    QStringList revealed;
    QStringList chosen;
};

// The issue reported while CITY has no stored value.
const QString kCityIssue = QStringLiteral("Set City in Settings › Commands.");

} // namespace

TEST(CommandSetupWindow, FieldsAreSortedWithTheirPlaceholdersAndInvalidKeysCannotBeEdited)
{
    SetupFixture fixture;
    const std::unique_ptr<CommandSetupView> view = fixture.view();

    struct Case {
        const char* key;
        const char* placeholder;
        bool enabled;
        bool chooser;
    };
    // One row per field in expected order. The placeholder is "Required" or "Optional" unless a
    // default exists. Only PATH is disabled, and only FOLDERS has a chooser.
    const Case cases[] = {
        {"CITY", "Required", true, false},     // no option at all
        {"FOLDERS", "Optional", true, true},   // several folders, one per line
        {"NOTE", "Optional", true, false},     // required: false, no default
        {"PATH", "Required", false, false},    // a protected name
        {"TOKEN", "Optional", true, false},
        {"UNITS", "metric", true, false},      // the default shows while the field is empty
    };
    // Checking the size first keeps the indexed loop from reading past fields().
    ASSERT_EQ(view->form().fields().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(view->form().fields()[i].key, c.key);
        QWidget* editor = SetupFixture::field(*view, c.key);
        ASSERT_NE(editor, nullptr) << c.key;
        // FOLDERS uses a QPlainTextEdit and the others a QLineEdit. When the line-edit cast yields
        // null, the plain-text editor's placeholder is read instead.
        const QString placeholder = qobject_cast<QLineEdit*>(editor) ? qobject_cast<QLineEdit*>(editor)->placeholderText()
                                                                     : qobject_cast<QPlainTextEdit*>(editor)->placeholderText();
        EXPECT_EQ(placeholder, c.placeholder) << c.key;
        EXPECT_EQ(editor->isEnabled(), c.enabled) << c.key;
        // The choose button sits beside the editor in the same row, so it is looked up from the
        // editor's parent.
        EXPECT_EQ(editor->parentWidget()->findChild<QPushButton*>("choose") != nullptr, c.chooser) << c.key;
    }
    // Initially the missing CITY comes first, then the unsupported PATH.
    EXPECT_EQ(SetupFixture::issues(*view),
              QStringList({kCityIssue, "Unsupported configuration key: PATH."}));

    // Two chosen folders fill the field on two lines; cancelling the dialog changes nothing.
    fixture.chosen = {"/srv/a", "/srv/b"};
    SetupFixture::field(*view, "FOLDERS")->parentWidget()->findChild<QPushButton*>("choose")->click();
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(SetupFixture::field(*view, "FOLDERS"))->toPlainText(), "/srv/a\n/srv/b");
    // An empty list stands for a cancelled dialog. The form value must keep the two lines from the
    // previous choice.
    fixture.chosen = {};
    SetupFixture::field(*view, "FOLDERS")->parentWidget()->findChild<QPushButton*>("choose")->click();
    EXPECT_EQ(view->form().value("FOLDERS"), "/srv/a\n/srv/b");

    // The example button sends its example text to openPalette, and revealScript sends the script
    // path to reveal; each is recorded exactly once.
    SetupFixture::click(*view, "example");
    SetupFixture::click(*view, "revealScript");
    EXPECT_EQ(fixture.opened, QStringList{"weather berlin"});
    EXPECT_EQ(fixture.revealed, QStringList{fixture.command.path});
}

TEST(CommandSetupWindow, IssuesComeFromTheStoredFileUntilSavedWhichSaysSaved)
{
    SetupFixture fixture;
    const std::unique_ptr<CommandSetupView> view = fixture.view();
    auto* city = qobject_cast<QLineEdit*>(SetupFixture::field(*view, "CITY"));
    ASSERT_NE(city, nullptr);
    city->setText("Berlin");
    // A token far beyond a line edit's usual limit is kept whole.
    const QString token(100 * 1024, QLatin1Char('t'));
    qobject_cast<QLineEdit*>(SetupFixture::field(*view, "TOKEN"))->setText(token);

    // Check judges the stored file, not the unsaved edits, so CITY is still reported missing and
    // setupRequired is visible although the line edit reads Berlin.
    SetupFixture::click(*view, "checkSetup");
    EXPECT_TRUE(SetupFixture::issues(*view).contains(kCityIssue));
    EXPECT_TRUE(view->findChild<QLabel*>("setupRequired")->isVisibleTo(view.get()));

    // Saving writes the edits and recomputes the issues: the CITY issue goes away and PATH stays.
    SetupFixture::click(*view, "save");
    EXPECT_EQ(view->findChild<QLabel*>("message")->text(), "Saved");
    EXPECT_EQ(SetupFixture::issues(*view), QStringList{"Unsupported configuration key: PATH."});
    // Reading back through CommandSetup confirms the long token kept its full length and that the
    // disabled PATH key was never written.
    const CommandSetup::Result<CommandSetup::Values> stored = CommandSetup::values(fixture.command);
    ASSERT_TRUE(stored.ok()) << stored.error.toStdString();
    EXPECT_EQ(stored.value->at("CITY"), "Berlin");
    EXPECT_EQ(stored.value->at("TOKEN").size(), token.size());
    EXPECT_FALSE(stored.value->contains("PATH"));

    // A fresh view shows what was stored.
    const std::unique_ptr<CommandSetupView> again = fixture.view();
    EXPECT_EQ(qobject_cast<QLineEdit*>(SetupFixture::field(*again, "CITY"))->text(), "Berlin");
}

TEST(CommandSetupWindow, AnUnreadableFileIsSetAsideAndTheFormLoadsAgain)
{
    SetupFixture fixture;
    const QString configuration = CommandSetup::configurationPath(fixture.command);
    // A truncated JSON object with a numeric value, so the stored configuration cannot be read.
    const QByteArray broken = "{\"weather.sh\": {\"CITY\": 7}";
    {
        QFile file(configuration);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken);
    }
    // Opening the view over the unreadable file shows a message and the set-aside button, but no
    // issues yet.
    const std::unique_ptr<CommandSetupView> view = fixture.view();
    auto* setAside = view->findChild<QPushButton*>("setAside");
    EXPECT_FALSE(view->findChild<QLabel*>("message")->text().isEmpty());
    EXPECT_TRUE(SetupFixture::issues(*view).isEmpty());
    EXPECT_TRUE(setAside->isVisibleTo(view.get()));

    // Checking shows the same failure as the only issue; saving writes nothing over the file.
    SetupFixture::click(*view, "checkSetup");
    EXPECT_EQ(SetupFixture::issues(*view).size(), 1);
    qobject_cast<QLineEdit*>(SetupFixture::field(*view, "CITY"))->setText("Berlin");
    // Saving must leave the unreadable file byte-for-byte as it was.
    SetupFixture::click(*view, "save");
    EXPECT_EQ(test::readFile(configuration), broken);

    // Setting aside renames the file with a suffix taken from the fixture clock and hides the
    // button. The form then reports the ordinary missing-CITY and PATH issues again.
    setAside->click();
    const QString kept = configuration + ".set-aside-20261216-134501";
    EXPECT_FALSE(QFile::exists(configuration));
    EXPECT_EQ(test::readFile(kept), broken);
    EXPECT_FALSE(setAside->isVisibleTo(view.get()));
    EXPECT_TRUE(view->findChild<QLabel*>("message")->text().contains(kept));
    EXPECT_EQ(SetupFixture::issues(*view), QStringList({kCityIssue, "Unsupported configuration key: PATH."}));
}

TEST(CommandSetupWindow, ACommandDeletedWhileItsWindowIsOpenStoresNothing)
{
    SetupFixture fixture;
    const std::unique_ptr<CommandSetupView> view = fixture.view();
    // The script is deleted after the view was built, so the view still holds the command. Saving
    // must notice that the file is gone and must create no configuration file.
    ASSERT_TRUE(QFile::remove(fixture.command.path));
    qobject_cast<QLineEdit*>(SetupFixture::field(*view, "CITY"))->setText("Berlin");
    SetupFixture::click(*view, "save");
    EXPECT_EQ(view->findChild<QLabel*>("message")->text(), "weather.sh is no longer in the commands folder.");
    EXPECT_FALSE(QFile::exists(CommandSetup::configurationPath(fixture.command)));
    // After the deletion, Check reports the missing script as its only issue.
    SetupFixture::click(*view, "checkSetup");
    EXPECT_EQ(SetupFixture::issues(*view), QStringList{"weather.sh is no longer in the commands folder."});
}

// The running app: the one setup window opens for a command, is replaced by the next command's,
// and an example opens the palette on it.
TEST(CommandSetupWindow, TheAssembledAppOpensOneSetupWindowReplacedPerCommand)
{
    // Two scripts are written into the commands folder under the home directory, each with a
    // keyword, one example and a CITY key, so the registry lookups below can find both.
    const QString commands = QDir::homePath() + "/.config/pelko/commands";
    ASSERT_TRUE(QDir().mkpath(commands));
    for (const auto& [file, name, keyword] : {std::tuple{"weather.sh", "Weather", "weather"}, std::tuple{"news.sh", "News", "news"}}) {
        QFile script(commands + "/" + file);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // %2 is used twice: for the keyword and as the first word of the example.
        script.write(QStringLiteral("#!/bin/sh\n# pelko: {\"name\": \"%1\", \"keyword\": \"%2\", \"examples\": [\"%2 berlin\"], "
                                    "\"configuration\": {\"CITY\": \"City\"}}\necho '[]'\n")
                         .arg(name, keyword)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    Preferences prefs(test::isolatedRoot() + "/setup-assembled-prefs.json");
    PlatformServices services = makeFakePlatformServices();
    LinuxProcessRunner runner;
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    const std::unique_ptr<AttachedPanel> panel = attachPanel(shell, services);
    UtilityWindows& windows = shell.environment().utilityWindows();
    FeatureServices& features = shell.palette().features();
    ASSERT_NE(shell.environment().commandRegistry(), nullptr);
    // Dereferences the registry lookup for the given string; both strings used below are expected
    // to resolve.
    const auto command = [&](const QString& name) { return *shell.environment().commandRegistry()->command(name); };

    // The first request creates the window under kWindowId, titled with the manifest name and at a
    // fixed size.
    features.showWindow(FeatureServices::Window::commandSetup, command("weather"));
    QWidget* window = windows.window(CommandSetupView::kWindowId);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Weather");
    EXPECT_EQ(window->size(), QSize(820, 580));

    // A request for another command reuses the same window object and retitles it. Processing
    // events before counting lets any pending removal of the previous view happen, leaving exactly
    // one view.
    features.showWindow(FeatureServices::Window::commandSetup, command("news"));
    EXPECT_EQ(windows.window(CommandSetupView::kWindowId), window);
    EXPECT_EQ(window->windowTitle(), "News");
    QCoreApplication::processEvents();
    const QList<CommandSetupView*> views = window->findChildren<CommandSetupView*>();
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.front()->form().command().fileName(), "news.sh");
    EXPECT_EQ(views.front()->form().issues(), QStringList{kCityIssue});

    // The example opens the palette on "news berlin". The wait, polled for up to 5000 ms, expects
    // the command's own mode with only the argument left as the query.
    views.front()->findChild<QPushButton*>("example")->click();
    PaletteModel& model = shell.palette().model();
    // Root search takes the example's keyword into the command's own mode.
    EXPECT_TRUE(test::processEventsUntil([&] { return model.mode() == PaletteMode::commandFor(command("news")); }, 5000));
    EXPECT_EQ(model.query().toStdString(), "berlin");

    // panel is declared after shell and so is destroyed first; the palette is told to drop it
    // beforehand.
    shell.palette().setPanel(nullptr);
}

} // namespace pelko
