/*
 * Maps each page kind to its fixed texts through one static table indexed by the enum, and builds
 * the page's accessors on that table. Raw values and symbols come straight from the table. Titles,
 * summaries and sidebar headings pass through Localization::string on every call, so each call
 * looks them up again. fromRawValue and current turn stored text back into a page, and current
 * falls back to General.
 */
#include "core/settings/SettingsPage.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

namespace pelko {

namespace {

// The untranslated texts of one page; title and summary are the source strings handed to the
// translation lookup.
struct PageText {
    const char* rawValue;
    const char* title;
    const char* summary;
    const char* symbol;
};

// Linux offers no platform model and no configuration sync, so the assistant's and the data
// page's summaries name only what those pages show here.
constexpr PageText kPageTexts[SettingsPage::kCount] = {
    {"general", Localization::translatable("General"), Localization::translatable("Launch at login, language, clipboard limits, about"), "gearshape"},
    {"appearance", Localization::translatable("Appearance"), Localization::translatable("Theme, size, position, which display"), "paintpalette"},
    {"search", Localization::translatable("Search"), Localization::translatable("Sources, ranking, folders, keywords, tips"), "magnifyingglass"},
    {"hotkeys", Localization::translatable("Hotkeys"), Localization::translatable("Palette, item and window hotkeys, conflicts"), "keyboard"},
    {"features", Localization::translatable("Features"), Localization::translatable("Switch areas off, bring hidden rows back"), "switch.2"},
    {"assistant", Localization::translatable("Assistant & Translation"), Localization::translatable("Built-in, local or API model; translation"), "sparkles"},
    {"clipboard", Localization::translatable("Clipboard"), Localization::translatable("History, expiry, excluded apps, export"), "doc.on.clipboard"},
    {"snippets", Localization::translatable("Snippets"), Localization::translatable("Edit snippets and quicklinks with a preview"), "text.quote"},
    {"extras", Localization::translatable("Extras"), Localization::translatable("File shelf, camera, hyper key, typing sounds"), "square.grid.2x2"},
    {"permissions", Localization::translatable("Permissions"), Localization::translatable("What each permission is for, and its state"), "hand.raised"},
    {"commands", Localization::translatable("Commands"), Localization::translatable("A store of integrations and scripts to switch on"), "terminal"},
    {"usage", Localization::translatable("Usage"), Localization::translatable("Actions per day, most-used rows, learned queries, store sizes"), "chart.bar"},
    {"data", Localization::translatable("Data & Backups"), Localization::translatable("Backups, restore"), "externaldrive"},
};

// Indexes the table by the enum's value, so the table's rows must stay in the same order as Kind;
// a row out of place would give a page another page's texts.
const PageText& textOf(SettingsPage::Kind kind)
{
    return kPageTexts[kind];
}

} // namespace

// Compares against each page's raw value in allCases order, with exact and case-sensitive
// equality. The thirteen raw values all differ, so at most one page can match.
std::optional<SettingsPage> SettingsPage::fromRawValue(const QString& rawValue)
{
    for (const SettingsPage page : allCases())
        if (rawValue == QLatin1String(textOf(page.kind()).rawValue))
            return page;
    return std::nullopt;
}

// Built once at compile time in enum order, so iterating it visits the pages in sidebar order.
const std::array<SettingsPage, SettingsPage::kCount>& SettingsPage::allCases()
{
    static constexpr std::array<SettingsPage, kCount> pages = {general,  appearance, search,      hotkeys,  features,
                                                               assistant, clipboard, snippets,    extras,   permissions,
                                                               commands, usage,      data};
    return pages;
}

// A missing key and a stored text that names no page both give General; for example, a stored
// "Search" fails the case-sensitive lookup and falls back.
SettingsPage SettingsPage::current(const Preferences& prefs)
{
    const std::optional<QString> stored = prefs.stringValue(QString::fromLatin1(kTabKey));
    return stored ? fromRawValue(*stored).value_or(general) : general;
}

QString SettingsPage::rawValue() const
{
    return QString::fromLatin1(textOf(m_kind).rawValue);
}

QString SettingsPage::title() const
{
    return Localization::string(QString::fromUtf8(textOf(m_kind).title));
}

QString SettingsPage::summary() const
{
    return Localization::string(QString::fromUtf8(textOf(m_kind).summary));
}

QString SettingsPage::symbol() const
{
    return QString::fromLatin1(textOf(m_kind).symbol);
}

// Each of the thirteen pages appears in exactly one group: four under Palette, five under Features
// and four under Manage, in Kind order within each group. The headings are translated anew on
// every call.
std::vector<SettingsPage::Group> SettingsPage::sidebarGroups()
{
    return {
        {Localization::string(QStringLiteral("Palette")), {general, appearance, search, hotkeys}},
        {Localization::string(QStringLiteral("Features")), {features, assistant, clipboard, snippets, extras}},
        {Localization::string(QStringLiteral("Manage")), {permissions, commands, usage, data}},
    };
}

} // namespace pelko
