/*
 * Tests the table of built-in palette commands that BuiltinCommands builds from preferences, a
 * shared BuiltinCommandsCache, a FakeClock and a set of service interfaces. Every service is a
 * fake that records its calls as strings in a list, so a test runs a row's action and compares the
 * exact sequence of effects. The Table fixture wires the fakes into Services, and it gathers the
 * slow inputs (SSH hosts, calendar, crash reports) only when asked. A rebuild means invalidating
 * the cache and calling all() again. The tests cover row invariants and order, cache lifetime,
 * filtering, state-dependent text, actions, and missing services or capabilities.
 */
#include "app/Model/BuiltinCommands.h"

#include "app/Model/Features.h"
#include "app/Model/Keywords.h"
#include "app/Model/SlowInputsCache.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/search/SearchSettings.h"
#include "core/util/FakeClock.h"
#include "platform/SymbolIcons.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <QSet>

#include <set>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;

struct RecordingPalette final : PaletteControl {
    void enter(const PaletteMode& mode, const QString& query, std::optional<ContactIntent> intent) override
    {
        // Each call is stored as a readable line. An empty query shows up as a doubled space:
        // entering contacts with no query and intent 0 records "enter contacts  intent 0".
        calls << "enter " + mode.name() + " " + query + (intent ? QString(" intent %1").arg(int(*intent)) : QString());
    }
    void show(const PaletteMode& mode, const QString& query) override { calls << "show " + mode.name() + " " + query; }
    void hide() override { calls << "hide"; }
    void setQuery(const QString& query) override { calls << "query " + query; }
    void setStatus(const QString& message) override { calls << "status " + message; }
    void report(const QString& message) override { calls << "report " + message; }
    void runAsk(const QString& prompt, const std::optional<AskPreset>& preset, bool fresh) override
    {
        // With no preset, a default AskPreset supplies the id. The summarize row with clipboard
        // text "ok" records "ask ok summarize fresh".
        calls << "ask " + prompt + " " + preset.value_or(AskPreset{}).id + (fresh ? " fresh" : "");
    }
    void setPrivacyMode(bool on) override { calls << (on ? "privacy on" : "privacy off"); }
    QStringList calls;
};

struct FakeSystem final : SystemServices {
    std::vector<Action> actions() override
    {
        // There are two actions: keep-awake has a subtitle and lock has none. Their symbols are
        // not SymbolIcons names, which the table invariants allow only for "sys." rows.
        return {{"keep-awake", "Keep Awake", QString("Stop sleeping"), "cup.and.saucer", {"coffee"}, [] {}},
                {"lock", "Lock Screen", std::nullopt, "lock", {"lock"}, [] {}}};
    }
    std::vector<Topic> topics() override { return {{"audio", "Sound", {"audio", "sound"}}, {"media", "Now Playing", {"now playing"}}}; }
    std::vector<Pane> panes() override { return {{"Sound", "settings://sound", "speaker.wave.2", {"volume"}}}; }
    void openPane(const Pane& pane) override { opened << pane.name; }
    // inputSources ignores its argument and returns the shared sources list. nextInputSource
    // returns its first entry, or nullopt when the list is empty.
    std::vector<InputSource> inputSources(int) override { return sources; }
    std::optional<InputSource> nextInputSource() override { return sources.empty() ? std::nullopt : std::optional(sources.front()); }
    bool selectInputSource(const QString& id) override
    {
        // Records the requested id, then answers with selectSucceeds, so a test can drive both the
        // success and the failure path.
        selected << id;
        return selectSucceeds;
    }
    std::vector<InputSource> sources;
    QStringList opened;
    QStringList selected;
    bool selectSucceeds = true;
};

struct FakeAssistant final : AssistantServices {
    // A nullopt status is the ready state. The "ask" subtitle is then built from privacyNote
    // ("Runs on this computer · ask"); a set status replaces it.
    std::optional<QString> statusMessage() override { return status; }
    QString privacyNote() override { return "on this computer"; }
    Provider provider() override { return Provider::local; }
    std::vector<AskPreset> presets() override { return {{"summarize", "Summarise Clipboard", "Short summary", "text.quote", "Summarise."}}; }
    void openWritingAction(const QString& action, const QString&) override { opened << action; }
    std::optional<QString> status;
    QStringList opened;
};

