// The named global shortcuts over a fake registrar backend: defaults and the stored-empty rule,
// what each fixed shortcut does, and the conflict report.
#include "app/Hotkeys/HotkeyConflicts.h"
#include "app/Hotkeys/Hotkeys.h"
#include "app/Hotkeys/ShortcutRegistrar.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeGlobalHotkeys.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The two defaults that install writes, for togglePalette and clipboardHistory.
const KeyCombination kCtrlSpace{KeyCombination::Ctrl, QStringLiteral("space")};
const KeyCombination kCtrlAltV{KeyCombination::Ctrl | KeyCombination::Alt, QStringLiteral("v")};

// Stored text must parse back to the same text. The display form capitalises letter keys and shows
// symbols for arrows and Return.
TEST(KeyCombination, StoredTextRoundTripsAndShowsKeycaps)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"Ctrl+space", "Ctrl+Space"},
        {"Ctrl+Alt+v", "Ctrl+Alt+V"},
        {"Shift+Ctrl+c", "Shift+Ctrl+C"},
        {"Ctrl+Alt+Left", "Ctrl+Alt+←"},
        {"Ctrl+Return", "Ctrl+↵"},
        {"Super+F18", "Super+F18"},
    };
    for (const Case& c : cases) {
        const std::optional<KeyCombination> combination = KeyCombination::fromStorageText(QString::fromUtf8(c.stored));
        ASSERT_TRUE(combination) << c.stored;
        EXPECT_EQ(combination->toStorageText(), QString::fromUtf8(c.stored));
        EXPECT_EQ(combination->displayText(), QString::fromUtf8(c.shown));
    }
    // The modifiers are stored in one order whatever order they were read in.
    EXPECT_EQ(KeyCombination::fromStorageText(QStringLiteral("alt+ctrl+v")), kCtrlAltV);
    // Empty text, a trailing plus, an unknown modifier and a doubled plus all fail to parse.
    for (const char* bad : {"", "Ctrl+", "Hyper+v", "Ctrl++"})
        EXPECT_EQ(KeyCombination::fromStorageText(QString::fromLatin1(bad)), std::nullopt) << bad;
}

// Stands in for the application: its Actions record every call as text in calls, and the palette's
// visibility, mode and the selected text are plain fields that a test sets.
struct Shell {
    Preferences preferences;
    FakeGlobalHotkeys backend;
    ShortcutRegistrar registrar{preferences, backend};
    QStringList calls;
    bool visible = false;
    PaletteMode mode = PaletteMode::root;
    QString selection;

    Hotkeys::Actions actions()
    {
        Hotkeys::Actions a;
        a.paletteVisible = [this] { return visible; };
        a.paletteMode = [this] { return mode; };
        a.showPalette = [this](const PaletteMode& m, const QString& query) {
            // Recorded as "show <mode name> '<query>'", the form that the expected strings compare
            // against.
            calls << QStringLiteral("show %1 '%2'").arg(PaletteMode::name(m.kind()), query);
        };
        a.hidePalette = [this] { calls << QStringLiteral("hide"); };
        a.setPrivacyMode = [this](bool on) { calls << QStringLiteral("privacy %1").arg(on); };
        // Hands back the current selection at once, so a press completes before press returns.
        a.selectedText = [this](std::function<void(const QString&)> done) { done(selection); };
        a.applyWindowPosition = [this](const QString& position) { calls << QStringLiteral("window ") + position; };
        // The windows feature is reported as off, so the cycleWindows shortcut records nothing.
        a.windowsDisabled = [] { return true; };
        a.cycleFrontAppWindows = [this] { calls << QStringLiteral("cycle"); };
        return a;
    }
    void install() { Hotkeys::install(registrar, preferences, actions()); }
    // A full key press, down and then up. The ASSERT stops the helper if the name has no shortcut
    // assigned.
    void press(const QString& name)
    {
        const std::optional<KeyCombination> shortcut = registrar.shortcut(name);
        ASSERT_TRUE(shortcut) << name.toStdString();
        backend.press(*shortcut);
        backend.releaseKey(*shortcut);
    }
};

