/*
 * Holds the fixed facts of the store's categories and filters in two tables and turns them into
 * raw values, translated labels and symbols. It also maps each built-in extension to its shelf and
 * narrows a list of store items for the grid. rawValue, symbol and label index the tables by the
 * enum's number, so each table lists its rows in the enum's order, and fromRawValue walks the same
 * rows. Filtering tests category, then filter, then query, and keeps the input order.
 */
#include "core/commands/StoreItem.h"

#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/SpaceTrim.h"

namespace pelko {

namespace {

struct CategoryFacts {
    StoreCategory category;
    const char* label;
    const char* symbol;
};

// Indexed by size_t(StoreCategory), so row n must be the category with number n, developer first
// and scripts last; the label doubles as the raw value and the key for translation.
constexpr CategoryFacts kCategories[] = {
    {StoreCategory::developer, Localization::translatable("Developer"), "hammer"},
    {StoreCategory::work, Localization::translatable("Work"), "briefcase"},
    {StoreCategory::design, Localization::translatable("Design"), "paintpalette"},
    {StoreCategory::media, Localization::translatable("Media"), "play.rectangle"},
    {StoreCategory::utilities, Localization::translatable("Utilities"), "wrench.and.screwdriver"},
    {StoreCategory::scripts, Localization::translatable("Scripts"), "terminal"},
};

struct FilterFacts {
    StoreFilter filter;
    const char* raw;
    const char* label;
};

// Indexed by size_t(StoreFilter) like kCategories, so the rows follow the enum: all, enabled,
// available.
constexpr FilterFacts kFilters[] = {
    {StoreFilter::all, "all", Localization::translatable("All")},
    {StoreFilter::enabled, "enabled", Localization::translatable("Enabled")},
    {StoreFilter::available, "available", Localization::translatable("Not enabled")},
};

// Keeps the text after the last "/": "cmds/a.sh" gives "a.sh"; with no "/", lastIndexOf returns -1
// and the whole path is kept.
QString lastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

namespace StoreCategories {

const std::array<StoreCategory, 6>& all()
{
    static const std::array<StoreCategory, 6> categories{StoreCategory::developer, StoreCategory::work,
                                                         StoreCategory::design,    StoreCategory::media,
                                                         StoreCategory::utilities, StoreCategory::scripts};
    return categories;
}

QString rawValue(StoreCategory category)
{
    return QString::fromLatin1(kCategories[size_t(category)].label);
}

std::optional<StoreCategory> fromRawValue(QStringView raw)
{
    // An exact, case-sensitive match on the English label: "Developer" gives developer, but
    // "developer" gives none.
    for (const CategoryFacts& facts : kCategories)
        if (raw == QLatin1String(facts.label))
            return facts.category;
    return std::nullopt;
}

QString title(StoreCategory category)
{
    // Translates the English label at run time, so the raw value stays the same in every language.
    return Localization::string(rawValue(category));
}

QString symbol(StoreCategory category)
{
    return QString::fromLatin1(kCategories[size_t(category)].symbol);
}

StoreCategory of(PelkoExtension extension)
{
    using E = PelkoExtension;
    switch (extension) {
    case E::homebrew:
    case E::cursor:
    case E::npm:
    case E::zed:
    case E::vscode:
    case E::github:
    case E::devdocs:
    case E::packages:
    case E::browsers:
        return StoreCategory::developer;
    case E::slack:
    case E::linear:
    case E::notion:
    case E::jira:
    case E::workspace:
    case E::trello:
    case E::asana:
        return StoreCategory::work;
    case E::spotify:
    case E::gif:
        return StoreCategory::media;
    case E::coffee:
    case E::maps:
    case E::qr:
    case E::zen:
    case E::webSearch:
    case E::testData:
        return StoreCategory::utilities;
    case E::unsplash:
    case E::fonts:
    case E::figma:
    case E::inspiration:
    case E::icons:
        return StoreCategory::design;
    }
    // Reached only for a value the switch has no case for.
    return StoreCategory::utilities;
}

} // namespace StoreCategories

namespace StoreFilters {

const std::array<StoreFilter, 3>& all()
{
    static const std::array<StoreFilter, 3> filters{StoreFilter::all, StoreFilter::enabled, StoreFilter::available};
    return filters;
}

QString rawValue(StoreFilter filter)
{
    return QString::fromLatin1(kFilters[size_t(filter)].raw);
}

std::optional<StoreFilter> fromRawValue(QStringView raw)
{
    for (const FilterFacts& facts : kFilters)
        if (raw == QLatin1String(facts.raw))
            return facts.filter;
    return std::nullopt;
}

QString label(StoreFilter filter)
{
    return Localization::string(QString::fromLatin1(kFilters[size_t(filter)].label));
}

} // namespace StoreFilters

std::optional<QString> StoreItem::fileName() const
{
    switch (kind) {
    case Kind::integration:
        return std::nullopt;
    case Kind::script:
        // A script item without its entry, or a local item without its command, has no file name.
        return entry ? std::optional<QString>(entry->fileName()) : std::nullopt;
    case Kind::local:
        return command ? std::optional<QString>(lastComponent(command->path)) : std::nullopt;
    }
    return std::nullopt;
}

namespace StoreItems {

std::vector<StoreItem> filtered(const std::vector<StoreItem>& items, const QString& query, StoreFilter filter,
                                std::optional<StoreCategory> category)
{
    const QString trimmed = SpaceTrim::trimmed(query);
    const QString lowered = trimmed.toLower();
    std::vector<StoreItem> kept;
    for (const StoreItem& item : items) {
        if (category && item.category != *category)
            continue;
        // enabled keeps only switched-on items, available keeps only switched-off ones, and all
        // keeps both.
        if ((filter == StoreFilter::enabled && !item.enabled) || (filter == StoreFilter::available && item.enabled))
            continue;
        // The title is fuzzy-matched with the trimmed query as typed, and only the keyword test
        // uses the lowered query; the detail and category tests ignore case themselves. An empty
        // query keeps every item that passed the category and filter tests.
        const bool passes = trimmed.isEmpty() || Fuzzy::match(trimmed, item.title)
                            || (item.keyword && item.keyword->toLower().startsWith(lowered))
                            || item.detail.contains(trimmed, Qt::CaseInsensitive)
                            || StoreCategories::title(item.category).contains(trimmed, Qt::CaseInsensitive);
        if (passes)
            kept.push_back(item);
    }
    return kept;
}

} // namespace StoreItems

} // namespace pelko
