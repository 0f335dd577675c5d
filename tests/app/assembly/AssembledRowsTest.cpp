// The running app's own assembly (the shell, the palette assembly and the attached panel as the
// app builds them), with fakes only at the platform edge, on a fixture profile: every built-in
// row and every action the actions panel offers does its job or says why it cannot. A row that
// only hides the palette, or does nothing at all, has fallen through to an empty hook.
#include "app/App/AppShell.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "app/Menus/TrayMenu.h"
#include "app/Quick/QuickAnswerSource.h"
#include "app/Quick/QuickServices.h"
#include "app/Search/SearchSources.h"
#include "core/prefs/Preferences.h"
#include "core/storage/UsageStore.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeFileManager.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakePreviewService.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeTrash.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/EventWait.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace pelko {
namespace {

// How long a row may take to show what it did: generous, since a loaded machine is slow and the
// wait ends as soon as something changes.
constexpr int kPatienceMs = 15000;

void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The profile the app starts on: one desktop app, a note in the home folder, a settings app on
// the PATH (never started: programs go to the fake runner) and no system folders of the host.
struct FixtureProfile {
    QTemporaryDir root;
    QString home = QDir::homePath();

    FixtureProfile()
    {
        const QString data = root.filePath(QStringLiteral("share"));
        writeFile(data + QStringLiteral("/applications/org.example.Editor.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Fixture Editor\nExec=fixture-editor %F\n"
                  "MimeType=text/plain;\n");
        writeFile(root.filePath(QStringLiteral("bin/gnome-control-center")), "#!/bin/sh\nexit 0\n", true);
        writeFile(home + QStringLiteral("/fixture-notes.txt"), "notes\n");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data));
        qputenv("PATH", QFile::encodeName(root.filePath(QStringLiteral("bin"))));
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    }
};

// What a row may have done, read from the fakes and the palette.
struct Effects {
    size_t detached = 0;
    size_t runs = 0;
    size_t copies = 0;
    size_t activations = 0;
    size_t keys = 0;
    size_t fileManager = 0;
    size_t trash = 0;
    size_t previews = 0;
    int prefsWrites = 0;
    int dialogs = 0;
    int statusesShown = 0;
    QString mode;
    QString query;
    std::optional<QString> status;
    std::optional<QString> answer;
    size_t results = 0;
    QSet<QWidget*> windows;
};

struct AssembledApp {
    FixtureProfile profile;
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;
    int prefsWrites = 0;
    int dialogs = 0;
    // Every status text the palette showed, in order: a row's message counts even when a later
    // refresh has already replaced it, or when it repeats the text that was there before.
    QStringList statusesShown;
    QTimer dialogCloser;
    // How a dialog is answered; empty: Cancel.
    std::function<void(QDialog&)> answerDialog;