TEST(Hotkeys, DefaultsAreWrittenOnceAndAClearedDefaultStaysCleared)
{
    Shell shell;
    shell.install();
    // Of the 24 names, only the two defaults are stored and grabbed; every other name has no
    // preference key at all.
    EXPECT_EQ(Hotkeys::names().size(), 24u);
    EXPECT_EQ(shell.registrar.shortcut(QStringLiteral("togglePalette")), kCtrlSpace);
    EXPECT_EQ(shell.registrar.shortcut(QStringLiteral("clipboardHistory")), kCtrlAltV);
    for (const Hotkeys::Name& n : Hotkeys::names()) {
        const QString name = QString::fromLatin1(n.name);
        if (name != QStringLiteral("togglePalette") && name != QStringLiteral("clipboardHistory")) {
            EXPECT_EQ(shell.registrar.shortcut(name), std::nullopt) << n.name;
            EXPECT_FALSE(shell.preferences.contains(ShortcutRegistrar::storageKey(name))) << n.name;
        }
    }
    EXPECT_EQ(shell.backend.grabbed(), (std::vector<KeyCombination>{kCtrlSpace, kCtrlAltV}));

    shell.registrar.setShortcut(QStringLiteral("togglePalette"), std::nullopt);
    // Clearing a name that has a default stores an empty string instead of removing the key, so a
    // relaunch does not write the default back.
    EXPECT_EQ(shell.preferences.stringValue(QStringLiteral("shortcut.togglePalette")), QString());
    EXPECT_FALSE(shell.backend.isGrabbed(kCtrlSpace));
    // A relaunch on the same preferences keeps it cleared.
    FakeGlobalHotkeys backend;
    ShortcutRegistrar relaunched(shell.preferences, backend);
    // An empty Actions is enough here, because the test only checks which combinations get
    // grabbed.
    Hotkeys::install(relaunched, shell.preferences, {});
    EXPECT_EQ(relaunched.shortcut(QStringLiteral("togglePalette")), std::nullopt);
    EXPECT_EQ(backend.grabbed(), std::vector<KeyCombination>{kCtrlAltV});

    // Clearing a name without a default removes what was stored; reset brings a default back.
    shell.registrar.setShortcut(QStringLiteral("snippets"), KeyCombination{KeyCombination::Ctrl, QStringLiteral("s")});
    shell.registrar.setShortcut(QStringLiteral("snippets"), std::nullopt);
    EXPECT_FALSE(shell.preferences.contains(QStringLiteral("shortcut.snippets")));
    // Reset restores the default and grabs it again.
    shell.registrar.reset(QStringLiteral("togglePalette"));
    EXPECT_EQ(shell.registrar.shortcut(QStringLiteral("togglePalette")), kCtrlSpace);
    EXPECT_TRUE(shell.backend.isGrabbed(kCtrlSpace));
}

// Each case gets a fresh Shell. togglePalette hides whenever the palette is visible.
// clipboardHistory hides only when the palette is visible in clipboard mode and otherwise shows
// clipboard mode. snippets shows even over a visible palette, and menuSearch hides when the
// palette is visible in menu mode.
TEST(Hotkeys, EachFixedShortcutDoesItsAction)
{
    struct Case {
        const char* name;
        bool visible;
        PaletteMode::Kind mode;
        const char* expected;
    };
    const Case cases[] = {
        {"togglePalette", false, PaletteMode::root, "show root ''"},
        {"togglePalette", true, PaletteMode::clipboard, "hide"},
        {"clipboardHistory", false, PaletteMode::root, "show clipboard ''"},
        {"clipboardHistory", true, PaletteMode::clipboard, "hide"},
        {"clipboardHistory", true, PaletteMode::root, "show clipboard ''"},
        {"snippets", true, PaletteMode::clipboard, "show snippets ''"},
        {"menuSearch", true, PaletteMode::menu, "hide"},
        {"privacyMode", false, PaletteMode::root, "privacy 1"},
        {"windowLeftHalf", false, PaletteMode::root, "window leftHalf"},
        {"windowNextDisplay", false, PaletteMode::root, "window nextDisplay"},
        {"cycleWindows", false, PaletteMode::root, ""}, // the windows feature is off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shell shell;
        shell.install();
        shell.visible = c.visible;
        shell.mode = c.mode;
        const QString name = QString::fromLatin1(c.name);
        // Names without a default get Ctrl+Alt+F9 so that they can be pressed.
        if (!shell.registrar.shortcut(name))
            shell.registrar.setShortcut(name, KeyCombination{KeyCombination::Ctrl | KeyCombination::Alt, QStringLiteral("F9")});
        shell.press(name);
        EXPECT_EQ(shell.calls.join(u'|'), QString::fromLatin1(c.expected));
    }
}

