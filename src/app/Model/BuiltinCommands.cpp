/*
 * Assembles the palette's table of built-in commands and keeps it between calls. all() returns the
 * stored list while the shared cache calls it fresh for this environment. Otherwise it refreshes
 * the slow inputs into m_slow, calls build(), appends everyday phrases and synonyms as keywords,
 * stores the result and marks the cache. build() runs the segment methods in a fixed order, each
 * appending rows from a service or a fixed table, then drops rows the user hid or whose feature is
 * disabled. Row actions capture this and reach the app through m_services only when they run, so
 * each tests its service or capability then and reports anything missing through the palette.
 */
#include "app/Model/BuiltinCommands.h"

#include "app/Model/Features.h"
#include "app/Model/SlowInputsCache.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/search/ItemKey.h"
#include "core/util/Clock.h"
#include "core/util/Countdown.h"
#include "core/util/ProductSite.h"
#include "platform/Terminals.h"

#include <QTimer>

namespace pelko {
namespace {

using L = QStringList;

} // namespace

// The id and the usage key are both the builtin item key of id, so usage counts and the hidden
// list in build() refer to the same key. Fields not named keep ResultItem's defaults.
ResultItem BuiltinCommands::Builtin::item() const
{
    return ResultItem{.id = ItemKey::builtin(id),
                      .title = title,
                      .subtitle = subtitle,
                      .icon = ItemIcon::symbol(symbol),
                      .usageKey = ItemKey::builtin(id),
                      .action = action};
}

BuiltinCommands::~BuiltinCommands() = default;

// When no environment is given, this object's own address becomes the cache key. m_timerContext
// parents the delayed calls below, so those calls are dropped once this object and its context are
// destroyed.
BuiltinCommands::BuiltinCommands(Preferences& prefs, BuiltinCommandsCache& cache, Clock& clock, Paths paths,
                                 Services services, const void* environment)
    : m_prefs(prefs), m_cache(cache), m_clock(clock), m_paths(std::move(paths)), m_services(std::move(services)),
      m_environment(environment ? environment : this), m_timerContext(std::make_unique<QObject>())
{
}

// Plain-language requests, misspellings included, keyed by builtin id. all() appends them to the
// keywords of the row with that id, and an id that no segment produces adds nothing.
const QHash<QString, QStringList>& BuiltinCommands::everydayPhrases()
{
    static const QHash<QString, QStringList> phrases = {
        {"clipboard", {"find something i copied", "what did i copy", "find copied text", "show clipboard", "paste history", "clipbord", "clipoard"}},
        {"readability", {"make text bigger", "make pelko easier to read", "larger text", "change font size"}},
        {"sys.keep-awake", {"stop my computer sleeping", "stop my computer from sleeping", "keep my computer awake", "keep computer awake"}},
        {"recent", {"find a recent file", "what did i open", "recent documents"}},
        {"timers", {"set a timer", "remind me to take a break", "start a timer", "timmer"}},
        {"tabs", {"find an open tab", "find a browser tab", "where is that website"}},
        {"connection.audio", {"change my speakers", "choose headphones", "where is sound playing"}},
        {"battery-status", {"how much battery is left", "is my computer charging"}},
        {"experience-presets", {"make pelko simpler", "choose what i use", "hide features i do not use"}},
        {"ai.translate", {"translate what i copied", "translate copied text"}},
        {"sys.screenshot-file", {"take a screenshot", "capture part of my screen"}},
        {"ocr", {"copy words from a picture", "copy text from an image"}},
    };
    return phrases;
}

const QStringList& BuiltinCommands::reservedIds()
{
    // Rows whose action has nothing to act on here: a browser reading list (the stand-in browser
    // has none), another launcher's data folder and the build folders of a platform IDE.
    static const QStringList ids = {"tabs.reading-list", "import-alfred", "xcode.deriveddata"};
    return ids;
}

// The returned reference is to m_list, which the next rebuild replaces. Callers must not keep it,
// or pointers into it such as find()'s result, across a later call that may rebuild.
const std::vector<BuiltinCommands::Builtin>& BuiltinCommands::all()
{
    // Freshness runs on the monotonic clock, so changes to the wall clock neither expire nor
    // extend the cache.
    const auto now = m_clock.monotonic();
    // On a fresh cache the previous list comes back as it is. The slow inputs are not refreshed,
    // and keywords are not appended a second time.
    if (m_cache.isFresh(m_environment, now))
        return m_list;
    // The slow inputs are refreshed only when stale, then copied into m_slow. The ssh hosts, the
    // next meeting and the crash row read that copy, not the service.
    if (m_services.slowInputs) {
        m_services.slowInputs->refreshIfStale(now);
        m_slow = m_services.slowInputs->snapshot();
    }
    // build() returns rows without phrases or synonyms. Each row's keywords therefore end up as
    // its own keywords, then its everyday phrases, then its synonyms.
    std::vector<Builtin> list = build();
    const auto& phrases = everydayPhrases();
    // Each row gathers two synonym lookups, one for its bare id and one with a "mode." prefix. For
    // example, the clipboard row also gets the synonyms of "mode.clipboard".
    for (Builtin& entry : list) {
        if (const auto found = phrases.constFind(entry.id); found != phrases.constEnd())
            entry.keywords += *found;
        if (m_services.synonyms) {
            entry.keywords += m_services.synonyms(entry.id);
            entry.keywords += m_services.synonyms(QStringLiteral("mode.") + entry.id);
        }
    }
    m_list = std::move(list);
    // The build is stamped with a new monotonic reading taken after it finished, not the reading
    // used for the freshness test above.
    m_cache.markBuilt(m_environment, m_clock.monotonic());
    return m_list;
}

// A linear search over all(), which may rebuild first. With two rows sharing an id, the earlier
// one in segment order is found.
const BuiltinCommands::Builtin* BuiltinCommands::find(const QString& id)
{
    for (const Builtin& entry : all()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

std::vector<BuiltinCommands::Builtin> BuiltinCommands::build()
{
    // Counts real rebuilds only. Calls that all() answers from the cache do not reach this line.
    ++m_builds;
    std::vector<Builtin> out;
    // Reserving only sets capacity, so the table may still grow past it.
    out.reserve(320);
    // Segment order is row order in the table, and nothing removes duplicate ids.
    systemActions(out);
    connectionCards(out);
    settingsPanes(out);
    fixedRows(out);
    extensionRows(out);
    writingActions(out);
    assistantRows(out);
    clipboardTransforms(out);
    keyboardLayouts(out);
    sshHosts(out);
    windowPositions(out);
    appRows(out);
    settingsPages(out);
    trailingRows(out);

    // Filtering runs after every segment, so a hidden or disabled row is dropped whichever segment
    // made it. The hidden set holds item keys, so each id is converted before the lookup.
    const QSet<QString> hidden = HiddenItems(m_prefs).all();
    const QSet<Feature> disabled = Features(m_prefs).disabled();
    std::erase_if(out, [&](const Builtin& entry) {
        if (hidden.contains(ItemKey::builtin(entry.id)))
            return true;
        const auto feature = Features::featureForBuiltin(entry.id);
        // A row with no mapped feature is never dropped by the disabled list. erase_if keeps the
        // remaining rows in order.
        return feature && disabled.contains(*feature);
    });
    return out;
}

// --- action helpers ---------------------------------------------------------------------------

void BuiltinCommands::hide() const
{
    if (m_services.palette)
        m_services.palette->hide();
}

void BuiltinCommands::report(const QString& message) const
{
    if (m_services.palette)
        m_services.palette->report(message);
}

// Every missing service or capability ends in this one localized sentence, for example "Settings
// is not available on this system.".
void BuiltinCommands::unavailable(const QString& title) const
{
    report(Localization::string("%1 is not available on this system.").arg(title));
}

// The page goes into settingsTab before the window opens, so the window can start on it. Without
// the settings capability nothing is written.
void BuiltinCommands::openPage(const QString& page, bool hideFirst) const
{
    if (!has(FeatureServices::Capability::settings)) {
        unavailable(Localization::string("Settings"));
        return;
    }
    m_prefs.setString(QStringLiteral("settingsTab"), page);
    if (hideFirst)
        hide();
    m_services.features->openSettings();
}

bool BuiltinCommands::has(FeatureServices::Capability capability) const
{
    // Returns false when there is no feature service at all. Code that passed has() may therefore
    // use m_services.features directly.
    return m_services.features && m_services.features->has(capability);
}

void BuiltinCommands::openTarget(const QString& target) const
{
    // Without the open hook, opening a target does nothing and reports nothing.
    if (m_services.open)
        m_services.open(target);
}

// The home prefix is replaced only on a whole folder boundary. With home /home/u, /home/u/notes
// becomes ~/notes and /home/u becomes ~, but /home/uv stays as it is.
QString BuiltinCommands::abbreviated(const QString& path) const
{
    // An empty home folder leaves every path unchanged.
    const QString home = homeFolder();
    if (!home.isEmpty() && (path == home || path.startsWith(home + QLatin1Char('/'))))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

// --- segments ---------------------------------------------------------------------------------

void BuiltinCommands::systemActions(std::vector<Builtin>& out)
{
    // Without the system service the segment adds no rows. Each action's id gains a "sys." prefix,
    // and its run function becomes the row's action.
    if (!m_services.system)
        return;
    for (const SystemServices::Action& action : m_services.system->actions())
        out.push_back({"sys." + action.id, action.title, action.subtitle, action.symbol, action.keywords, run(action.run)});
}

void BuiltinCommands::connectionCards(std::vector<Builtin>& out)
{
    if (!m_services.system)
        return;
    // A topic missing from this table gets the question-mark symbol. All topic rows share the one
    // subtitle below.
    static const QHash<QString, QString> symbols = {
        {"audio", "speaker.wave.2"},          {"network", "wifi"},
        {"bluetooth", "dot.radiowaves.right"}, {"displays", "display"},
        {"health", "waveform.path.ecg"},      {"finder", "folder"},
        {"volumes", "externaldrive"},         {"context", "cursorarrow.rays"},
        {"permissions", "checkmark.shield"},  {"received", "square.and.arrow.down"},
        {"activity", "clock.arrow.circlepath"}, {"transfers", "icloud.and.arrow.down"},
        {"fileSearch", "doc.text.magnifyingglass"}, {"media", "play.circle"},
    };
    const QString subtitle = Localization::string("Live information and controls in search");
    for (const SystemServices::Topic& topic : m_services.system->topics()) {
        // The first alias becomes the query typed into the root palette. A topic with no aliases
        // gives an empty query.
        const QString query = topic.aliases.value(0);
        out.push_back({"connection." + topic.rawValue, topic.title, subtitle, symbols.value(topic.rawValue, "questionmark.square"),
                       topic.aliases, run([this, query] {
                           if (m_services.palette)
                               m_services.palette->enter(PaletteMode::root, query);
                       })});
    }
}

void BuiltinCommands::settingsPanes(std::vector<Builtin>& out)
{
    if (!m_services.system)
        return;
    for (const SystemServices::Pane& pane : m_services.system->panes()) {
        QStringList keywords = pane.keywords;
        // Adds the lowercased name on its own and after "settings ", so a pane named Sound also
        // matches "sound" and "settings sound".
        keywords << pane.name.toLower() << "settings " + pane.name.toLower();
        out.push_back({"pane." + pane.name, Localization::string("%1 Settings").arg(pane.name),
                       Localization::string("Open %1 in Settings").arg(pane.name), pane.symbol, keywords, run([this, pane] {
                           hide();
                           if (m_services.system)
                               m_services.system->openPane(pane);
                       })});
    }
}

void BuiltinCommands::fixedRows(std::vector<Builtin>& out)
{
    // May be null. feature() and the titles that depend on state test it before use.
    FeatureServices* features = m_services.features;
    // enter makes the row switch the palette's mode itself. root and show instead run code through
    // the palette service, which does nothing when that service is missing.
    auto enter = [](PaletteMode mode) { return ResultItem::Action::enter(std::move(mode)); };
    auto root = [this](const QString& query) {
        return run([this, query] {
            if (m_services.palette)
                m_services.palette->enter(PaletteMode::root, query);
        });
    };
    // Unlike enter, show calls the palette service with an empty query, so the mode opens on a
    // blank search.
    auto show = [this](PaletteMode mode) {
        return run([this, mode] {
            if (m_services.palette)
                m_services.palette->show(mode, QString());
        });
    };
    // A row whose work belongs to a feature service: hides first when asked, and says the feature
    // is not available while the service or its capability is missing.
    using C = FeatureServices::Capability;
    auto feature = [this, features](C capability, const QString& title, bool hideFirst, std::function<void(FeatureServices&)> body) {
        return run([this, features, capability, title, hideFirst, body] {
            // The capability is tested when the row runs, not when it is built, so these rows are
            // always listed and explain themselves when chosen.
            if (!features || !features->has(capability)) {
                unavailable(title);
                return;
            }
            if (hideFirst)
                hide();
            body(*features);
        });
    };
    // Ids and symbols arrive as Latin-1 C strings. Titles and subtitles arrive already localized.
    auto add = [&out](const char* id, QString title, std::optional<QString> subtitle, const char* symbol, L keywords,
                      ResultItem::Action action) {
        out.push_back({QString::fromLatin1(id), std::move(title), std::move(subtitle), QString::fromLatin1(symbol), std::move(keywords),
                       std::move(action)});
    };

    // Battery and system status run a query in the root palette rather than opening a mode of
    // their own.
    add("battery-status", Localization::string("Battery Status"), Localization::string("Check charge, charging state and estimated time remaining"), "battery.100",
        {"battery", "charge", "charging", "power", "energy"}, root("battery status"));
    add("system-status", Localization::string("System Status"), Localization::string("Battery charge, power, disk space, memory and uptime"),
        "gauge.with.dots.needle.50percent",
        {"battery", "battery status", "battery percentage", "charge", "charging", "power status", "system info", "system status",
         "disk space", "storage", "memory", "ram", "uptime", "low power"},
        root("system status"));
    add("speedtest", Localization::string("Internet Speed Test"), Localization::string("Check download, upload and latency · speedtest"), "speedometer",
        {"speedtest", "speed test", "internet", "network", "bandwidth", "wifi"}, enter(PaletteMode::speedTest));
    add("places", Localization::string("Search Places"), Localization::string("Map previews, addresses and directions · map"), "map", {"maps", "location", "places", "loc"},
        show(PaletteMode::places));
    add("1password", Localization::string("Search 1Password"), Localization::string("Find items and open them in 1Password · 1p"), "lock.shield",
        {"1p", "passwords", "vault"}, show(PaletteMode::passwords));
    // The localized title is reused as the unavailable message, so the report names the row that
    // was run.
    const QString createNote = Localization::string("Create Note");
    add("create-note", createNote, Localization::string("Title and details · newnote"), "square.and.pencil", {"newnote", "new note", "capture"},
        feature(C::capture, createNote, false, [](FeatureServices& f) { f.showCapture(FeatureServices::CaptureKind::note); }));
    const QString createReminder = Localization::string("Create Reminder");
    add("create-reminder", createReminder, Localization::string("Choose a list and due date · newreminder"), "checklist", {"newreminder", "new reminder"},
        feature(C::capture, createReminder, false, [](FeatureServices& f) { f.showCapture(FeatureServices::CaptureKind::reminder); }));
    const QString createEvent = Localization::string("Create Calendar Event");
    add("create-event", createEvent, Localization::string("Choose a calendar, time and duration · newevent"), "calendar.badge.plus",
        {"newevent", "new event", "schedule"},
        feature(C::capture, createEvent, false, [](FeatureServices& f) { f.showCapture(FeatureServices::CaptureKind::event); }));
    // Opens the settings window on a named page. These two rows leave the palette shown, while the
    // usage rows below pass true and hide it first.
    add("experience-presets", Localization::string("Choose a Starting Preset"), Localization::string("Preview Everyday, Writing, Study or Developer · reversible"),
        "slider.horizontal.3", {"presets", "everyday", "writing", "study", "simplify pelko"},
        run([this] { openPage("features", false); }));
    add("readability", Localization::string("Text Size and Appearance"), Localization::string("Adjust Pelko’s text size, contrast and appearance"), "textformat.size",
        {"text size", "font size", "readability"}, run([this] { openPage("appearance", false); }));
    const QString workspace = Localization::string("Project Workspace");
    add("project-workspace", workspace, Localization::string("Choose the folder, editor and terminal for developer commands"), "folder",
        {"project workspace", "command folder", "project context", "developer preset"},
        feature(C::projectWorkspace, workspace, false, [](FeatureServices& f) { f.showWindow(FeatureServices::Window::projectWorkspace); }));
    const QString shellJobs = Localization::string("Shell Jobs");
    add("shell-jobs", shellJobs, Localization::string("Streaming output, exit status and cancellation"), "terminal",
        {"shell jobs", "running commands", "cancel command"},
        feature(C::shellJobs, shellJobs, false, [](FeatureServices& f) { f.showWindow(FeatureServices::Window::shellJobs); }));
    const QString diagnostics = Localization::string("Command Diagnostics");
    add("command-diagnostics", diagnostics, Localization::string("Inspect script outcomes and setup failures in this session"), "stethoscope",
        {"command diagnostics", "script debug", "script errors"},
        feature(C::commandDiagnostics, diagnostics, false, [](FeatureServices& f) { f.showWindow(FeatureServices::Window::commandDiagnostics); }));
    add("pelko-energy", Localization::string("Pelko Energy Usage"), Localization::string("Pelko CPU activity, idle wakeups and memory · Settings › Usage"), "leaf",
        {"pelko battery", "pelko energy", "battery usage", "battery impact", "power usage", "pelko stats", "cpu usage", "wakeups"},
        run([this] { openPage("usage", true); }));
    add("statistics", Localization::string("Usage Statistics"), Localization::string("Actions per day, most-used rows and learned queries, in Settings › Usage"),
        "chart.bar", {"stats", "statistics", "usage"}, run([this] { openPage("usage", true); }));
    // Title and subtitle come from the m_slow read at this build, so they follow the next meeting
    // only when the table is rebuilt.
    add("join-meeting", meetingTitle(), meetingSubtitle(), "video.fill",
        {"join", "join meeting", "join next meeting", "next meeting", "meeting", "call link"}, run([this] { joinMeeting(); }));
    add("history", Localization::string("Browser History"), Localization::string("Pages you visited in Chrome, Brave, Edge, Vivaldi and Firefox · hist"),
        "clock.arrow.circlepath", {"history", "browser history", "visited", "hist", "recently visited"},
        enter(PaletteMode::browserHistory));
    const QString newCommand = Localization::string("New Script Command");
    add("new-command", newCommand, Localization::string("A template with a manifest in the commands folder, opened in your editor"),
        "plus.rectangle.on.folder", {"new command", "create command", "add command", "script", "write a command"},
        feature(C::newCommand, newCommand, false, [](FeatureServices& f) { f.createCommand(); }));
    const QString rescan = Localization::string("Rescan Apps");
    add("rescan-apps", rescan, Localization::string("Pick up an app installed a moment ago"), "arrow.clockwise.square",
        {"rescan apps", "reindex", "refresh apps", "rescan", "index apps"}, feature(C::appIndex, rescan, false, [this](FeatureServices& f) {
            // A status appears at once. Two seconds later, through a timer tied to m_timerContext,
            // a second status gives the app count.
            f.rescanApps();
            if (m_services.palette)
                m_services.palette->setStatus(Localization::string("Rescanning…"));
            // The count is read when the pause ends, whatever the scan has reached by then.
            QTimer::singleShot(2000, m_timerContext.get(), [this, &f] {
                if (m_services.palette)
                    m_services.palette->setStatus(Localization::string("%1 apps indexed").arg(f.appCount()));
            });
        }));
    const QString closeTabs = Localization::string("Close Other Tabs");
    add("tabs.close-others", closeTabs, Localization::string("Every tab but the current one, in the front browser window"), "xmark.rectangle",
        {"close tabs", "close other tabs", "close all tabs", "tabs"},
        feature(C::browserVerbs, closeTabs, false, [](FeatureServices& f) { f.runBrowserVerb(FeatureServices::BrowserVerb::closeOtherTabs); }));
    const QString duplicate = Localization::string("Duplicate Tab");
    add("tabs.duplicate", duplicate, Localization::string("Open the current page again in a new tab"), "plus.rectangle.on.rectangle",
        {"duplicate tab", "clone tab", "tab"},
        feature(C::browserVerbs, duplicate, false, [](FeatureServices& f) { f.runBrowserVerb(FeatureServices::BrowserVerb::duplicateTab); }));
    const QString privateWindow = Localization::string("New Private Window");
    add("tabs.private", privateWindow, Localization::string("Incognito in Chrome and friends, Private in Firefox"), "eyeglasses",
        {"private window", "incognito", "private browsing", "new window"},
        feature(C::browserVerbs, privateWindow, false, [](FeatureServices& f) { f.runBrowserVerb(FeatureServices::BrowserVerb::newPrivateWindow); }));
    add("guide", Localization::string("Command Guide"), Localization::string("Examples and setup help · type help"), "questionmark.circle", {"help", "how", "guide"},
        run([this] {
            if (m_services.palette)
                m_services.palette->setQuery(QStringLiteral("help "));
        }));
    add("apps", Localization::string("Apps"), Localization::string("Browse apps by category or show all · apps"), "square.grid.2x2", {"applications"},
        enter(PaletteMode::apps));
    add("clipboard", Localization::string("Clipboard History"), Localization::string("Search everything you copied"), "doc.on.clipboard", {"clip", "paste", "history"},
        enter(PaletteMode::clipboard));
    add("snippets", Localization::string("Snippets"), Localization::string("Paste a saved block of text"), "text.quote", {"snip"}, enter(PaletteMode::snippets));
    add("emoji", Localization::string("Emoji"), Localization::string("Search by name, or type : and a name anywhere"), "face.smiling", {":"}, enter(PaletteMode::emoji));
    add("translate", Localization::string("Translate"), Localization::string("On-device, any language the translator on this system supports · tr"), "globe", {"tr"},
        enter(PaletteMode::translate));
    // The shortcuts library needs its command-line tool, which not every system has.
    if (has(C::shortcuts))
        add("shortcuts", Localization::string("Shortcuts"), Localization::string("Run anything in your Shortcuts library · sc"), "square.2.layers.3d", {"sc"},
            enter(PaletteMode::shortcuts));
    add("menu", Localization::string("Search Menu Items"), Localization::string("Run any menu command of the front app · menu"), "filemenu.and.selection", {"menu"},
        enter(PaletteMode::menu));
    const QString welcome = Localization::string("Welcome Screen");
    add("welcome", welcome, Localization::string("Permissions and what needs them"), "hand.wave", {"onboarding", "accessibility"},
        feature(C::onboarding, welcome, true, [](FeatureServices& f) { f.showOnboarding(); }));
    add("agenda", Localization::string("Agenda"), Localization::string("Calendar events for the next 7 days, with Join for meetings · cal"), "calendar",
        {"cal", "calendar", "events", "today"}, enter(PaletteMode::agenda));
    add("reminders", Localization::string("Reminders"), Localization::string("Complete or add reminders · rem"), "checklist", {"rem", "todo"}, enter(PaletteMode::reminders));
    add("contacts", Localization::string("Contacts"), Localization::string("Email, call, message · ct, or “message ruvi”"), "person.crop.circle", {"ct", "people"},
        enter(PaletteMode::contacts));
    auto contacts = [this](ContactIntent intent) {
        return run([this, intent] {
            if (m_services.palette)
                m_services.palette->enter(PaletteMode::contacts, QString(), intent);
        });
    };
    add("message", Localization::string("Message a Contact"), Localization::string("Open a conversation with someone · message ruvi"), "message",
        {"message", "msg", "text", "imessage"}, contacts(ContactIntent::message));
    add("call", Localization::string("Call a Contact"), Localization::string("Dial through your phone app · call ruvi"), "phone", {"call", "phone", "dial"},
        contacts(ContactIntent::call));
    const QString colour = Localization::string("Pick Color from Screen");
    add("colorpick", colour, Localization::string("A loupe, then hex, RGB and HSL"), "eyedropper", {"color", "eyedropper"},
        feature(C::colorPicker, colour, true, [](FeatureServices& f) { f.pickColor(); }));
    const QString ocr = Localization::string("Copy Text from Screen");
    add("ocr", ocr, Localization::string("Drag a region, the text lands on your clipboard"), "text.viewfinder", {"ocr", "screenshot", "text"},
        feature(C::screenText, ocr, false, [](FeatureServices& f) { f.copyTextFromScreen(); }));
    add("install", Localization::string("Install Command from URL"), Localization::string("Drop a script into your commands folder"), "square.and.arrow.down",
        {"download"}, enter(PaletteMode::installCommand));
    add("notes", Localization::string("Notes"), Localization::string("Search your notes by title · notes"), "note.text", {"nt", "note"}, enter(PaletteMode::notes));
    add("directory", Localization::string("Command Store"), Localization::string("Integrations and community scripts, one keystroke to switch on · store"), "storefront",
        {"store", "extensions", "integrations", "plugins", "directory", "command store"}, enter(PaletteMode::directory));
    add("layouts", Localization::string("Window Layouts"), Localization::string("Save and restore every window's position · layout"), "rectangle.3.group",
        {"layout", "arrange"}, enter(PaletteMode::layouts));
    {
        // The title is chosen from the listening state when the table is built, so it can lag
        // until the next rebuild.
        const bool listening = features && features->dictationListening();
        // The unavailable report always names the plain Dictate title, whichever title the row
        // shows.
        add("dictate", listening ? QStringLiteral("Stop Dictation and Paste") : QStringLiteral("Dictate"),
            QStringLiteral("On-device speech to text. Hold the dictation hotkey, or run this to start and again to stop."), "mic",
            {"voice", "speech"}, feature(C::dictation, QStringLiteral("Dictate"), false, [](FeatureServices& f) {
                // The listening flag is read again: it may have changed since the table was built.
                if (f.dictationListening())
                    f.stopDictationAndPaste();
                else
                    f.startDictation();
            }));
    }
    const QString raycast = Localization::string("Import Raycast Snippets…");
    add("import-raycast", raycast, Localization::string("From a Raycast snippet export (JSON)"), "square.and.arrow.down.on.square", {"migrate"},
        feature(C::snippetImport, raycast, false, [](FeatureServices& f) { f.chooseRaycastExport(); }));
    add("bookmarks", Localization::string("Browser Bookmarks"), Localization::string("Chrome, Brave, Edge, Vivaldi and Firefox · bm"), "bookmark",
        {"bm", "bookmark", "browser"}, enter(PaletteMode::bookmarks));
    // Unlike the rows wrapped in feature(), timers are left out of the table entirely without
    // their capability. The shortcuts row above is handled the same way.
    if (has(C::timers))
        add("timers", Localization::string("Timers and Alarms"), Localization::string("Start a timer or set an alarm that rings on top of everything · timer"), "timer",
            {"timer", "alarm", "countdown", "pomodoro"}, enter(PaletteMode::timers));
    {
        // A count above zero replaces the subtitle. For example, 3 open tasks give "3 open ·
        // task". Without the feature service the count is 0.
        const int open = features ? features->openTaskCount() : 0;
        add("tasks", Localization::string("Tasks"), open > 0 ? QStringLiteral("%1 open · task").arg(open) : Localization::string("A local to-do list, no account · task"),
            "checklist.checked", {"task", "todo", "t"}, enter(PaletteMode::tasks));
    }
    add("screentime", Localization::string("Screen Time"), Localization::string("Which apps had your day, and a break when you want one · usage"), "hourglass",
        {"usage", "screen time", "break"}, enter(PaletteMode::screenTime));
    add("windows", Localization::string("Switch Window"), Localization::string("Every open window by title or app · w"), "macwindow.on.rectangle",
        {"w", "windows", "switch window", "window switcher"}, enter(PaletteMode::windows));
    {
        // The inbox path is fixed under the config folder, and the subtitle shows it through
        // abbreviated().
        const QString inbox = m_paths.config + QStringLiteral("/inbox.md");
        add("inbox", Localization::string("Open Inbox"), Localization::string("Lines captured with note: · %1").arg(abbreviated(inbox)), "tray",
            {"inbox", "capture", "scratch"}, run([this, inbox] {
                hide();
                openTarget(inbox);
            }));
    }
    add("tabs", Localization::string("Browser Tabs"), Localization::string("Switch to any open tab in Firefox, Chrome and friends · tab"), "macwindow.on.rectangle",
        {"tab", "tabs", "browser tabs", "open tabs"}, enter(PaletteMode::tabs));
    add("recent", Localization::string("Recent Files"), Localization::string("What you opened lately, newest first · recent"), "clock.arrow.circlepath",
        {"recent", "recents", "recent files", "recently used", "history"}, enter(PaletteMode::recent));
    add("processes", Localization::string("Process Monitor"), Localization::string("What is using the CPU, and quit it from here · top"), "cpu",
        {"top", "activity", "cpu", "memory", "ram"}, enter(PaletteMode::processes));
    add("settings-panes", Localization::string("Settings"), Localization::string("Jump to any pane, including the permission ones · sys"), "gearshape",
        {"sys", "preferences", "system"}, enter(PaletteMode::settingsPanes));
    const QString allApps = Localization::string("All Apps");
    add("launchpad", allApps, Localization::string("A grid of every app, with pinning and filtering"), "square.grid.3x3", {"launchpad", "grid", "apps"},
        feature(C::appGrid, allApps, true, [](FeatureServices& f) { f.showAppGrid(); }));
    {
        // The title and symbol follow the shelf's visibility at build time.
        const bool visible = features && features->shelfVisible();
        const QString title = visible ? QStringLiteral("Hide File Shelf") : QStringLiteral("Show File Shelf");
        add("shelf-visibility", title, Localization::string("Show or hide the shelf without removing files"), visible ? "eye.slash" : "eye",
            {"shelf", "hide shelf", "show shelf"}, feature(C::shelf, title, true, [this](FeatureServices& f) {
                // Read at run time, not from the title: the shelf may have changed since the build.
                m_prefs.setBool(QStringLiteral("fileShelfVisible"), !f.shelfVisible());
                // The preference is written first, and applyShelfVisibility() then makes the shelf
                // follow it.
                f.applyShelfVisibility();
            }));
    }
    {
        // The count goes into the title, so 4 parked files give "File Shelf (4)". The unavailable
        // message keeps the plain name.
        const int items = features ? features->shelfItemCount() : 0;
        const QString title = items > 0 ? QStringLiteral("File Shelf (%1)").arg(items) : QStringLiteral("File Shelf");
        add("shelf", title, Localization::string("Park files here while you find where they go"), "tray.full", {"shelf", "drop", "files"},
            feature(C::shelf, QStringLiteral("File Shelf"), true, [](FeatureServices& f) { f.showShelf(); }));
    }
    {
        // The title follows whether the preview was open at build time. The action toggles
        // whatever state the preview is in when run.
        const bool open = features && features->cameraPreviewOpen();
        add("camera", open ? QStringLiteral("Close Camera Preview") : QStringLiteral("Camera Preview"),
            Localization::string("A floating window of the webcam, for checking framing"), "camera", {"webcam", "video", "mirror"},
            feature(C::cameraPreview, QStringLiteral("Camera Preview"), true, [](FeatureServices& f) { f.toggleCameraPreview(); }));
    }
    {
        // The title and symbol follow the preference at build time. A missing preference counts as
        // off.
        const bool on = m_prefs.boolValue(QStringLiteral("privacyMode")).value_or(false);
        add("privacy", on ? QStringLiteral("Turn Off Privacy Mode") : QStringLiteral("Turn On Privacy Mode"),
            Localization::string("Hides personal content on screen · recording has separate settings"), on ? "eye.slash" : "eye",
            {"privacy", "blur", "present", "record"}, run([this] {
                // Read again when run, and the palette is asked for the opposite state. Without
                // the palette nothing changes.
                const bool current = m_prefs.boolValue(QStringLiteral("privacyMode")).value_or(false);
                if (m_services.palette)
                    m_services.palette->setPrivacyMode(!current);
            }));
    }
}

void BuiltinCommands::extensionRows(std::vector<Builtin>& out)
{
    // Without the extension service the segment adds no rows.
    if (!m_services.extensions)
        return;
    for (const ExtensionServices::Extension& ext : m_services.extensions->installed()) {
        // An extension with a single section puts that section among the main row's keywords, so
        // the section is found through that row.
        QStringList keywords{ext.rawValue, ext.keyword, QStringLiteral("extension")};
        if (ext.onlySection)
            keywords << *ext.onlySection;
        const QString raw = ext.rawValue;
        // The main row opens the extension with an empty query and no section.
        out.push_back({"extension." + raw, ext.title, ext.detail, ext.symbol, keywords, run([this, raw] {
                           if (m_services.extensions)
                               m_services.extensions->open(raw, QString(), std::nullopt);
                       })});
        for (const QString& section : ext.sections) {
            // The only section already lives on the main row, so it gets no row of its own.
            if (ext.onlySection && section == *ext.onlySection)
                continue;
            // Direct sections run at once and keep the extension's detail as subtitle. The others
            // open a palette mode listing that section's commands.
            const bool direct = ext.directSections.contains(section);
            // Without a sectionTitle function the raw section name is shown, so extension X with
            // section s gets the title "X: s".
            const QString sectionTitle = ext.sectionTitle ? ext.sectionTitle(section) : section;
            out.push_back({"extension." + raw + "." + section, ext.title + QStringLiteral(": ") + sectionTitle,
                           direct ? ext.detail : Localization::string("Run in the palette"), ext.symbol, {raw, ext.keyword, section},
                           direct ? run([this, raw, section] {
                               if (m_services.extensions)
                                   m_services.extensions->runSection(raw, section);
                           })
                                  : ResultItem::Action::enter(PaletteMode::nativeCommandsFor(raw, section))});
        }
        for (const ExtensionServices::QuickCommand& quick : ext.quickCommands) {
            // Quick commands keep their own ids without a prefix and share one fixed set of media
            // keywords. The run function is copied so the action owns it.
            const auto runQuick = quick.run;
            out.push_back({quick.id, quick.title, quick.subtitle, quick.symbol, {raw, "play", "pause", "track", "music"},
                           run([this, runQuick] {
                               hide();
                               // The palette is hidden before the quick command runs. Only a
                               // failure text passed to the callback reaches the palette.
                               if (runQuick)
                                   runQuick([this](std::optional<QString> failure) {
                                       if (failure)
                                           report(*failure);
                                   });
                           })});
        }
    }
}

void BuiltinCommands::writingActions(std::vector<Builtin>& out)
{
    struct Row {
        const char* action;
        const char* title;
    };
    // The titles are marked source strings, translated on each build, so a change of language
    // shows on the next rebuild.
    static const Row rows[] = {
        {"simplify", Localization::translatable("Simplify This Text")},
        {"improve", Localization::translatable("Improve Writing")},
        {"grammar", Localization::translatable("Fix Grammar")},
        {"shorter", Localization::translatable("Make Text Shorter")},
        {"professional", Localization::translatable("Make Text Professional")},
        {"friendly", Localization::translatable("Make Text Friendlier")},
    };
    const QString subtitle = Localization::string("Preview selected or pasted text");
    for (const Row& row : rows) {
        const QString action = QString::fromLatin1(row.action);
        const QString title = Localization::string(QString::fromUtf8(row.title));
        out.push_back({"ai.action." + action, title, subtitle, "sparkles", {"ai", "writing"}, run([this, action, title] {
                           // These rows are listed even without the assistant, and running one
                           // then reports it unavailable.
                           if (!m_services.assistant) {
                               unavailable(title);
                               return;
                           }
                           m_services.assistant->openWritingAction(action, QString());
                       })});
    }
}

void BuiltinCommands::assistantRows(std::vector<Builtin>& out)
{
    AssistantServices* assistant = m_services.assistant;
    // Without the assistant the symbol is the setup provider's.
    const QString symbol = AssistantSettings::symbol(assistant ? assistant->provider() : AssistantSettings::Provider::setup);
    const QString title = Localization::string("Ask AI");
    // Either a status message or the absence of the assistant turns the whole segment into a
    // single Ask AI row that only reports that message. In that case neither the presets nor the
    // clipboard translation row is added.
    const std::optional<QString> status = assistant ? assistant->statusMessage()
                                                    : std::optional<QString>(Localization::string("%1 is not available on this system.").arg(title));
    if (status) {
        const QString message = *status;
        out.push_back({"ask", title, message, symbol, {"ai", "ask"}, run([this, message] { report(message); })});
        return;
    }
    // With no status, the row enters the ask mode without a preset, and its subtitle includes the
    // assistant's privacy note.
    out.push_back({"ask", title, Localization::string("Runs %1 · ask").arg(assistant->privacyNote()), symbol, {"ai", "ask"},
                   ResultItem::Action::enter(PaletteMode::askWith(std::nullopt))});
    for (const AskPreset& preset : assistant->presets()) {
        out.push_back({"ai." + preset.id, preset.title, preset.subtitle, preset.symbol, {"clipboard"}, run([this, preset] {
                           if (!m_services.palette)
                               return;
                           // The palette is shown in the preset's mode before the clipboard is
                           // read, so a missing text is reported inside that mode.
                           m_services.palette->show(PaletteMode::askWith(preset), QString());
                           const std::optional<QString> text = m_services.clipboard ? m_services.clipboard->clipboardText() : std::nullopt;
                           if (text)
                               m_services.palette->runAsk(*text, preset, true);
                           else
                               m_services.palette->setStatus(Localization::string("The clipboard has no text to work on."));
                       })});
    }
    // The clipboard text becomes the translate mode's query. An empty clipboard is reported, and
    // the palette is not shown.
    out.push_back({"ai.translate", Localization::string("Translate Clipboard"), Localization::string("Into your default language"), "globe", {"clipboard"}, run([this] {
                       const std::optional<QString> text = m_services.clipboard ? m_services.clipboard->clipboardText() : std::nullopt;
                       if (!text) {
                           report(Localization::string("The clipboard has no text to translate."));
                           return;
                       }
                       if (m_services.palette)
                           m_services.palette->show(PaletteMode::translate, *text);
                   })});
}

void BuiltinCommands::clipboardTransforms(std::vector<Builtin>& out)
{
    if (!m_services.clipboard)
        return;
    for (const ClipboardServices::Transform& transform : m_services.clipboard->transforms()) {
        out.push_back({"text." + transform.id, transform.title, transform.subtitle, transform.symbol, {"clipboard", "paste"},
                       run([this, transform] {
                           // The clipboard is read when the row runs, not when the table is built.
                           const std::optional<QString> text = m_services.clipboard->clipboardText();
                           if (!text) {
                               report(Localization::string("The clipboard has no text."));
                               return;
                           }
                           // apply() returns none when the text does not suit the transform, and
                           // the report names the transform.
                           if (const std::optional<QString> result = m_services.clipboard->apply(transform.id, *text))
                               m_services.clipboard->pasteText(*result);
                           else
                               report(Localization::string("The clipboard text is not valid for %1.").arg(transform.title));
                       })});
    }
}

void BuiltinCommands::keyboardLayouts(std::vector<Builtin>& out)
{
    if (!m_services.system)
        return;
    // At most five input sources are listed.
    const std::vector<SystemServices::InputSource> sources = m_services.system->inputSources(5);
    // The cycle row needs two or more sources. Its subtitle names the first selected one, or keeps
    // the generic text when none is selected.
    if (sources.size() > 1) {
        QString subtitle = QStringLiteral("Cycle through the enabled input sources");
        for (const auto& source : sources) {
            if (source.isSelected) {
                subtitle = QStringLiteral("Now ") + source.name;
                break;
            }
        }
        out.push_back({"layout.next", Localization::string("Next Keyboard Layout"), subtitle, "keyboard.badge.ellipsis",
                       {"layout", "input source", "keyboard", "language"}, run([this] {
                           hide();
                           if (!m_services.system)
                               return;
                           // When there is no next source, nothing happens. A failed switch is
                           // reported.
                           if (const auto next = m_services.system->nextInputSource()) {
                               if (!m_services.system->selectInputSource(next->id))
                                   report(Localization::string("The input source could not be selected."));
                           }
                       })});
    }
    for (const auto& source : sources) {
        // The current source wins first; the others are told apart as layout or input method.
        const QString subtitle = source.isSelected ? QStringLiteral("Current keyboard layout")
                                 : source.isLayout ? QStringLiteral("Keyboard layout")
                                                   : QStringLiteral("Input method");
        // Each source gets its own row. The action hides the palette, then reports a failed switch
        // with a pointer to the keyboard settings.
        out.push_back({"layout." + source.id, Localization::string("Switch to %1").arg(source.name), subtitle, "keyboard",
                       {"layout", "input source", source.name.toLower()}, run([this, source] {
                           hide();
                           if (m_services.system && !m_services.system->selectInputSource(source.id))
                               report(Localization::string("%1 could not be selected. Check Keyboard settings › Input Sources.").arg(source.name));
                       })});
    }
}

void BuiltinCommands::sshHosts(std::vector<Builtin>& out)
{
    for (const SshHost& host : m_slow.sshHosts) {
        // Hosts come from m_slow, so a newly added host appears after a rebuild. A name that
        // yields no command gets no row.
        const std::optional<QStringList> command = Terminals::sshCommand(host.name);
        if (!command)
            continue; // a name ssh would read as an option never becomes a row
        const QString target = (host.user ? *host.user + QLatin1Char('@') : QString()) + host.hostname.value_or(host.name);
        // The command built here is captured, so the row runs the same argument list each time.
        out.push_back({"ssh." + host.name, Localization::string("SSH to %1").arg(host.name),
                       QStringLiteral("ssh ") + host.name + QStringLiteral(" · ") + target + QStringLiteral(" · opens in the terminal"),
                       "terminal", {"ssh", host.name.toLower()}, run([this, command = *command] {
                           // Without a terminal runner the palette stays open and Terminal is
                           // reported unavailable. Otherwise the palette hides first and any
                           // returned failure text is reported.
                           if (!m_services.runInTerminal)
                               return unavailable(Localization::string("Terminal"));
                           hide();
                           if (const std::optional<QString> failure = m_services.runInTerminal(command))
                               report(*failure);
                       })});
    }
}

void BuiltinCommands::windowPositions(std::vector<Builtin>& out)
{
    struct Row {
        const char* raw;
        const char* title;
        const char* symbol;
    };
    // Each raw position is passed as it stands to applyWindowPosition() when the row runs.
    static const Row rows[] = {
        {"leftHalf", "Left Half", "rectangle.lefthalf.inset.filled"},
        {"rightHalf", "Right Half", "rectangle.righthalf.inset.filled"},
        {"topHalf", "Top Half", "rectangle.tophalf.inset.filled"},
        {"bottomHalf", "Bottom Half", "rectangle.bottomhalf.inset.filled"},
        {"topLeft", "Top Left Quarter", "rectangle.inset.topleft.filled"},
        {"topRight", "Top Right Quarter", "rectangle.inset.topright.filled"},
        {"bottomLeft", "Bottom Left Quarter", "rectangle.inset.bottomleft.filled"},
        {"bottomRight", "Bottom Right Quarter", "rectangle.inset.bottomright.filled"},
        {"leftThird", "Left Third", "rectangle.leadingthird.inset.filled"},
        {"centerThird", "Center Third", "rectangle.split.3x1"},
        {"rightThird", "Right Third", "rectangle.trailingthird.inset.filled"},
        {"leftTwoThirds", "Left Two Thirds", "rectangle.lefthalf.filled"},
        {"rightTwoThirds", "Right Two Thirds", "rectangle.righthalf.filled"},
        {"maximize", "Maximize", "rectangle.inset.filled"},
        {"center", "Center", "rectangle.center.inset.filled"},
        {"nextDisplay", "Move to Next Display", "rectangle.on.rectangle"},
    };
    const QString subtitle = Localization::string("Window");
    for (const Row& row : rows) {
        const QString position = QString::fromLatin1(row.raw);
        const QString title = QString::fromLatin1(row.title);
        out.push_back({"window." + position, title, subtitle, QString::fromLatin1(row.symbol), {"window", "win"},
                       run([this, position, title] {
                           // The capability is tested at run time, so these rows are listed even
                           // where window positions cannot be applied.
                           if (!has(FeatureServices::Capability::windowPositions)) {
                               unavailable(title);
                               return;
                           }
                           hide();
                           // The palette must be gone before the front window is measured and moved.
                           QTimer::singleShot(50, m_timerContext.get(), [this, position] {
                               // has() was passed before the 50 ms delay. If this object is
                               // destroyed meanwhile, m_timerContext goes with it and the call is
                               // dropped.
                               if (const std::optional<QString> failure = m_services.features->applyWindowPosition(position))
                                   report(*failure);
                           });
                       })});
    }
}

void BuiltinCommands::appRows(std::vector<Builtin>& out)
{
    FeatureServices* features = m_services.features;
    const QString settings = Localization::string("Pelko Settings");
    // The Settings row opens the window on whatever page settingsTab already holds, since it
    // writes no page.
    out.push_back({"settings", settings, Localization::string("Hotkeys, launch at login, commands"), "gearshape", {"preferences", "prefs"}, run([this, settings] {
                       if (!has(FeatureServices::Capability::settings))
                           return unavailable(settings);
                       hide();
                       m_services.features->openSettings();
                   })});
    // Each path row shows its path as subtitle, except Quicklinks, which adds a description. When
    // run, it hides the palette and opens the path.
    auto openRow = [this](const QString& path) {
        return run([this, path] {
            hide();
            openTarget(path);
        });
    };
    out.push_back({"commands-folder", Localization::string("Open Commands Folder"), m_paths.commands, "folder", {"scripts"}, openRow(m_paths.commands)});
    out.push_back({"snippets-file", Localization::string("Edit Snippets File"), m_paths.snippets, "square.and.pencil", {}, openRow(m_paths.snippets)});
    out.push_back({"quicklinks-file", Localization::string("Edit Quicklinks"), Localization::string("Keyword web searches · %1").arg(m_paths.quicklinks),
                   "link.badge.plus", {"search"}, openRow(m_paths.quicklinks)});
    const QString reload = Localization::string("Reload Commands");
    out.push_back({"reload", reload, Localization::string("Re-read the commands folder, snippets and quicklinks"), "arrow.clockwise", {"refresh"},
                   run([this, reload] {
                       if (!has(FeatureServices::Capability::reload))
                           return unavailable(reload);
                       // The reload runs before the palette hides.
                       m_services.features->reloadCommandsSnippetsAndQuicklinks();
                       hide();
                   })});
    // The subtitle shows the trust state at build time only. When run, the row requests access
    // whatever the subtitle says.
    const bool trusted = features && features->accessibilityTrusted();
    const QString access = Localization::string("Grant Accessibility Access");
    out.push_back({"accessibility", access,
                   trusted ? QStringLiteral("Already granted") : QStringLiteral("Needed for window management and paste"), "hand.raised",
                   {"permissions"}, run([this, access] {
                       if (!has(FeatureServices::Capability::accessibility))
                           return unavailable(access);
                       hide();
                       m_services.features->requestAccessibility();
                   })});
}

void BuiltinCommands::settingsPages(std::vector<Builtin>& out)
{
    // Listed wherever the pages exist; without a window to open (the command-line mode) the
    // row says Settings is not available.
    if (!m_services.features)
        return;
    // Each page row opens its page with the palette hidden, and its id is "settings." plus the
    // page's raw value.
    for (const FeatureServices::SettingsPage& page : m_services.features->settingsPages()) {
        const QString raw = page.rawValue;
        out.push_back({"settings." + raw, Localization::string("Settings › %1").arg(page.title), page.summary, page.symbol,
                       {"settings", "preferences", page.title.toLower()}, run([this, raw] { openPage(raw, true); })});
    }
}

void BuiltinCommands::trailingRows(std::vector<Builtin>& out)
{
    FeatureServices* features = m_services.features;
    // The guide URL is read once per build and captured by the row.
    const QString guideUrl = ProductSite::gettingStarted();
    out.push_back({"guide-web", Localization::string("User Guide"),
                   Localization::string("%1 · every feature with an example").arg(ProductSite::guideShown()), "book",
                   {"help", "docs", "manual", "wiki", "tutorial"}, run([this, guideUrl] {
                       hide();
                       openTarget(guideUrl);
                   })});
    const QString whatsNew = Localization::string("What's New in Pelko");
    // The version in the subtitle is the PELKO_VERSION macro fixed at compile time.
    out.push_back({"whats-new", whatsNew, Localization::string("Changes in %1, with Try buttons").arg(QStringLiteral(PELKO_VERSION)),
                   "sparkles.rectangle.stack", {"what's new", "whats new", "changelog", "release notes"}, run([this, whatsNew] {
                       if (!has(FeatureServices::Capability::whatsNew))
                           return unavailable(whatsNew);
                       m_services.features->showWhatsNew();
                   })});
    const QString issue = Localization::string("Report an Issue");
    out.push_back({"report", issue, Localization::string("A report form with the version and system details filled in"), "ladybug",
                   {"feedback", "bug", "support", "contact", "problem", "report a problem"}, run([this, issue] {
                       if (!has(FeatureServices::Capability::issueReport))
                           return unavailable(issue);
                       hide();
                       m_services.features->reportIssue();
                   })});
    const QString copyDiagnostics = Localization::string("Copy Diagnostics");
    out.push_back({"diagnostics", copyDiagnostics, Localization::string("Version, system details, permissions and the last log lines, for a bug report"),
                   "stethoscope", {"logs", "debug", "support"}, run([this, copyDiagnostics] {
                       // Needs both the diagnostics capability and the copyAndHide hook. If either
                       // is missing, the unavailable message is shown.
                       if (!has(FeatureServices::Capability::diagnostics) || !m_services.copyAndHide)
                           return unavailable(copyDiagnostics);
                       m_services.copyAndHide(m_services.features->diagnosticsText());
                   })});
    {
        // With a crash on record, the subtitle gives its date and time in the clock's zone and
        // short locale format, then its version.
        QString subtitle = QStringLiteral("No crash reports on this computer");
        if (m_slow.newestCrash) {
            const QLocale locale = m_clock.locale();
            const QDateTime local = m_slow.newestCrash->date.toTimeZone(m_clock.timeZone());
            subtitle = QStringLiteral("Last crash ") + locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                       + locale.toString(local.time(), QLocale::ShortFormat) + QStringLiteral(" · version ") + m_slow.newestCrash->version;
        }
        // The newest crash is captured as it was at build time, so a later crash is offered only
        // after a rebuild.
        const std::optional<CrashReportInfo> newest = m_slow.newestCrash;
        out.push_back({"crash", Localization::string("Send Crash Report"), subtitle, "exclamationmark.triangle", {"crash", "report", "bug"},
                       run([this, newest] {
                           if (!newest) {
                               // Reports the folder searched, shown through abbreviated().
                               report(Localization::string("No crash reports found in %1.").arg(abbreviated(m_paths.crashReports)));
                               return;
                           }
                           QStringList seen = m_prefs.stringListValue(QStringLiteral("crashReportsSeen")).value_or(QStringList());
                           // The file name is appended only when it is new, and the preference is
                           // written only then.
                           if (!seen.contains(newest->fileName)) {
                               seen.append(newest->fileName);
                               m_prefs.setStringList(QStringLiteral("crashReportsSeen"), seen);
                           }
                           // The name is recorded as seen before the capability is tested.
                           if (has(FeatureServices::Capability::crashReport))
                               m_services.features->reportCrash(newest->path);
                       })});
    }
    const QString tour = Localization::string("Welcome Tour");
    out.push_back({"welcome-tour", tour, Localization::string("Choose a habit, set your shortcut and try one action"), "figure.walk",
                   {"tour", "onboarding", "getting started"}, run([this, tour] {
                       if (!has(FeatureServices::Capability::onboarding))
                           return unavailable(tour);
                       hide();
                       m_services.features->showOnboarding();
                   })});
    // Quit has no subtitle and does nothing without the quit capability.
    out.push_back({"quit", Localization::string("Quit Pelko"), std::nullopt, "power", {"exit"}, run([this] {
                       if (has(FeatureServices::Capability::quit))
                           m_services.features->quit();
                   })});
    // The row exists only while the updater is enabled at build time. The action hides the palette
    // and checks again before asking for updates.
    if (features && features->updaterEnabled()) {
        out.push_back({"update", Localization::string("Check for Updates"), Localization::string("Version %1").arg(QStringLiteral(PELKO_VERSION)),
                       "arrow.down.circle", {"upgrade"}, run([this] {
                           hide();
                           if (m_services.features && m_services.features->updaterEnabled())
                               m_services.features->checkForUpdates();
                       })});
    }
}

// --- next meeting -----------------------------------------------------------------------------

std::optional<UpcomingEvent> BuiltinCommands::nextMeeting() const
{
    // Without calendar access no event counts as the next meeting.
    if (!m_slow.calendarAccess)
        return std::nullopt;
    const QDateTime now = m_clock.now();
    // The first event in list order that is not all-day and has not ended wins. One already
    // running counts, so a 10:00 to 11:00 event still wins at 10:30.
    for (const UpcomingEvent& event : m_slow.eventsToday) {
        if (!event.allDay && event.end > now)
            return event;
    }
    return std::nullopt;
}

QString BuiltinCommands::meetingTitle() const
{
    const std::optional<UpcomingEvent> next = nextMeeting();
    if (!next)
        return QStringLiteral("Join Next Meeting");
    // While privacy mode is on the row shows the same generic text the dashboard uses.
    const bool privacy = m_prefs.boolValue(QStringLiteral("privacyMode")).value_or(false);
    // Privacy mode or an empty event title gives the generic "Next Meeting".
    const QString title = privacy || next->title.isEmpty() ? Localization::string("Next Meeting") : next->title;
    return Localization::string("Join %1").arg(title);
}

QString BuiltinCommands::meetingSubtitle() const
{
    const std::optional<UpcomingEvent> next = nextMeeting();
    if (!next)
        return QStringLiteral("The next event's link, or your calendar when there is none · join");
    // countdown() words the start relative to now, and the rest of the subtitle says which target
    // the row will open.
    const QString when = countdown(next->start, m_clock.now());
    return next->meetingUrl ? Localization::string("%1 · opens the meeting link").arg(when)
                            : Localization::string("%1 · no link, opens your calendar").arg(when);
}

void BuiltinCommands::joinMeeting() const
{
    const std::optional<UpcomingEvent> next = nextMeeting();
    // A meeting link opens directly. Without one, the calendar opens when that capability exists,
    // and is reported unavailable otherwise.
    if (next && next->meetingUrl) {
        hide();
        openTarget(*next->meetingUrl);
        return;
    }
    if (!has(FeatureServices::Capability::calendar)) {
        unavailable(Localization::string("Calendar"));
        return;
    }
    hide();
    m_services.features->openCalendar();
}

} // namespace pelko