    AssembledApp()
    {
        // The QR-code answer shows while its extension is installed.
        prefs.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("qr")});
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        EXPECT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
        // Where the settings window would open is remembered even while there is none to open.
        prefs.observe(QString(), [this](const QString& key) {
            if (key != QLatin1String("settingsTab"))
                ++prefsWrites;
        });
        // A row that asks in a dialog gets its dialog answered with Cancel, which counts as
        // having done its job: the user was asked.
        dialogCloser.setInterval(20);
        QObject::connect(&dialogCloser, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++dialogs;
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    if (answerDialog)
                        answerDialog(*dialog);
                    else
                        dialog->reject();
                } else
                    modal->close();
            } else if (QWidget* popup = QApplication::activePopupWidget()) {
                // A menu to choose from (where to share a file) asks as a dialog does.
                ++dialogs;
                popup->close();
            }
        });
        dialogCloser.start();
        QObject::connect(&model(), &PaletteModel::changed, [this](PaletteModel::Field field) {
            if (field != PaletteModel::Field::statusMessage)
                return;
            if (const std::optional<QString> status = model().displayStatus(); status && !status->isEmpty())
                statusesShown << *status;
        });
        test::processEventsUntil([this] { return shell->palette().appScanFinished && shell->palette().appScanFinished(); },
                                 kPatienceMs);
    }
    ~AssembledApp()
    {
        dialogCloser.stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &panel->controller->panel())
                window->hide();
        shell->palette().setPanel(nullptr);
        panel.reset();
    }

    PaletteModel& model() { return shell->palette().model(); }
    PanelController& controller() { return *panel->controller; }

    Effects effects() const
    {
        Effects e;
        e.detached = runner.detachedCalls().size();
        e.runs = runner.calls().size();
        e.copies = fakeOf<FakeClipboard>(services.clipboard).copies().size();
        e.activations = fakeOf<FakeWindowFocus>(services.windowFocus).activatedApps.size();
        e.keys = fakeOf<FakeSyntheticKeys>(services.keys).posted.size();
        e.fileManager = fakeOf<FakeFileManager>(services.fileManager).requests.size();
        e.trash = fakeOf<FakeTrash>(services.trash).moveRequests.size();
        e.previews = fakeOf<FakePreviewService>(services.preview).shown.size();
        e.prefsWrites = prefsWrites;
        e.dialogs = dialogs;
        e.statusesShown = statusesShown.size();
        AssembledApp* self = const_cast<AssembledApp*>(this);
        e.mode = PaletteMode::name(self->model().mode().kind());
        e.query = self->model().query();
        e.status = self->model().displayStatus();
        e.answer = self->model().answerText();
        e.results = self->model().results().size();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &self->controller().panel())
                e.windows.insert(window);
        return e;
    }

    // Whether anything happened between the two readings beyond the palette hiding; the words
    // say what, for the failure message.
    static QStringList changes(const Effects& before, const Effects& after)
    {
        QStringList out;
        if (after.detached > before.detached)
            out << QStringLiteral("started a program");
        if (after.runs > before.runs)
            out << QStringLiteral("ran a command");
        if (after.copies > before.copies)
            out << QStringLiteral("copied");
        if (after.activations > before.activations || after.keys > before.keys)
            out << QStringLiteral("reached the app in front");
        if (after.fileManager > before.fileManager)
            out << QStringLiteral("asked the file manager");
        if (after.trash > before.trash)
            out << QStringLiteral("trashed");
        if (after.previews > before.previews)
            out << QStringLiteral("previewed");
        if (after.prefsWrites > before.prefsWrites)
            out << QStringLiteral("changed a setting");
        if (after.dialogs > before.dialogs)
            out << QStringLiteral("asked in a dialog");
        if (after.status && after.status != before.status)
            out << QStringLiteral("said: ") + *after.status;
        else if (after.statusesShown > before.statusesShown)
            out << QStringLiteral("said something");
        if (after.query != before.query && (after.results > 0 || after.status))
            out << QStringLiteral("filled the field");
        // The alias mode waits for the alias to be typed: entering it is its job.
        if (after.mode != before.mode && after.mode == QLatin1String("setAlias"))
            out << QStringLiteral("asked for the alias");
        if (after.answer && after.answer != before.answer)
            out << QStringLiteral("showed an answer");
        for (QWidget* window : after.windows)
            if (!before.windows.contains(window))
                out << QStringLiteral("opened a window");
        return out;
    }

    // Shows the palette fresh in root mode with an empty query.
    void reset()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &controller().panel())
                window->hide();
        controller().show(PaletteMode::root, QString());
        model().enter(PaletteMode::root, QString());
        model().setStatusMessage(std::nullopt);
        QCoreApplication::processEvents();
    }

    // Runs a row the way Return does, then waits for what it hands on later: until something
    // changes, for as long as a busy machine may need.
    QStringList runRow(const ResultItem& row)
    {
        const Effects before = effects();
        model().perform(row);
        QStringList changed;
        test::processEventsUntil(
            [&] {
                changed = changes(before, effects());
                return !changed.isEmpty();
            },
            kPatienceMs);
        return changed;
    }

    // A mode row does its job when its mode lists something or says something.
    QStringList enteredMode(const QString& beforeMode)
    {
        QStringList said;
        test::processEventsUntil(
            [&] {
                const Effects now = effects();
                said.clear();
                // The alias and install modes wait for the alias or the link to be typed:
                // entering them is their job.
                const PaletteMode::Kind kind = model().mode().kind();
                const bool takesInput = kind == PaletteMode::setAlias || kind == PaletteMode::installCommand;
                if (now.mode != beforeMode && (!model().results().empty() || now.status || takesInput))
                    said << QStringLiteral("listed ") + now.mode;
                return !said.isEmpty();
            },
            kPatienceMs);
        return said;
    }
};

// Rows the table cannot run in a test process, each with the reason.
const std::set<QString> kNotRun = {
    "quit", // ends the test process; its hook is checked below instead
    "reload", // re-reads the commands folder and rescans the apps, which leaves no trace the fakes see
};

