// The paste, copy and confirmation rows of the running app as main puts it together (the app
// shell, its palette assembly and the attached panel), with fakes only at the platform edge: the
// clipboard, the key poster, the window focus, the active window and the trash.
#include "app/App/AppShell.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelAttachment.h"
#include "app/Panel/PanelController.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeTrash.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

namespace pelko {
namespace {

const FrontApp kEditor{.pid = 4242, .desktopId = QStringLiteral("org.example.Editor"), .wmClass = QStringLiteral("Editor")};

struct RunningApp {
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AttachedPanel> panel;

    RunningApp()
    {
        // The QR-code answer shows while its extension is installed.
        prefs.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("qr")});
        shell = std::make_unique<AppShell>(prefs, services, runner, false);
        EXPECT_TRUE(shell->launch());
        panel = attachPanel(*shell, services);
    }
    ~RunningApp()
    {
        shell->palette().setPanel(nullptr);
        panel.reset();
    }
    PaletteModel& model() { return shell->palette().model(); }
    PanelController& controller() { return *panel->controller; }
    FakeClipboard& clipboard() { return fakeOf<FakeClipboard>(services.clipboard); }
    FakeSyntheticKeys& keys() { return fakeOf<FakeSyntheticKeys>(services.keys); }
    FakeWindowFocus& focus() { return fakeOf<FakeWindowFocus>(services.windowFocus); }

    // Opens the palette over the editor (or over nothing) and types the query.
    void open(bool editorInFront, const QString& query)
    {
        if (editorInFront)
            fakeOf<FakeActiveWindows>(services.windows).activate(kEditor);
        controller().show(PaletteMode::root, QString());
        model().setQuery(query);
    }
    // The row whose id starts with `prefix`, selected, once the query's answers are in.
    bool select(const QString& prefix)
    {
        int found = -1;
        test::processEventsUntil(
            [&] {
                const auto& rows = model().results();
                for (int i = 0; i < int(rows.size()); ++i)
                    if (rows[size_t(i)].id.startsWith(prefix)) {
                        found = i;
                        return true;
                    }
                return false;
            },
            5000);
        if (found >= 0)
            model().select(found);
        return found >= 0;
    }
    QStringList rowIds()
    {
        QStringList ids;
        for (const ResultItem& row : model().results())
            ids << row.id;
        return ids;
    }
    QString copiedText() const
    {
        const auto& copies = fakeOf<FakeClipboard>(services.clipboard).copies();
        if (copies.empty())
            return {};
        const auto text = copies.back().find(kPlainTextMime);
        return text == copies.back().end() ? QString() : QString::fromUtf8(text->second);
    }
};

// Every row that pastes: its data goes on the clipboard, the palette hides, and Ctrl+V is typed
// into the editor once it holds the focus again.
TEST(PasteThroughAssembly, EveryPastingRowPutsItsDataOnTheClipboardAndTypesThePasteIntoTheAppInFront)
{
    struct Case {
        const char* name;
        const char* query;
        const char* rowPrefix;
        bool alternate; // Ctrl+Return
        const char* text; // the plain text pasted; null for an image
    };
    const Case cases[] = {
        {"emoji, Return", "pizza", "emoji:", false, "🍕"},
        {"value row, its Paste action", "12 km in m", "unit:", true, "12000"},
        {"colour palette, Paste as Line", "palette #336699", "palette:", true, nullptr},
        {"QR code, Paste Image", "qrcode hello", "qr", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningApp app;
        app.open(true, QString::fromUtf8(c.query));
        ASSERT_TRUE(app.select(QString::fromUtf8(c.rowPrefix))) << app.rowIds().join(' ').toStdString();
        const size_t copiesBefore = app.clipboard().copies().size();
        app.model().activateSelected(c.alternate);

        EXPECT_FALSE(app.controller().isVisible());
        ASSERT_EQ(app.clipboard().copies().size(), copiesBefore + 1);
        if (c.text)
            EXPECT_EQ(app.copiedText(), QString::fromUtf8(c.text));
        else if (QString(c.rowPrefix) == "qr")
            EXPECT_TRUE(app.clipboard().copies().back().count(QStringLiteral("image/png")));
        else
            EXPECT_TRUE(app.copiedText().contains(QStringLiteral(", "))) << app.copiedText().toStdString();
        ASSERT_TRUE(test::processEventsUntil([&] { return !app.keys().posted.empty(); }, 3000));
        EXPECT_EQ(app.keys().posted.back().toStorageText(), QStringLiteral("Ctrl+v"));
        EXPECT_EQ(app.focus().focused, kEditor);
        EXPECT_TRUE(app.controller().feedback().visibleMessage().isEmpty());
    }
}

// Where the paste cannot be typed the data still goes on the clipboard; the toast says what to do.
TEST(PasteThroughAssembly, APasteThatCannotBeTypedLeavesTheDataOnTheClipboardAndSaysWhy)
{
    struct Case {
        const char* name;
        bool editorInFront;
        bool x11;
        const char* toast;
    };
    const Case cases[] = {
        {"no app was in front", false, true, "Copied — press Ctrl+V to paste"},
        {"Wayland", true, false, "This needs an X11 session."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningApp app;
        if (!c.x11)
            app.keys().available = Availability::no(needsX11SessionReason());
        app.open(c.editorInFront, QStringLiteral("pizza"));
        ASSERT_TRUE(app.select(QStringLiteral("emoji:")));
        app.model().activateSelected(false);
        EXPECT_FALSE(app.controller().isVisible());
        EXPECT_EQ(app.copiedText(), QStringLiteral("🍕"));
        test::processEventsUntil([] { return false; }, 400);
        EXPECT_TRUE(app.keys().posted.empty());
        EXPECT_EQ(app.controller().feedback().visibleMessage(), QString::fromUtf8(c.toast));
    }
}

// "Copied · …" only when the clipboard took the text; a refused copy keeps the palette open on why.
TEST(PasteThroughAssembly, ACopySaysCopiedOnlyWhenTheClipboardTookIt)
{
    struct Case {
        const char* name;
        bool clipboardWorks;
        const char* status;
    };
    const Case cases[] = {
        {"clipboard takes it", true, "Copied · 12,000 m"},
        {"no display", false, "This needs an X11 session."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningApp app;
        if (!c.clipboardWorks)
            app.clipboard().setAvailability(Availability::no(needsX11SessionReason()));
        app.open(true, QStringLiteral("12 km in m"));
        ASSERT_TRUE(app.select(QStringLiteral("unit:")));

        // Ctrl+C on the row copies its value.
        app.model().copySelectedValue();
        EXPECT_EQ(app.model().displayStatus(), QString::fromUtf8(c.status));
        // Return copies and hides, unless the copy was refused.
        app.model().activateSelected(false);
        EXPECT_EQ(app.controller().isVisible(), !c.clipboardWorks);
        if (!c.clipboardWorks) {
            EXPECT_EQ(app.model().displayStatus(), QString::fromUtf8(c.status));
            EXPECT_TRUE(app.clipboard().copies().empty());
        }
    }
}

// Rows whose Return copies (the calculator's answer among them) hide the palette only once the
// clipboard took the text; a refused copy keeps it open on the reason.
TEST(PasteThroughAssembly, ARefusedCopyOnReturnKeepsThePaletteOpenOnWhy)
{
    struct Case {
        const char* query;
        const char* rowPrefix;
        const char* copied;
    };
    const Case cases[] = {
        {"2+3", "calc", "5"},
    };
    for (const Case& c : cases) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.query) + (refused ? ", refused" : ", taken"));
            RunningApp app;
            if (refused)
                app.clipboard().setAvailability(Availability::no(needsX11SessionReason()));
            app.open(true, QString::fromUtf8(c.query));
            ASSERT_TRUE(app.select(QString::fromUtf8(c.rowPrefix))) << app.rowIds().join(' ').toStdString();
            app.model().activateSelected(false);
            EXPECT_EQ(app.controller().isVisible(), refused);
            if (refused) {
                EXPECT_EQ(app.model().displayStatus(), needsX11SessionReason());
                EXPECT_TRUE(app.clipboard().copies().empty());
            } else {
                EXPECT_EQ(app.copiedText(), QString::fromUtf8(c.copied));
            }
        }
    }
}