struct FakeClipboard final : ClipboardServices {
    std::vector<Transform> transforms() override { return {{"upper", "Uppercase", std::nullopt, "textformat"}}; }
    std::optional<QString> apply(const QString&, const QString& t) override
    {
        // "bad" is the only text that fails, returning nullopt. Any other text is uppercased, so
        // "ok" becomes "OK", which is then pasted.
        return t == "bad" ? std::nullopt : std::optional(t.toUpper());
    }
    std::optional<QString> clipboardText() override { return text; }
    void pasteText(const QString& t) override { pasted << t; }
    void copyText(const QString& t) override { copied << t; }
    std::optional<QString> text;
    QStringList pasted;
    QStringList copied;
};

struct FakeFeatures final : FeatureServices {
    // Every capability counts as present unless the test adds it to missing.
    bool has(Capability capability) override { return !missing.contains(capability); }
    std::vector<SettingsPage> settingsPages() override
    {
        return {{"general", "General", "Hotkey and start-up", "gearshape"}, {"search", "Search", "What search covers", "doc.text.magnifyingglass"}};
    }
    int openTaskCount() override { return tasks; }
    // Reads the "fileShelfVisible" preference on each call and treats an unset value as visible.
    // Rows that flip the preference are therefore seen here straight away.
    bool shelfVisible() override { return prefs->boolValue("fileShelfVisible").value_or(true); }
    int shelfItemCount() override { return shelfItems; }
    bool cameraPreviewOpen() override { return camera; }
    bool dictationListening() override { return listening; }
    bool accessibilityTrusted() override { return trusted; }
    bool updaterEnabled() override { return updater; }
    int appCount() override { return 7; }
    void showCapture(CaptureKind) override { calls << "capture"; }
    void showWindow(Window) override { calls << "window"; }
    void showWindow(Window, const ScriptCommand&) override { calls << "command window"; }
    void createCommand() override {}
    void rescanApps() override {}
    void runBrowserVerb(BrowserVerb) override {}
    void showOnboarding() override {}
    void pickColor() override {}
    void copyTextFromScreen() override {}
    void chooseRaycastExport() override {}
    void showAppGrid() override {}
    void applyShelfVisibility() override { calls << "apply shelf"; }
    void showShelf() override {}
    void toggleCameraPreview() override {}
    void startDictation() override { calls << "start dictation"; }
    void stopDictationAndPaste() override { calls << "stop dictation"; }
    std::optional<QString> applyWindowPosition(const QString&) override { return std::nullopt; }
    void reloadCommandsSnippetsAndQuicklinks() override {}
    void requestAccessibility() override {}
    // Records the "settingsTab" preference at the moment the window is asked to open. A test can
    // then check which page was written before opening.
    void openSettings() override { calls << "settings " + prefs->stringValue("settingsTab").value_or(""); }
    void openCalendar() override { calls << "calendar"; }
    void showWhatsNew() override {}
    void reportIssue() override {}
    QString diagnosticsText() override { return "diagnostics"; }
    void reportCrash(const QString& path) override { calls << "crash " + path; }
    void checkForUpdates() override {}
    void quit() override {}

    // Must be set before any method that reads preferences is called; the Table constructor does
    // this first.
    Preferences* prefs = nullptr;
    std::set<Capability> missing;
    int tasks = 0;
    int shelfItems = 0;
    bool camera = false;
    bool listening = false;
    bool trusted = true;
    bool updater = false;
    QStringList calls;
};

// A table over fakes, with the slow inputs gathered on the test's thread.
struct Table {
    Preferences prefs;
    BuiltinCommandsCache cache;
    FakeClock clock;
    RecordingPalette palette;
    FakeSystem system;
    FakeAssistant assistant;
    FakeClipboard clipboard;
    FakeFeatures features;
    SlowInputs slow;
    // The producer copies slow only when the cache refreshes. A change to t.slow therefore shows
    // up in rows only after rebuilt(true).
    SlowInputsCache slowCache{[this] { return slow; }};
    QStringList opened;
    QStringList inTerminal;                 // the commands opened in the terminal
    std::optional<QString> terminalFailure; // what the terminal start answers
    std::unique_ptr<BuiltinCommands> commands;