TEST(AssembledRows, EveryBuiltinRowDoesItsJobOrSaysWhy)
{
    AssembledApp app;
    ASSERT_TRUE(app.shell->palette().features().has(FeatureServices::Capability::quit));
    QStringList fellThrough;
    int ran = 0;
    // A copy: running rows rebuilds the table.
    const std::vector<BuiltinCommands::Builtin> builtins = app.shell->palette().builtins().all();
    for (const BuiltinCommands::Builtin& builtin : builtins) {
        if (kNotRun.count(builtin.id))
            continue;
        const ResultItem row = builtin.item();
        app.reset();
        ++ran;
        if (row.action.mode()) {
            const QString beforeMode = PaletteMode::name(app.model().mode().kind());
            app.model().perform(row);
            if (app.enteredMode(beforeMode).isEmpty())
                fellThrough << builtin.id + QStringLiteral(" (entered ") + PaletteMode::name(row.action.mode()->kind()) +
                                   QStringLiteral(", which lists nothing and says nothing)");
            continue;
        }
        if (app.runRow(row).isEmpty())
            fellThrough << builtin.id;
    }
    EXPECT_GT(ran, 0);
    EXPECT_TRUE(fellThrough.isEmpty()) << "Rows that did nothing: " << fellThrough.join(QStringLiteral(", ")).toStdString();
}

// Every hook the running app must fill is filled once the shell is put together; the sources of
// subsystems this build does not have are left empty and say so.
TEST(AssembledRows, EveryHookTheAppMustFillIsFilled)
{
    AssembledApp app;
    EXPECT_EQ(app.shell->palette().unfilledHooks(), QStringList());
}

// A row found by typing, whose actions panel the table goes through.
struct Subject {
    const char* what;
    const char* query;
    const char* idPrefix;
};

const ResultItem* findRow(PaletteModel& model, const char* query, const char* idPrefix)
{
    model.enter(PaletteMode::root, QString());
    model.setQuery(QString::fromUtf8(query));
    const ResultItem* found = nullptr;
    test::processEventsUntil(
        [&] {
            found = nullptr;
            for (const ResultItem& row : model.results())
                if (row.id.startsWith(QString::fromUtf8(idPrefix))) {
                    found = &row;
                    return true;
                }
            return false;
        },
        3000);
    return found;
}

TEST(AssembledRows, EveryActionOfTheActionsPanelDoesItsJobOrSaysWhy)
{
    const Subject subjects[] = {
        {"an app", "Fixture Editor", "app:"},
        // Before the typed path: the folder is read once and then kept for a few seconds.
        {"a folder still being read", "~/", "path.loading"},
        {"a typed path", "~/fixture-notes.txt", "file:"},
        {"a unit conversion", "5 km to miles", "unit:"},
        {"a QR code", "qrcode hello", "qr"},
        {"a built-in command", "user guide", "builtin:guide-web"},
    };
    AssembledApp app;
    QStringList fellThrough;
    for (const Subject& subject : subjects) {
        SCOPED_TRACE(subject.what);
        app.reset();
        const ResultItem* found = findRow(app.model(), subject.query, subject.idPrefix);
        ASSERT_NE(found, nullptr) << subject.query;
        const ResultItem row = *found;
        app.model().enter(PaletteMode::actionsFor(row), QString());
        QStringList ids;
        for (const ResultItem& action : app.model().results())
            ids << action.id;
        EXPECT_FALSE(ids.isEmpty()) << subject.what;
        for (const QString& id : ids) {
            app.reset();
            app.model().enter(PaletteMode::actionsFor(row), QString());
            const auto& offered = app.model().results();
            const auto at = std::find_if(offered.begin(), offered.end(), [&](const ResultItem& r) { return r.id == id; });
            // An earlier action may have changed the row (hidden it, given it an alias), so that
            // this one is no longer offered.
            if (at == offered.end())
                continue;
            const ResultItem action = *at;
            const QString name = QString::fromUtf8(subject.what) + QStringLiteral(": ") + action.title;
            if (action.action.mode()) {
                const QString beforeMode = PaletteMode::name(app.model().mode().kind());
                app.model().perform(action);
                if (app.enteredMode(beforeMode).isEmpty())
                    fellThrough << name;
                continue;
            }
            if (app.runRow(action).isEmpty())
                fellThrough << name;
        }
    }
    EXPECT_TRUE(fellThrough.isEmpty()) << "Actions that did nothing: " << fellThrough.join(QStringLiteral(", ")).toStdString();
}

