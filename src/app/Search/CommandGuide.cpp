/*
 * Builds the help list from a static table of untranslated feature names, example queries and
 * details. entries translates that table on each call. rows moves featured examples to the front,
 * appends examples from installed script commands, keeps only the first entry per example, filters
 * by a case-insensitive substring, and makes rows whose action puts the example into the root
 * search field. introRow heads the unfiltered list, and its action opens the guide address.
 */
#include "app/Search/CommandGuide.h"

#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/util/ProductSite.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace pelko::CommandGuide {

namespace {

// A raw table record. name and detail are wrapped in Localization::translatable here and looked up
// with Localization::string when entries builds an Entry. example is kept exactly as written.
struct Declared {
    // Untranslated feature name. It becomes the first part of the row title.
    const char* name;
    // The query put into the field. It is also the key for featuring in featuredPosition and for
    // removing duplicates in rows, so it must match kFeatured exactly, including any trailing
    // space.
    const char* example;
    // Untranslated explanation, shown as the row subtitle and searched by the filter.
    const char* detail;
};

// Declaration order. Examples that end in a space let the mode keyword take effect once the
// example is in the field.
const Declared kDeclared[] = {
    {Localization::translatable("Everyday phrases"), "find something i copied",
     Localization::translatable("Find actions using phrases such as make text bigger or keep my computer awake. Return chooses the "
                  "result; typing never runs it.")},
    {Localization::translatable("Starting presets"), "choose a starting preset",
     Localization::translatable("Preview Everyday, Writing, Study or Developer in Settings → Features. Restore previous preferences "
                  "before switching presets.")},
    {Localization::translatable("Task Undo"), "task ",
     Localization::translatable("Undo completion or deletion from the task list. Last 20 changes in this session; later edits are "
                  "checked before restoring.")},
    {Localization::translatable("Project Workspace"), "project workspace",
     Localization::translatable("Choose a session command folder, editor and terminal. Project rows have Git actions and pinning "
                  "under Ctrl+K.")},
    {Localization::translatable("Shell Jobs"), "shell jobs",
     Localization::translatable("Stream command output, inspect exit status and cancel work. Closing this window cancels unfinished "
                  "jobs.")},
    {Localization::translatable("Command Diagnostics"), "command diagnostics",
     Localization::translatable("Inspect recent script outcomes and setup failures. Raw output is hidden until explicitly revealed.")},
    {Localization::translatable("Project file search"), "project files hidden: .gitignore",
     Localization::translatable("Search filenames in the selected project, explicitly including hidden files. No file contents are "
                  "read.")},
    {Localization::translatable("Audio & microphone"), "audio",
     Localization::translatable("Choose input/output devices and change supported volume or mute controls inline.")},
    {Localization::translatable("Network"), "network",
     Localization::translatable("Wi-Fi state, local addresses, VPN services and a speed-test action.")},
    {Localization::translatable("Bluetooth"), "bluetooth",
     Localization::translatable("Paired devices, supported connection actions and reported accessory battery levels. Filter with "
                  "bluetooth followed by a device name.")},
    {Localization::translatable("Displays"), "displays",
     Localization::translatable("Connected screens and available display modes. Previews revert after 15 seconds unless kept.")},
    {Localization::translatable("CPU temperature"), "cpu temperature",
     Localization::translatable("Average and hottest CPU sensor readings, plus thermal state.")},
    {Localization::translatable("System health"), "system health",
     Localization::translatable("CPU sample, memory pressure, thermal state and processes to inspect.")},
    {Localization::translatable("Files selection"), "selected files",
     Localization::translatable("Rename, move, tag, compress, share or download selected files.")},
    {Localization::translatable("Mounted drives"), "drives",
     Localization::translatable("Free space, open and per-drive eject actions. Add searchable folders in Settings → Search.")},
    {Localization::translatable("Window switcher"), "w ",
     Localization::translatable("Every open window by title or app. Return switches to it, Ctrl+↵ minimises, Ctrl+K closes. Needs "
                  "an X11 session.")},
    {Localization::translatable("Search operators"), "kind:pdf invoice",
     Localization::translatable("kind:pdf, kind:image or an extension; content: or in: for words inside files; -word to exclude.")},
    {Localization::translatable("Quick capture"), "note: call the bank",
     Localization::translatable("Appends a dated line to ~/.config/pelko/inbox.md. Ctrl+↵ opens the inbox.")},
    {Localization::translatable("Current app context"), "context",
     Localization::translatable("Selected text, menu actions and supported browser pages. Secure fields and password managers are "
                  "excluded.")},
    {Localization::translatable("Integration health"), "permissions",
     Localization::translatable("Check permissions and dependency setup. Unqueryable permissions are clearly marked.")},
    {Localization::translatable("Battery Status"), "battery status",
     Localization::translatable("See charge, charging state and available time estimates directly in search. Updates the moment "
                  "power changes.")},
    {Localization::translatable("System Status"), "system status",
     Localization::translatable("Live battery, disk space, memory and uptime cards appear as you type.")},
    {Localization::translatable("Sent to Pelko"), "received items",
     Localization::translatable("Select text or files in any app, then send, translate, rewrite, rename, compress or share them "
                  "through Pelko's Send call.")},
    {Localization::translatable("File activity"), "file activity",
     Localization::translatable("Progress and outcome of renames, moves, tags, archives and Trash, with Undo for this session.")},
    {Localization::translatable("Cloud drive transfers"), "cloud downloads",
     Localization::translatable("Live progress of cloud drive downloads started from Pelko or already in flight.")},
    {Localization::translatable("File search check"), "missing file",
     Localization::translatable("Why a file is not found: search folders, the file index, protected folders, or a check of one "
                  "specific file.")},
    {Localization::translatable("Now playing"), "now playing",
     Localization::translatable("Current track in your music player with play, pause and skip; media keys, volume and brightness "
                  "for anything else.")},
    {Localization::translatable("Browser tabs"), "tab ",
     Localization::translatable("Every open tab in Firefox, Chrome, Brave, Edge, Vivaldi, Chromium and Opera. Return switches to "
                  "it.")},
    {Localization::translatable("Recent files"), "recent ",
     Localization::translatable("Files you opened in the last 30 days, newest first, from your search folders.")},
    {Localization::translatable("Shell command"), "> uptime",
     Localization::translatable("Run a line in your login shell and read the output here. Ctrl+↵ runs it in the terminal instead.")},
    {Localization::translatable("Browse a path"), "~/Downloads/",
     Localization::translatable("Type a path to list a folder, or part of a name to complete it. Every row has the file actions.")},
    {Localization::translatable("Keyboard layout"), "layout",
     Localization::translatable("Switch input sources by name, or Next Keyboard Layout to cycle. Assign it a hotkey from Ctrl+K.")},
    {Localization::translatable("Set volume"), "volume 30",
     Localization::translatable("Sets the output volume to a percentage. Play / Pause, Next Track and Brightness are commands too.")},
    {Localization::translatable("Colour palette"), "palette #ff8800",
     Localization::translatable("Seven harmonies from one colour: analogous, complementary, triadic, tints and shades, pastel. "
                  "Return copies the hex list; Ctrl+K has CSS, SwiftUI and JSON.")},
    {Localization::translatable("QR code"), "qr " PELKO_SITE_ADDRESS, Localization::translatable("Draws a QR code for any text. Return copies the image.")},
    {Localization::translatable("About this computer"), "about this computer",
     Localization::translatable("Model, processor, memory, system version and serial number, with battery health on laptops.")},
    {Localization::translatable("Screenshots"), "screenshot",
     Localization::translatable("Screenshot to Clipboard, to File, or the whole screen. Space in the picker switches to a window.")},
    {Localization::translatable("JSON"), "{\"a\": [1, 2]}",
     Localization::translatable("Paste JSON into the field for a pretty and a minified copy. jwt and a token decodes its payload and "
                  "expiry.")},
    {Localization::translatable("Cron"), "cron 0 9 * * 1-5", Localization::translatable("Explains a five-field cron line in plain words.")},
    {Localization::translatable("HTTP status"), "http 404",
     Localization::translatable("Name and meaning of a status code. Also status 503 or 418 status.")},
    {Localization::translatable("Regex"), "regex (\\w+)@(\\w+) :: ana@pelko",
     Localization::translatable("Pattern before ::, text after. Rows show each match and its groups.")},
    {Localization::translatable("Ports"), "port 3000", Localization::translatable("What is listening on which port. Return stops it, gently first.")},
    {Localization::translatable("Docker"), "docker ",
     Localization::translatable("Containers with image and ports. Return stops a running one or starts a stopped one.")},
    {Localization::translatable("SSH"), "ssh",
     Localization::translatable("Hosts from ~/.ssh/config, each opening a terminal. Folders that are git repositories get Open on "
                  "GitHub under Ctrl+K.")},
    {Localization::translatable("Password"), "password 24",
     Localization::translatable("A random password of that length; a second row without symbols. Return copies it.")},
    {Localization::translatable("Settings"), "sys sound",
     Localization::translatable("Search any settings panel directly: Wi-Fi, sound, displays, power, privacy and more.")},
    {Localization::translatable("Internet Speed Test"), "speedtest",
     Localization::translatable("Test download, upload and latency inside the palette. Return starts the test.")},
    {Localization::translatable("Places"), "map coffee in Skopje",
     Localization::translatable("Return opens map search with a selectable preview and directions.")},
    {Localization::translatable("1Password"), "1p", Localization::translatable("Connect with 1Password CLI. Search titles and open items in 1Password.")},
    {Localization::translatable("Usage Statistics"), "stats", Localization::translatable("Local action totals, daily charts and most-used commands.")},
    {Localization::translatable("Create Note"), "newnote Meeting notes", Localization::translatable("Review a title and details, then save it to your notes.")},
    {Localization::translatable("Create Reminder"), "newreminder Buy milk",
     Localization::translatable("Choose a reminder list and optional due date before saving.")},
    {Localization::translatable("Create Event"), "newevent Team meeting",
     Localization::translatable("Choose a calendar, start time and duration before saving.")},
    {Localization::translatable("Translation"), "tr hello to french",
     Localization::translatable("Choose Auto or a source language. Language downloads may be needed.")},
    {Localization::translatable("Currency"), "cur 200 mkd to euro",
     Localization::translatable("Daily reference rates. Internet required. Return copies the amount.")},
    {Localization::translatable("Calculator"), "12.5 * 8 + 3",
     Localization::translatable("Type an expression; Return copies the answer. ans is the last answer.")},
    {Localization::translatable("Clipboard history"), "clipboard",
     Localization::translatable("Everything you copied, searchable, images included. Return pastes it into the app you came from.")},
    {Localization::translatable("Snippets"), "snippets",
     Localization::translatable("Text you paste often, with a keyword that expands anywhere. Return pastes.")},
    {Localization::translatable("Shorten a link"), "shorten " PELKO_SITE_ADDRESS "/wiki/clipboard",
     Localization::translatable("A short is.gd link, copied and ready to paste.")},
    {Localization::translatable("Random"), "random 1 100", Localization::translatable("A random number in a range, 2d6, flip a coin.")},
    {Localization::translatable("Unit conversion"), "5 km to miles",
     Localization::translatable("Length, weight, temperature, volume and data units.")},
    {Localization::translatable("Tasks"), "task buy milk tomorrow",
     Localization::translatable("Return adds a task; !work sets an area and !! flags it.")},
    {Localization::translatable("Assistant"), "ask Explain this briefly",
     Localization::translatable("Choose an available provider in Settings › Assistant & Translation.")},
    {Localization::translatable("Menu search"), "menu ",
     Localization::translatable("Search the app you came from. Needs the desktop's accessibility support.")},
    {Localization::translatable("Notes"), "notes ", Localization::translatable("Search your notes by title.")},
    {Localization::translatable("Message someone"), "message Ana",
     Localization::translatable("Return opens a conversation with them. Also call, email and facetime followed by a name.")},
    {Localization::translatable("Calendar"), "cal ", Localization::translatable("Calendar access required. Shows the next seven days.")},
    {Localization::translatable("Processes"), "top ", Localization::translatable("Inspect running apps and their processes.")},
    {Localization::translatable("Emoji"), ":rocket", Localization::translatable("Search emoji by name. Return pastes; actions offer more options.")},
};

// The order the featured entries lead the guide in, by example. Timers cannot be started yet, so
// the guide has no timer entry to feature.
const char* const kFeatured[] = {
    "12.5 * 8 + 3", "5 km to miles", "cur 200 mkd to euro", "clipboard",
    "task buy milk tomorrow", "ask Explain this briefly", "tr hello to french", ":rocket", "recent ",
    "tab ", "w ", "snippets", "password 24", "qr " PELKO_SITE_ADDRESS,
};

// Returns the example's index in kFeatured, so "12.5 * 8 + 3" gives 0 and "clipboard" gives 3. An
// unfeatured example such as "audio" gives the int maximum. Because every unfeatured entry ties at
// that maximum, stable_sort keeps them in declaration order after the 14 featured ones. Matching
// is exact: "recent" without its trailing space would not be featured.
int featuredPosition(const QString& example)
{
    // A linear scan of the featured list, run once for each comparison the sort makes.
    for (int i = 0; i < int(std::size(kFeatured)); ++i) {
        if (example == QLatin1String(kFeatured[i]))
            return i;
    }
    return std::numeric_limits<int>::max();
}

// The row id is "guide:" plus the example. rows drops repeated examples before calling here, so
// ids stay unique within one list.
ResultItem entryRow(const Entry& entry, const SearchEnvironment& env)
{
    SearchDesktop* desktop = env.desktop;
    const QString example = entry.example;
    return ResultItem{.id = QStringLiteral("guide:") + example,
                      .title = entry.name + QStringLiteral(" · ") + example,
                      .subtitle = entry.detail,
                      .icon = ItemIcon::symbol(QStringLiteral("questionmark.circle")),
                      .accessory = QStringLiteral("Try example"),
                      .action = ResultItem::Action::run([desktop, example] {
                          // With no desktop the row still shows, but running it does nothing.
                          // Otherwise it switches to root mode with the example as the query text,
                          // which never runs the example itself.
                          if (desktop)
                              desktop->enter(PaletteMode::root, example);
                      }),
                      .primaryLabel = Localization::string(QStringLiteral("Try example"))};
}

} // namespace