    // Every fake and callback is wired into Services before BuiltinCommands is constructed last,
    // so the table never sees a half-set fixture.
    Table()
    {
        features.prefs = &prefs;
        Paths paths = Paths::current();
        BuiltinCommands::Services services;
        services.palette = &palette;
        services.system = &system;
        services.assistant = &assistant;
        services.clipboard = &clipboard;
        services.features = &features;
        services.slowInputs = &slowCache;
        services.open = [this](const QString& target) { opened << target; };
        // The command list is joined with spaces only for recording, so ["ssh", "box"] becomes
        // "ssh box". The configured terminalFailure is returned, and nullopt means the terminal
        // started.
        services.runInTerminal = [this](const QStringList& command) {
            inTerminal << command.join(' ');
            return terminalFailure;
        };
        commands = std::make_unique<BuiltinCommands>(prefs, cache, clock, paths, services);
    }
    // Optionally refreshes the slow inputs at the clock's current monotonic time. It then
    // invalidates the cache so all() builds afresh instead of serving a table younger than one
    // second.
    const std::vector<BuiltinCommands::Builtin>& rebuilt(bool gatherSlow = false)
    {
        if (gatherSlow)
            slowCache.refreshNow(clock.monotonic());
        cache.invalidate();
        return commands->all();
    }
    const BuiltinCommands::Builtin& row(const QString& id)
    {
        const BuiltinCommands::Builtin* entry = commands->find(id);
        // A missing id is reported as a non-fatal failure. A static empty row is returned so the
        // rest of the test still runs.
        if (!entry) {
            ADD_FAILURE() << "no row " << id.toStdString();
            static const BuiltinCommands::Builtin none{};
            return none;
        }
        return *entry;
    }
    QStringList ids()
    {
        QStringList out;
        for (const auto& entry : commands->all())
            out << entry.id;
        return out;
    }
};

} // namespace

TEST(BuiltinCommands, TableInvariantsHoldForEveryRow)
{
    Table t;
    // Two layout sources are needed for the "layout.next" row. With one source that row is absent,
    // as StateDependentTexts checks.
    t.system.sources = {{"us", "English (US)", true, true}, {"de", "German", false, true}};
    t.slow.sshHosts = {{"box", QString("box.example.org"), QString("ana")}};
    const auto& list = t.rebuilt(true);
    ASSERT_GT(list.size(), 100u);

    QSet<QString> seen;
    for (const auto& entry : list) {
        EXPECT_FALSE(seen.contains(entry.id)) << "duplicate id " << entry.id.toStdString();
        seen.insert(entry.id);
        EXPECT_FALSE(entry.title.isEmpty()) << entry.id.toStdString();
        // Symbols from "sys." and "text." rows come from the services and are exempt from the
        // known-icon check.
        EXPECT_TRUE(SymbolIcons::isKnown(entry.symbol) || entry.id.startsWith("sys.") || entry.id.startsWith("text."))
            << "unmapped symbol " << entry.symbol.toStdString() << " of " << entry.id.toStdString();
        const ResultItem item = entry.item();
        // Both the result id and the usage key carry the "builtin:" prefix. HiddenItems takes the
        // same form, as in "builtin:shelf".
        EXPECT_EQ(item.id, "builtin:" + entry.id);
        EXPECT_EQ(item.usageKey, "builtin:" + entry.id);
        EXPECT_EQ(item.afterRun, ResultItem::AfterRun::nothing);
        // A row that enters a mode belongs to the same area as the mode, so switching an area
        // off never leaves a row that Return would refuse.
        if (const PaletteMode* mode = entry.action.mode()) {
            // Modes that belong to no feature area give nullopt and are not checked.
            const auto modeArea = Features::featureForMode(*mode);
            if (modeArea) {
                EXPECT_EQ(Features::featureForBuiltin(entry.id), modeArea) << entry.id.toStdString();
            }
        }
    }
    for (const QString& reserved : BuiltinCommands::reservedIds())
        EXPECT_FALSE(seen.contains(reserved)) << reserved.toStdString();
    // A second duplicate check: the set and the list have the same size only when no id repeats.
    EXPECT_EQ(seen.size(), qsizetype(list.size()));

    // Segment order: system actions, cards, panes, fixed rows, ..., settings pages, trailing rows.
    const QStringList ids = t.ids();
    const QStringList landmarks = {"sys.keep-awake", "connection.audio", "pane.Sound", "battery-status", "privacy",
                                   "ai.action.simplify", "ask", "ai.summarize", "ai.translate", "text.upper", "layout.next",
                                   "layout.us", "ssh.box", "window.leftHalf", "window.nextDisplay", "settings",
                                   "accessibility", "settings.general", "guide-web", "quit"};
    // Each landmark must come after the one before it. A missing landmark gives indexOf -1, which
    // cannot exceed the previous index, so it fails too.
    qsizetype last = -1;
    for (const QString& id : landmarks) {
        const qsizetype at = ids.indexOf(id);
        EXPECT_GT(at, last) << id.toStdString();
        last = at;
    }
    EXPECT_EQ(ids.last(), "quit");
    // system-status must sit directly after battery-status.
    EXPECT_EQ(ids.indexOf("battery-status") + 1, ids.indexOf("system-status"));
}