// "Save PNG…" of the QR row asks where, writes the file there and says what went wrong.
TEST(AssembledRows, TheQrCodeIsSavedAsAPngWhereTheUserChooses)
{
    struct Case {
        const char* what;
        const char* file; // null: the dialog is cancelled
        bool written;
        bool failure;
    };
    const Case cases[] = {
        {"a new file", "codes/qr.png", true, false},
        {"a name without its suffix", "codes/plain", true, false},
        {"a folder that does not exist", "missing/folder/qr.png", false, true},
        {"cancelled", nullptr, false, false},
    };
    AssembledApp app;
    QTemporaryDir target;
    QDir(target.path()).mkdir(QStringLiteral("codes"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.reset();
        const ResultItem* found = findRow(app.model(), "qrcode hello", "qr");
        ASSERT_NE(found, nullptr);
        const ResultItem row = *found;
        auto save = std::find_if(row.extraActions.begin(), row.extraActions.end(),
                                 [](const ExtraAction& a) { return a.id == QLatin1String("qr.save"); });
        ASSERT_NE(save, row.extraActions.end());
        QString chosen;
        int asked = 0;
        app.answerDialog = [&](QDialog& dialog) {
            ++asked;
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_TRUE(files->selectedFiles().value(0).endsWith(QStringLiteral("QR Code.png")));
            if (!c.file) {
                dialog.reject();
                return;
            }
            chosen = target.filePath(QString::fromUtf8(c.file));
            // Typed into the name field, as a user does: the dialog's own selectFile takes a
            // file of another folder only once it has read that folder in the background.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(chosen);
            dialog.accept();
        };
        app.model().setStatusMessage(std::nullopt);
        save->action();
        app.answerDialog = nullptr;
        EXPECT_EQ(asked, 1);
        const QString written = chosen.endsWith(QStringLiteral(".png")) ? chosen : chosen + QStringLiteral(".png");
        const QImage image(written);
        EXPECT_EQ(!image.isNull(), c.written) << written.toStdString();
        EXPECT_EQ(app.model().statusMessage().has_value(), c.failure);
    }
}

// The link shortener's short link shows as the palette's answer card, whose first row pastes it.
TEST(AssembledRows, APresentedAnswerShowsItsCard)
{
    AssembledApp app;
    app.reset();
    app.shell->palette().quickAnswers().environment().services.present(QStringLiteral("Short link"),
                                                                          QStringLiteral("https://is.gd/abc"));
    EXPECT_EQ(app.model().mode().kind(), PaletteMode::answer);
    EXPECT_EQ(app.model().answerText(), std::optional<QString>(QStringLiteral("https://is.gd/abc")));
    ASSERT_FALSE(app.model().results().empty());
    EXPECT_EQ(app.model().results().front().id, QStringLiteral("answer.paste"));
    EXPECT_TRUE(app.controller().isVisible());
}

// The tray's recent items are what was run, as search shows them now, without the items the user
// hid; choosing one runs it.
TEST(AssembledTray, RecentListsWhatWasRunWithoutHiddenItems)
{
    AssembledApp app;
    const ResultItem* editor = findRow(app.model(), "Fixture Editor", "app:");
    ASSERT_NE(editor, nullptr);
    const QString editorKey = editor->usageKey.value_or(editor->id);
    UsageStore* usage = app.shell->environment().stores().usage.get();
    ASSERT_NE(usage, nullptr);
    const QDateTime now = app.shell->environment().clock().now();
    usage->record(QStringLiteral("builtin:tasks"), now.addSecs(-60));
    usage->record(QStringLiteral("builtin:no-such-row"), now.addSecs(-50));
    usage->record(editorKey, now.addSecs(-40));
    usage->record(QStringLiteral("builtin:guide-web"), now.addSecs(-30));
    app.prefs.setStringList(QStringLiteral("hiddenItems"), {QStringLiteral("builtin:guide-web")});

    TrayMenu tray(app.prefs, app.shell->environment().clock(), app.shell->traySources());
    QMenu menu;
    tray.build(menu);
    QMenu* recent = nullptr;
    QStringList top;
    for (QAction* action : menu.actions()) {
        top << action->text();
        if (action->menu() && action->text() == QLatin1String("Recent"))
            recent = action->menu();
    }
    ASSERT_NE(recent, nullptr);
    QStringList titles;
    for (QAction* action : recent->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"Fixture Editor", "Tasks"}));
    // The entries of what this build does not have yet stay out of the menu.
    EXPECT_TRUE(top.contains(QStringLiteral("Settings…")));
    for (const char* absent : {"What's New…", "Report an Issue…"})
        EXPECT_FALSE(top.contains(QString::fromUtf8(absent))) << absent;

    // Choosing the app launches it; the guide opens at its getting-started page.
    const size_t launched = app.runner.detachedCalls().size();
    recent->actions().first()->trigger();
    EXPECT_GT(app.runner.detachedCalls().size(), launched);
    for (QAction* action : menu.actions())
        if (action->text() == QLatin1String("User Guide"))
            action->trigger();
    const std::vector<DetachedRequest> calls = app.runner.detachedCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back().arguments.contains(QStringLiteral("https://pelko.tovrin.com/wiki/getting-started")))
        << calls.back().arguments.join(u' ').toStdString();
}

} // namespace
} // namespace pelko