// Delegates to ProductSite, so this address and the one shown in the intro subtitle come from two
// separate ProductSite calls.
QString guideUrl()
{
    return ProductSite::gettingStarted();
}

// Built on each call: the palette language can change while the app runs.
std::vector<Entry> entries()
{
    // Reserves room for every declared entry. Script command examples are added later by rows, not
    // here.
    std::vector<Entry> out;
    out.reserve(std::size(kDeclared));
    for (const Declared& declared : kDeclared)
        out.push_back({Localization::string(QString::fromUtf8(declared.name)), QString::fromUtf8(declared.example),
                       Localization::string(QString::fromUtf8(declared.detail))});
    return out;
}

// The subtitle text and the guide address are both resolved when the row is built, in the current
// palette language.
ResultItem introRow(const SearchEnvironment& env)
{
    SearchDesktop* desktop = env.desktop;
    return ResultItem{
        .id = QStringLiteral("guide:intro"),
        .title = Localization::string(QStringLiteral("Pelko answers as you type")),
        .subtitle = Localization::string(QStringLiteral("Apps, files, sums, units, currencies, timers, tasks, clipboard and more. Type help and a word to "
                       "filter this list; the full guide is at %1."))
                        .arg(ProductSite::guideShown()),
        .icon = ItemIcon::symbol(QStringLiteral("sparkles")),
        .accessory = QStringLiteral("Guide"),
        .action = ResultItem::Action::run([desktop] {
            // Without a desktop the intro row does nothing when run.
            if (!desktop)
                return;
            // The palette is hidden first, then the desktop is asked to open the guide address.
            desktop->hidePalette();
            desktop->open(guideUrl());
        }),
        .primaryLabel = Localization::string(QStringLiteral("Open the guide"))};
}