TEST(BuiltinCommands, CacheServesOneSecondPerEnvironmentUntilInvalidated)
{
    Table t;
    // The address of the returned table is kept to show that a cached read hands back the same
    // object.
    const auto* first = &t.commands->all();
    EXPECT_EQ(t.commands->buildCount(), 1);
    t.clock.advance(500ms);
    EXPECT_EQ(&t.commands->all(), first);
    EXPECT_EQ(t.commands->buildCount(), 1);
    // At 1000 ms in total a new build happens, so a table lives for less than one second.
    t.clock.advance(500ms);
    t.commands->all();
    EXPECT_EQ(t.commands->buildCount(), 2);

    // Writers of what the table shows clear it at once.
    SearchSettings(t.prefs, nullptr, &t.cache).setMaximumResults(20);
    t.commands->all();
    EXPECT_EQ(t.commands->buildCount(), 3);
    Keywords(t.prefs, &t.cache).set({"zz"}, *Keywords::entry("timers"));
    t.commands->all();
    EXPECT_EQ(t.commands->buildCount(), 4);

    // Another environment never reuses the table.
    t.cache.markBuilt(&t.palette, t.clock.monotonic());
    t.commands->all();
    EXPECT_EQ(t.commands->buildCount(), 5);
}

TEST(BuiltinCommands, HiddenItemsFeatureSwitchesPhrasesAndSynonyms)
{
    Table t;
    // Hiding works per row id: the shelf row disappears while shelf-visibility stays.
    HiddenItems(t.prefs, &t.cache).hide("builtin:shelf");
    t.rebuilt();
    EXPECT_FALSE(t.ids().contains("shelf"));
    EXPECT_TRUE(t.ids().contains("shelf-visibility"));

    // The disabled areas take effect on the next all() with no explicit rebuild, since Features
    // was given the cache.
    Features(t.prefs, nullptr, &t.cache).setDisabled({Feature::media, Feature::assistant});
    const QStringList ids = t.ids();
    EXPECT_FALSE(ids.contains("connection.media"));
    EXPECT_FALSE(ids.contains("ask"));
    EXPECT_FALSE(ids.contains("ai.summarize"));
    EXPECT_TRUE(ids.contains("ai.translate")); // translation is its own area
    EXPECT_TRUE(ids.contains("clipboard"));
    EXPECT_TRUE(ids.contains("window.leftHalf"));

    // English: the clipboard row gets exactly its phrases and no synonyms; panes get no phrases.
    const QStringList clipboard = t.row("clipboard").keywords;
    EXPECT_EQ(clipboard.mid(0, 3), (QStringList{"clip", "paste", "history"}));
    EXPECT_EQ(clipboard.size(), 3 + 7);
    // Pane keywords are the pane's own list ("volume"), followed by its name in lower case and
    // "settings " plus that name.
    EXPECT_EQ(t.row("pane.Sound").keywords, (QStringList{"volume", "sound", "settings sound"}));
    EXPECT_TRUE(t.row("snippets-file").keywords.isEmpty());
}