// Generated passwords and PINs carry the password-manager hint on every copy; other values do not.
TEST(PasteThroughAssembly, SecretsAreCopiedConcealed)
{
    struct Case {
        const char* query;
        const char* rowPrefix;
        bool concealed;
    };
    const Case cases[] = {
        {"password", "dev:", true},
        {"pin 6", "dev:", true},
        {"12 km in m", "unit:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        for (const bool copyKey : {false, true}) {
            RunningApp app;
            app.open(true, QString::fromUtf8(c.query));
            ASSERT_TRUE(app.select(QString::fromUtf8(c.rowPrefix))) << app.rowIds().join(' ').toStdString();
            if (copyKey)
                app.model().copySelectedValue();
            else
                app.model().activateSelected(false);
            ASSERT_FALSE(app.clipboard().copies().empty());
            const ClipboardData& copy = app.clipboard().copies().back();
            const auto hint = copy.find(kPasswordManagerHintMime);
            EXPECT_EQ(hint != copy.end() && hint->second == "secret", c.concealed) << (copyKey ? "Ctrl+C" : "Return");
        }
    }
}

// Clicks the button of the next message box that reads `button` and keeps its text.
void answerNextMessageBox(const QString& button, QString* asked)
{
    QTimer::singleShot(50, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            answerNextMessageBox(button, asked);
            return;
        }
        *asked = box->text();
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == button)
                candidate->click();
    });
}

// The uninstaller asks in a dialog before anything moves; only its own button moves the app.
TEST(PasteThroughAssembly, TheUninstallerAsksBeforeAnythingMovesToTheTrash)
{
    struct Case {
        const char* button;
        bool moves;
    };
    const Case cases[] = {{"Cancel", false}, {"Move to Trash", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              + QStringLiteral("/applications/org.example.Notes.desktop");
        test::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Fixture Notes\nExec=true\n");
        RunningApp app;
        ASSERT_TRUE(test::processEventsUntil([&] { return app.shell->palette().appScanFinished(); }, 5000));
        app.open(false, QStringLiteral("uninstall fixture notes"));
        ASSERT_TRUE(app.select(QStringLiteral("verb:uninstall:"))) << app.rowIds().join(' ').toStdString();

        QString asked;
        answerNextMessageBox(QString::fromUtf8(c.button), &asked);
        app.model().activateSelected(false);
        EXPECT_EQ(asked, QStringLiteral("Move Fixture Notes to the Trash?"));
        const auto& moves = fakeOf<FakeTrash>(app.services.trash).moveRequests;
        EXPECT_EQ(!moves.empty(), c.moves);
        if (c.moves) {
            EXPECT_EQ(moves.front(), QFile::encodeName(entry));
        }
    }
}

} // namespace
} // namespace pelko
