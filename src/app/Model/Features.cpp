/*
 * Sorts palette content into feature areas the user can switch off, and stores both the
 * switched-off areas and the hidden item keys in Preferences. A key is judged in one of three
 * ways: a "builtin:" id goes through featureForBuiltin, a "cmd:" key through the developer script
 * names, and any other key through the prefix table. A row's palette mode is then checked as well.
 * The writers store sorted, duplicate-free lists and clear the shared BuiltinCommandsCache so the
 * command table is rebuilt on its next read. Feature changes also post a notification.
 */
#include "app/Model/Features.h"

#include "app/Model/ResultItem.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"

#include <algorithm>
#include <array>

namespace pelko {
namespace {

// One row per feature area, holding its stored name and its untranslated title and detail text.
struct FeatureRow {
    Feature feature;
    const char* raw;
    const char* title;
    const char* detail;
};

// The password manager's name is a product name and is shown as is.
constexpr std::array<FeatureRow, 19> kFeatures = {{
    {Feature::assistant, "assistant", Localization::translatable("Assistant"), Localization::translatable("ask, the clipboard presets and the Ask row under unanswered questions.")},
    {Feature::translation, "translation", Localization::translatable("Translation"), Localization::translatable("tr and Translate Clipboard.")},
    {Feature::timers, "timers", Localization::translatable("Timers and alarms"), Localization::translatable("timer, alarms, and durations typed on their own.")},
    {Feature::tasks, "tasks", Localization::translatable("Tasks"), Localization::translatable("task and the dashboard's to-do card.")},
    {Feature::screenTime, "screenTime", Localization::translatable("Screen time and breaks"), Localization::translatable("usage, break reminders and the dashboard card.")},
    {Feature::media, "media", Localization::translatable("Now playing and media keys"), Localization::translatable("now playing, Play / Pause, Next, Brightness and volume 30.")},
    {Feature::developer, "developer", Localization::translatable("Developer tools"),
     Localization::translatable("JSON, JWT, cron, regex and HTTP answers; ports, simulators, Docker, SSH and git actions; > shell lines.")},
    {Feature::windows, "windows", Localization::translatable("Window switcher and layouts"), Localization::translatable("w to switch windows, and layout to save and restore them. Snapping stays.")},
    {Feature::personal, "personal", Localization::translatable("Calendar, Reminders and Contacts"), Localization::translatable("cal, rem, ct, message and call by name, event and reminder creation.")},
    {Feature::notes, "notes", Localization::translatable("Notes"), Localization::translatable("notes search and newnote.")},
    {Feature::browserTabs, "browserTabs", Localization::translatable("Browser tabs"), Localization::translatable("tab and the current page in the context card.")},
    {Feature::files, "files", Localization::translatable("Recent files, shell and paths"), Localization::translatable("recent, ~/path browsing and the file-search check.")},
    {Feature::shelf, "shelf", Localization::translatable("File shelf"), Localization::translatable("The notch at the screen edge and its commands.")},
    {Feature::camera, "camera", Localization::translatable("Camera preview"), Localization::translatable("The floating webcam window.")},
    {Feature::dictation, "dictation", Localization::translatable("Dictation"), Localization::translatable("The hold-to-talk hotkey and Dictate command.")},
    {Feature::places, "places", Localization::translatable("Places and maps"), Localization::translatable("map and the Places search.")},
    {Feature::passwords, "passwords", "1Password", Localization::translatable("1p and the 1Password integration.")},
    {Feature::snippets, "snippets", Localization::translatable("Snippets"), Localization::translatable("The snippet list and keyword expansion; the file stays.")},
    {Feature::emoji, "emoji", Localization::translatable("Emoji"), Localization::translatable("The emoji mode and : lookups.")},
}};

// Matches the exact file name, case-sensitive and without a path; the set is built once on first
// call.
bool isDeveloperScript(const QString& fileName)
{
    static const QSet<QString> names = {"ports", "simulators", "docker", "gh-repos", "kill-process"};
    return names.contains(fileName);
}

// Item-key prefixes of areas, first match wins.
struct PrefixRule {
    const char* prefix;
    Feature feature;
};
// Order is checked top to bottom. No prefix here is a prefix of another, so at most one rule can
// match a key.
constexpr std::array<PrefixRule, 11> kPrefixes = {{
    {"note:", Feature::notes},
    {"snippet:", Feature::snippets},
    {"emoji:", Feature::emoji},
    {"file:", Feature::files},
    {"task:", Feature::tasks},
    {"timer:", Feature::timers},
    {"tab:", Feature::browserTabs},
    {"history:", Feature::browserTabs},
    {"contact:", Feature::personal},
    {"reminder:", Feature::personal},
    {"event:", Feature::personal},
}};

// Sorts, then drops adjacent repeats, so {"b","a","b"} becomes {"a","b"}. Writing the same set
// therefore always yields the same stored list, whatever order the QSet iterated in.
QStringList sortedStrings(QStringList values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

// Keeps the table's order. Titles and details are translated on every call, so a language change
// shows up at the next call.
std::vector<FeatureInfo> allFeatures()
{
    std::vector<FeatureInfo> infos;
    infos.reserve(kFeatures.size());
    for (const FeatureRow& row : kFeatures) {
        const QString title = row.feature == Feature::passwords ? QString::fromUtf8(row.title)
                                                                : Localization::string(QString::fromUtf8(row.title));
        infos.push_back({row.feature, QString::fromLatin1(row.raw), title, Localization::string(QString::fromUtf8(row.detail))});
    }
    return infos;
}

// Indexes the table by the enum's value, so each Feature's underlying value must equal its row's
// position in kFeatures.
QString rawValue(Feature feature)
{
    return QString::fromLatin1(kFeatures[std::size_t(feature)].raw);
}

// Linear search by exact, case-sensitive name; an unknown name gives none.
std::optional<Feature> featureFromRawValue(const QString& raw)
{
    for (const FeatureRow& row : kFeatures) {
        if (raw == QLatin1String(row.raw))
            return row.feature;
    }
    return std::nullopt;
}

// Reads Preferences on every call. Stored names that no longer match a feature are skipped, and a
// missing value gives the empty set, meaning everything is allowed.
QSet<Feature> Features::disabled() const
{
    QSet<Feature> result;
    for (const QString& raw : m_prefs.stringListValue(QLatin1String(kKey)).value_or(QStringList())) {
        if (const auto feature = featureFromRawValue(raw))
            result.insert(*feature);
    }
    return result;
}

// Stores the raw names sorted. Clearing the builtin cache lets the command table drop rows of a
// newly disabled area without waiting out its one-second reuse. Both the cache and the
// notification center are optional.
void Features::setDisabled(const QSet<Feature>& features)
{
    QStringList raw;
    for (Feature feature : features)
        raw.append(rawValue(feature));
    m_prefs.setStringList(QLatin1String(kKey), sortedStrings(raw));
    if (m_builtinCache)
        m_builtinCache->invalidate();
    if (m_notifications)
        m_notifications->post(QLatin1String(kDidChange));
}

// Order matters. "ai.translate" is tested before the "ai." prefix, so it maps to translation,
// while any other "ai." id maps to assistant. Ids matched by nothing belong to no area and can
// never be switched off.
std::optional<Feature> Features::featureForBuiltin(const QString& id)
{
    // True when the id equals one of the listed names exactly.
    auto is = [&id](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&id](const char* name) { return id == QLatin1String(name); });
    };
    auto starts = [&id](const char* prefix) { return id.startsWith(QLatin1String(prefix)); };