// The filter is used as given, without trimming. A lone space is non-empty and matches every
// entry, because the joined text always contains spaces, but it drops the intro row.
std::vector<ResultItem> rows(const QString& filter, const SearchEnvironment& env)
{
    std::vector<Entry> all = entries();
    // stable_sort keeps the featured entries in kFeatured order and the others in declaration
    // order. A plain sort could reorder entries whose positions tie.
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        return featuredPosition(a.example) < featuredPosition(b.example);
    });
    // Script command examples are appended after sorting, so they always follow the built-in
    // entries and can never take a featured place, even if an example equals a featured one.
    if (env.sources.commands) {
        for (const ScriptCommand& command : env.sources.commands->commands()) {
            const CommandManifest& manifest = command.manifest;
            for (const QString& example : manifest.examples.value_or(QStringList())) {
                // A manifest without a subtitle gets the detail "Installed command". A manifest
                // with no examples adds nothing.
                all.push_back({manifest.name, example, manifest.subtitle.value_or(QStringLiteral("Installed command"))});
            }
        }
    }

    std::vector<ResultItem> out;
    // The introduction row heads the list only when there is no filter.
    if (filter.isEmpty())
        out.push_back(introRow(env));
    // Duplicates are removed before filtering, with the first entry per example kept. A script
    // command whose example is "clipboard" is therefore never listed, even when only its name
    // would match the filter.
    QSet<QString> seen;
    for (const Entry& entry : all) {
        if (seen.contains(entry.example))
            continue;
        seen.insert(entry.example);
        if (!filter.isEmpty()) {
            // Name, example and detail are joined with single spaces and searched as one string,
            // so a filter can span fields. For example, "calculator 12.5" matches the Calculator
            // entry because its name and example meet at a space.
            const QString joined = entry.name + QLatin1Char(' ') + entry.example + QLatin1Char(' ') + entry.detail;
            if (!joined.contains(filter, Qt::CaseInsensitive))
                continue;
        }
        out.push_back(entryRow(entry, env));
    }
    return out;
}

} // namespace pelko::CommandGuide