TEST(Hotkeys, SearchSelectionOpensTheRootWithTheFirst200CharactersOfTheSelection)
{
    Shell shell;
    shell.install();
    shell.registrar.setShortcut(QStringLiteral("searchSelection"), KeyCombination{KeyCombination::Ctrl, QStringLiteral("F2")});
    // 150 a's, 350 b's and a space: the query keeps the first 200 characters, which are 150 a's
    // and 50 b's. An empty selection then opens the root with an empty query.
    shell.selection = QString(150, u'a') + QString(350, u'b') + QStringLiteral(" ");
    shell.press(QStringLiteral("searchSelection"));
    shell.selection.clear();
    shell.press(QStringLiteral("searchSelection"));
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("show root '%1'").arg(QString(150, u'a') + QString(50, u'b')),
                                        QStringLiteral("show root ''")}));
}

TEST(Hotkeys, DictationIsHoldToTalk)
{
    Shell shell;
    bool listening = false;
    bool disabled = false;
    Hotkeys::Actions a = shell.actions();
    a.dictationDisabled = [&] { return disabled; };
    a.dictationListening = [&] { return listening; };
    a.startDictation = [&] { shell.calls << QStringLiteral("start"); listening = true; };
    a.stopDictationAndPaste = [&] { shell.calls << QStringLiteral("stop"); listening = false; };
    Hotkeys::install(shell.registrar, shell.preferences, a);
    const KeyCombination key{KeyCombination::Super, QStringLiteral("d")};
    shell.registrar.setShortcut(QStringLiteral("dictation"), key);
    // The first press starts listening, and the second press starts nothing because listening is
    // already true. After disabled is set, the press starts nothing but the release still records
    // a stop, which gives start, stop, stop.
    shell.backend.press(key);
    shell.backend.press(key); // a second key down while listening starts nothing
    shell.backend.releaseKey(key);
    disabled = true;
    shell.backend.press(key);
    shell.backend.releaseKey(key);
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("stop")}));
}

TEST(Hotkeys, ARecordedShortcutMovesTheGrabAndAnotherProgramsGrabIsReported)
{
    Shell shell;
    const KeyCombination newKey{KeyCombination::Super, QStringLiteral("space")};
    // The combination is marked as taken before install, so the grab for clipboardHistory's
    // default is refused and reported.
    shell.backend.markTaken(kCtrlAltV);
    shell.install();
    EXPECT_EQ(shell.registrar.takenNames(), std::vector<QString>{QStringLiteral("clipboardHistory")});
    EXPECT_EQ(shell.registrar.status(QStringLiteral("clipboardHistory")).reason,
              QStringLiteral("Another program uses this shortcut."));

    // Writing the preference directly, without the registrar, still releases the old grab and
    // takes the new one.
    shell.preferences.setString(QStringLiteral("shortcut.togglePalette"), newKey.toStorageText());
    EXPECT_FALSE(shell.backend.isGrabbed(kCtrlSpace));
    EXPECT_TRUE(shell.backend.isGrabbed(newKey));
    // Pressing the old combination does nothing; only the new one shows the palette.
    shell.backend.press(kCtrlSpace);
    shell.backend.press(newKey);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("show root ''")});

    // Moving the refused name to a free combination clears its refusal.
    shell.registrar.setShortcut(QStringLiteral("clipboardHistory"), KeyCombination{KeyCombination::Ctrl, QStringLiteral("F3")});
    EXPECT_TRUE(shell.registrar.takenNames().empty());
    // Once the grab succeeds, the status converts to true.
    EXPECT_TRUE(shell.registrar.status(QStringLiteral("clipboardHistory")));
}