TEST(BuiltinCommands, StateDependentTexts)
{
    Table t;
    t.features.tasks = 3;
    t.features.shelfItems = 2;
    t.features.camera = true;
    t.prefs.setBool("privacyMode", true);
    t.prefs.setBool("fileShelfVisible", true);
    t.features.trusted = false;
    t.features.updater = true;
    t.system.sources = {{"us", "English (US)", true, true}};
    // There are three hosts: one with a hostname and user, a bare alias, and one starting with
    // '-'.
    t.slow.sshHosts = {{"box", QString("h.example"), QString("ana")}, {"bare", std::nullopt, std::nullopt}, {"-oProxy=x", std::nullopt, std::nullopt}};
    t.rebuilt(true);

    struct Case {
        const char* id;
        QString title;
        std::optional<QString> subtitle;
    };
    // SSH subtitles join the alias, user@host when both are known, and a fixed tail. The bare host
    // repeats its alias in place of a hostname.
    const Case cases[] = {
        {"tasks", "Tasks", QString("3 open · task")},
        {"shelf", "File Shelf (2)", QString("Park files here while you find where they go")},
        {"shelf-visibility", "Hide File Shelf", QString("Show or hide the shelf without removing files")},
        {"camera", "Close Camera Preview", QString("A floating window of the webcam, for checking framing")},
        {"privacy", "Turn Off Privacy Mode", QString("Hides personal content on screen · recording has separate settings")},
        {"accessibility", "Grant Accessibility Access", QString("Needed for window management and paste")},
        {"layout.us", "Switch to English (US)", QString("Current keyboard layout")},
        {"ssh.box", "SSH to box", QString("ssh box · ana@h.example · opens in the terminal")},
        {"ssh.bare", "SSH to bare", QString("ssh bare · bare · opens in the terminal")},
        {"join-meeting", "Join Next Meeting", QString("The next event's link, or your calendar when there is none · join")},
        {"dictate", "Dictate", QString("On-device speech to text. Hold the dictation hotkey, or run this to start and again to stop.")},
        {"quit", "Quit Pelko", std::nullopt},
        {"update", "Check for Updates", QString("Version " PELKO_VERSION)},
        {"crash", "Send Crash Report", QString("No crash reports on this computer")},
        {"ask", "Ask AI", QString("Runs on this computer · ask")},
    };
    for (const Case& c : cases) {
        const auto& row = t.row(c.id);
        EXPECT_EQ(row.title, c.title) << c.id;
        EXPECT_EQ(row.subtitle, c.subtitle) << c.id;
    }
    EXPECT_EQ(t.row("privacy").symbol, "eye.slash");
    // A host that ssh would read as an option never becomes a row; one source has no "next" row.
    EXPECT_FALSE(t.ids().contains("ssh.-oProxy=x"));
    EXPECT_FALSE(t.ids().contains("layout.next"));

    // The other state: nothing open, privacy off, no updater, assistant not ready.
    t.features.tasks = 0;
    t.features.shelfItems = 0;
    t.features.camera = false;
    t.features.trusted = true;
    t.features.updater = false;
    t.prefs.setBool("privacyMode", false);
    t.prefs.setBool("fileShelfVisible", false);
    t.assistant.status = "Choose an assistant in Settings.";
    t.rebuilt();
    EXPECT_EQ(t.row("tasks").subtitle, "A local to-do list, no account · task");
    EXPECT_EQ(t.row("shelf").title, "File Shelf");
    EXPECT_EQ(t.row("shelf-visibility").title, "Show File Shelf");
    EXPECT_EQ(t.row("camera").title, "Camera Preview");
    EXPECT_EQ(t.row("privacy").title, "Turn On Privacy Mode");
    EXPECT_EQ(t.row("accessibility").subtitle, "Already granted");
    EXPECT_EQ(t.row("ask").subtitle, "Choose an assistant in Settings.");
    const QStringList ids = t.ids();
    // With the updater off the update row is dropped rather than shown in another form.
    EXPECT_FALSE(ids.contains("update"));
    EXPECT_FALSE(ids.contains("ai.summarize"));
    EXPECT_FALSE(ids.contains("ai.translate"));
    // "ask" is listed exactly once in this state.
    EXPECT_EQ(ids.count("ask"), 1);
}