    if (is({"project-workspace", "shell-jobs", "command-diagnostics"}))
        return Feature::developer;
    if (is({"translate", "ai.translate"}))
        return Feature::translation;
    if (starts("ai.") || is({"ask"}))
        return Feature::assistant;
    if (starts("layout.") || is({"layouts", "windows"}))
        return Feature::windows;
    if (starts("ssh.") || is({"xcode.deriveddata"}))
        return Feature::developer;
    // Any id starting with "connection.media" counts as media, together with these exact sys ids.
    if (starts("connection.media")
        || is({"sys.play-pause", "sys.next-track", "sys.previous-track", "sys.brightness-up", "sys.brightness-down",
               "sys.keyboard-light-up", "sys.keyboard-light-down", "sys.speak"}))
        return Feature::media;
    if (is({"timers"}))
        return Feature::timers;
    if (is({"tasks"}))
        return Feature::tasks;
    if (is({"screentime"}))
        return Feature::screenTime;
    if (is({"agenda", "reminders", "contacts", "message", "call", "create-reminder", "create-event"}))
        return Feature::personal;
    if (is({"notes", "create-note"}))
        return Feature::notes;
    if (is({"tabs", "history", "tabs.close-others", "tabs.duplicate", "tabs.private", "tabs.reading-list"}))
        return Feature::browserTabs;
    if (is({"recent", "connection.fileSearch", "inbox"}))
        return Feature::files;
    if (is({"shelf", "shelf-visibility"}))
        return Feature::shelf;
    if (is({"camera"}))
        return Feature::camera;
    if (is({"dictate"}))
        return Feature::dictation;
    if (is({"places"}))
        return Feature::places;
    if (is({"1password"}))
        return Feature::passwords;
    if (is({"snippets", "snippets-file"}))
        return Feature::snippets;
    if (is({"emoji"}))
        return Feature::emoji;
    return std::nullopt;
}

// Modes not listed fall to the default and belong to no area.
std::optional<Feature> Features::featureForMode(const PaletteMode& mode)
{
    switch (mode.kind()) {
    case PaletteMode::ask:
        return Feature::assistant;
    case PaletteMode::command:
        // A command mode belongs to an area only when it has a script command whose file name is a
        // developer script. Other commands, or a mode without a script, give none.
        return mode.scriptCommand() ? scriptFeature(mode.scriptCommand()->fileName()) : std::nullopt;
    case PaletteMode::places:
        return Feature::places;
    case PaletteMode::passwords:
        return Feature::passwords;
    case PaletteMode::snippets:
        return Feature::snippets;
    case PaletteMode::emoji:
        return Feature::emoji;
    case PaletteMode::translate:
        return Feature::translation;
    case PaletteMode::agenda:
    case PaletteMode::reminders:
    case PaletteMode::contacts:
        return Feature::personal;
    case PaletteMode::layouts:
    case PaletteMode::windows:
        return Feature::windows;
    case PaletteMode::notes:
        return Feature::notes;
    case PaletteMode::timers:
        return Feature::timers;
    case PaletteMode::tasks:
        return Feature::tasks;
    case PaletteMode::screenTime:
        return Feature::screenTime;
    case PaletteMode::tabs:
    case PaletteMode::browserHistory:
        return Feature::browserTabs;
    case PaletteMode::recent:
        return Feature::files;
    default:
        return std::nullopt;
    }
}

std::optional<Feature> Features::scriptFeature(const QString& fileName)
{
    return isDeveloperScript(fileName) ? std::optional<Feature>(Feature::developer) : std::nullopt;
}

// For example, "builtin:layout.left" strips the 8-character prefix, maps to windows, and is
// refused only while windows is disabled. A key with no known prefix is always allowed.
bool Features::allows(const QString& key, const QSet<Feature>& disabled)
{
    if (key.startsWith(QLatin1String("builtin:"))) {
        const auto feature = featureForBuiltin(key.mid(8));
        return !feature || !disabled.contains(*feature);
    }
    // "cmd:" is 4 characters; the rest is taken as the script's file name.
    if (key.startsWith(QLatin1String("cmd:")))
        return !isDeveloperScript(key.mid(4)) || !disabled.contains(Feature::developer);
    for (const PrefixRule& rule : kPrefixes) {
        if (key.startsWith(QLatin1String(rule.prefix)))
            return !disabled.contains(rule.feature);
    }
    return true;
}

// The row is judged by its usage key when it has one, else by its id. It must also pass the area
// of the mode its action opens, so a row with an allowed key that enters a disabled mode is still
// refused.
bool Features::allows(const ResultItem& row, const QSet<Feature>& disabled)
{
    if (!allows(row.usageKey.value_or(row.id), disabled))
        return false;
    if (const PaletteMode* mode = row.action.mode()) {
        const auto feature = featureForMode(*mode);
        if (feature && disabled.contains(*feature))
            return false;
    }
    return true;
}

// These convenience overloads reread Preferences each time. When filtering many rows, call
// disabled() once and pass the set to the static overloads.
bool Features::allows(const QString& key) const
{
    return allows(key, disabled());
}

bool Features::allows(const ResultItem& row) const
{
    return allows(row, disabled());
}

// Duplicates in the stored list collapse; a missing value gives the empty set.
QSet<QString> HiddenItems::all() const
{
    const QStringList stored = m_prefs.stringListValue(QLatin1String(kKey)).value_or(QStringList());
    return QSet<QString>(stored.begin(), stored.end());
}

// Clears the builtin cache so hidden builtin rows leave the table at once. Unlike
// Features::setDisabled, it posts no notification.
void HiddenItems::setAll(const QSet<QString>& keys)
{
    m_prefs.setStringList(QLatin1String(kKey), sortedStrings(QStringList(keys.begin(), keys.end())));
    if (m_builtinCache)
        m_builtinCache->invalidate();
}

// Read, modify, write. Hiding a key that is already hidden still rewrites the same list and clears
// the cache.
void HiddenItems::hide(const QString& key)
{
    QSet<QString> keys = all();
    keys.insert(key);
    setAll(keys);
}

} // namespace pelko