// Only shortcut texts shared by two or more bindings are reported. Titles are sorted by code unit,
// so "B" comes before "a" and "c", and equal titles are both kept. Groups are sorted by shortcut
// text, so "Ctrl+Alt+←" comes before "Ctrl+Space".
TEST(HotkeyConflicts, GroupsBindingsByTheirShortcutText)
{
    using Pairs = std::vector<std::pair<QString, QString>>;
    using Conflicts = std::vector<HotkeyConflicts::Conflict>;
    struct Case {
        const char* what;
        Pairs bindings;
        Conflicts expected;
    };
    const QString a = QStringLiteral("Ctrl+Space");
    const QString b = QStringLiteral("Ctrl+Alt+←");
    const Case cases[] = {
        {"no clash", {{QStringLiteral("Toggle Pelko"), a}, {QStringLiteral("Left Half"), b}}, {}},
        {"two titles sorted", {{QStringLiteral("Toggle Pelko"), a}, {QStringLiteral("Snippets"), a}},
         {{a, {QStringLiteral("Snippets"), QStringLiteral("Toggle Pelko")}}}},
        {"three on one", {{QStringLiteral("c"), a}, {QStringLiteral("B"), a}, {QStringLiteral("a"), a}},
         {{a, {QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("c")}}}},
        {"equal titles kept", {{QStringLiteral("Notes"), b}, {QStringLiteral("Notes"), b}},
         {{b, {QStringLiteral("Notes"), QStringLiteral("Notes")}}}},
        {"sorted by shortcut",
         {{QStringLiteral("x"), a}, {QStringLiteral("y"), a}, {QStringLiteral("p"), b}, {QStringLiteral("q"), b}},
         {{b, {QStringLiteral("p"), QStringLiteral("q")}}, {a, {QStringLiteral("x"), QStringLiteral("y")}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotkeyConflicts::conflicts(c.bindings), c.expected) << c.what;
}

TEST(HotkeyConflicts, CurrentSkipsClearedShortcutsAndListsTheWindowTitles)
{
    Shell shell;
    shell.install();
    EXPECT_TRUE(HotkeyConflicts::current(shell.registrar, nullptr).empty());
    // The 24 bindings pair each title with its name; positions 8 and 23 pin the window shortcuts
    // into that list.
    const std::vector<HotkeyConflicts::Binding> named = HotkeyConflicts::named(nullptr);
    ASSERT_EQ(named.size(), 24u);
    EXPECT_EQ(named[8], (HotkeyConflicts::Binding{QStringLiteral("Left Half"), QStringLiteral("windowLeftHalf")}));
    EXPECT_EQ(named[23], (HotkeyConflicts::Binding{QStringLiteral("Move to Next Display"), QStringLiteral("windowNextDisplay")}));

    shell.registrar.setShortcut(QStringLiteral("snippets"), kCtrlSpace);
    shell.registrar.setShortcut(QStringLiteral("windowMaximize"), kCtrlAltV);
    const std::vector<HotkeyConflicts::Conflict> expected = {
        {QStringLiteral("Ctrl+Alt+V"), {QStringLiteral("Clipboard History"), QStringLiteral("Maximize")}},
        {QStringLiteral("Ctrl+Space"), {QStringLiteral("Snippets"), QStringLiteral("Toggle Pelko")}},
    };
    EXPECT_EQ(HotkeyConflicts::current(shell.registrar, nullptr), expected);
    // A second call with nothing changed gives the same result.
    EXPECT_EQ(HotkeyConflicts::current(shell.registrar, nullptr), expected);

    // A cleared shortcut takes no part, even though its default would clash.
    shell.registrar.setShortcut(QStringLiteral("togglePalette"), std::nullopt);
    shell.registrar.setShortcut(QStringLiteral("clipboardHistory"), std::nullopt);
    EXPECT_TRUE(HotkeyConflicts::current(shell.registrar, nullptr).empty());
}

} // namespace
} // namespace pelko