TEST(BuiltinCommands, MeetingRowFollowsTheCalendarAndPrivacy)
{
    Table t;
    const QDateTime now = t.clock.now();
    t.slow.calendarAccess = true;
    // There is an all-day event spanning now, a stand-up that has already ended, and a review
    // starting 65 minutes from now.
    t.slow.eventsToday = {
        {"All hands", now.addSecs(-3600), now.addSecs(36000), true, std::nullopt},
        {"Stand-up", now.addSecs(-7200), now.addSecs(-3600), false, QString("https://meet.example/a")},
        {"Design review", now.addSecs(65 * 60), now.addSecs(125 * 60), false, QString("https://meet.example/b")},
    };
    t.rebuilt(true);
    // Only the review is upcoming and not all-day. Its start of 65*60 seconds away is shown as "in
    // 1h 05m".
    EXPECT_EQ(t.row("join-meeting").title, "Join Design review");
    EXPECT_EQ(t.row("join-meeting").subtitle, "in 1h 05m · opens the meeting link");
    t.row("join-meeting").action();
    EXPECT_EQ(t.opened, QStringList{"https://meet.example/b"});

    t.prefs.setBool("privacyMode", true);
    // Privacy is a preference, so a rebuild without regathering is enough to hide the event title.
    t.rebuilt();
    EXPECT_EQ(t.row("join-meeting").title, "Join Next Meeting");

    // The slow inputs are copies, so removing the link needs rebuilt(true) to reach the row.
    t.slow.eventsToday.back().meetingUrl.reset();
    t.rebuilt(true);
    EXPECT_EQ(t.row("join-meeting").subtitle, "in 1h 05m · no link, opens your calendar");
    t.row("join-meeting").action();
    EXPECT_TRUE(t.features.calls.contains("calendar"));

    // Without calendar access the row falls back to the generic title.
    t.slow.calendarAccess = false;
    t.rebuilt(true);
    EXPECT_EQ(t.row("join-meeting").title, "Join Next Meeting");
}

TEST(BuiltinCommands, ActionsCallTheirServices)
{
    Table t;
    t.slow.sshHosts = {{"box", std::nullopt, std::nullopt}};
    t.rebuilt(true);

    t.row("guide").action();
    t.row("battery-status").action();
    t.row("message").action();
    t.row("places").action();
    // guide sets the query "help ", battery-status enters root with "battery status", message
    // enters contacts with an empty query and intent 0, and places uses show.
    EXPECT_EQ(t.palette.calls, (QStringList{"query help ", "enter root battery status", "enter contacts  intent 0", "show places "}));
    EXPECT_EQ(*t.row("translate").action.mode(), PaletteMode(PaletteMode::translate));

    // Privacy and the shelf read their state when they run.
    t.palette.calls.clear();
    t.row("privacy").action();
    t.prefs.setBool("privacyMode", true);
    t.row("privacy").action();
    // The first run sees privacy off and turns it on. After the preference is set, the second run
    // turns it off.
    EXPECT_EQ(t.palette.calls, (QStringList{"privacy on", "privacy off"}));
    t.prefs.setBool("fileShelfVisible", true);
    t.row("shelf-visibility").action();
    t.row("shelf-visibility").action();
    // Two toggles starting from visible leave the preference visible again.
    EXPECT_EQ(t.prefs.boolValue("fileShelfVisible"), true);

    // Settings pages write the page before opening the window.
    t.row("settings.search").action();
    t.row("readability").action();
    EXPECT_TRUE(t.features.calls.contains("settings search"));
    // readability opens the appearance page, so a row's id need not match the page it writes.
    EXPECT_TRUE(t.features.calls.contains("settings appearance"));

    // Clipboard rows report a missing or unsuitable text.
    t.palette.calls.clear();
    t.row("ai.translate").action();
    t.clipboard.text = "bad";
    t.row("text.upper").action();
    t.clipboard.text = "ok";
    t.row("text.upper").action();
    t.row("ai.translate").action();
    t.row("ai.summarize").action();
    // With no clipboard text, translate reports. "bad" makes apply fail. With "ok", the uppercase
    // row pastes, translate shows its mode with the text, and summarize shows ask before starting
    // a fresh ask with the summarize preset.
    EXPECT_EQ(t.palette.calls, (QStringList{"report The clipboard has no text to translate.",
                                            "report The clipboard text is not valid for Uppercase.", "show translate ok",
                                            "show ask ", "ask ok summarize fresh"}));
    EXPECT_EQ(t.clipboard.pasted, QStringList{"OK"});

    // Dictation toggles on the state at run time.
    t.features.listening = true;
    // Because listening is true at run time, the row stops dictation instead of starting it.
    t.row("dictate").action();
    EXPECT_TRUE(t.features.calls.contains("stop dictation"));

    // The crash row reports where it looked when there is nothing, and marks a report as offered.
    t.palette.calls.clear();
    t.row("crash").action();
    ASSERT_EQ(t.palette.calls.size(), 1);
    // With no crash report the row names the folder it searched, which lies under the home
    // directory.
    EXPECT_TRUE(t.palette.calls.first().startsWith("report No crash reports found in ~/")) << t.palette.calls.first().toStdString();
    t.slow.newestCrash = CrashReportInfo{"/s/pelko-1.crash", "pelko-1.crash", t.clock.now(), "1.0"};
    t.rebuilt(true);
    t.row("crash").action();
    // Running the row records the report's file name in "crashReportsSeen" and passes the full
    // path to reportCrash.
    EXPECT_EQ(t.prefs.stringListValue("crashReportsSeen"), QStringList{"pelko-1.crash"});
    EXPECT_TRUE(t.features.calls.contains("crash /s/pelko-1.crash"));
}

// SSH rows open ["ssh", host] in the terminal, never a shell line, after hiding the palette; a
// terminal that did not start says why on the status line.
TEST(BuiltinCommands, SshRowsOpenTheHostInTheTerminal)
{
    struct Case {
        const char* what;
        std::optional<QString> failure;
        QStringList calls;
    };
    // The terminal either starts (nullopt) or refuses with a reason. Hiding the palette comes
    // first in both cases.
    const Case cases[] = {
        {"started", std::nullopt, {"hide"}},
        {"refused", QString("No terminal emulator was found."), {"hide", "report No terminal emulator was found."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        t.terminalFailure = c.failure;
        t.slow.sshHosts = {{"box", std::nullopt, std::nullopt}};
        t.rebuilt(true);
        t.row("ssh.box").action();
        EXPECT_EQ(t.inTerminal, QStringList{"ssh box"});
        EXPECT_EQ(t.palette.calls, c.calls);
    }
}

TEST(BuiltinCommands, RowsOfAMissingServiceSayTheyAreUnavailable)
{
    Preferences prefs;
    BuiltinCommandsCache cache;
    FakeClock clock;
    RecordingPalette palette;
    BuiltinCommands::Services services;
    // Only the palette is provided; every other service pointer is left unset in Services.
    services.palette = &palette;
    BuiltinCommands commands(prefs, cache, clock, Paths::current(), services);
    const BuiltinCommands::Builtin* camera = commands.find("camera");
    ASSERT_NE(camera, nullptr);
    camera->action();
    EXPECT_EQ(palette.calls, QStringList{"report Camera Preview is not available on this system."});
    EXPECT_EQ(commands.find("ask")->subtitle, "Ask AI is not available on this system.");
    // Rows built from an absent service's data, such as system actions, are not listed at all.
    // Rows such as camera and ask stay and say they are unavailable.
    EXPECT_EQ(commands.find("sys.keep-awake"), nullptr);
    EXPECT_EQ(commands.find("shortcuts"), nullptr);
}

TEST(BuiltinCommands, RowsOfAMissingCapabilitySayTheyAreUnavailable)
{
    using C = FeatureServices::Capability;
    Table t;
    // Settings is among the missing capabilities, which is why the settings rows below report
    // instead of opening.
    t.features.missing = {C::cameraPreview, C::dictation, C::shortcuts, C::settings};
    t.rebuilt(true);
    t.row("camera").action();
    t.row("dictate").action();
    t.row("settings").action();
    EXPECT_EQ(t.palette.calls, (QStringList{"report Camera Preview is not available on this system.",
                                            "report Dictate is not available on this system.",
                                            "report Pelko Settings is not available on this system."}));
    // The dictate row only reports. It never reaches startDictation.
    EXPECT_FALSE(t.features.calls.contains("start dictation"));
    // A feature the system lacks entirely is not offered. The settings pages are listed even
    // where no window can open them (the command-line mode), and say so when run.
    EXPECT_EQ(t.commands->find("shortcuts"), nullptr);
    EXPECT_NE(t.commands->find("launchpad"), nullptr);
    t.palette.calls.clear();
    // Each page the feature service lists gets a row with id "settings." plus the page's rawValue.
    // Every one of them is checked, not just one.
    for (const FeatureServices::SettingsPage& page : t.features.settingsPages()) {
        const BuiltinCommands::Builtin* row = t.commands->find("settings." + page.rawValue);
        ASSERT_NE(row, nullptr) << page.rawValue.toStdString();
        row->action();
    }
    EXPECT_FALSE(t.palette.calls.isEmpty());
    for (const QString& call : t.palette.calls)
        EXPECT_EQ(call, "report Settings is not available on this system.");
}

} // namespace pelko
