#pragma once

#include "core/commands/DirectoryEntry.h"
#include "core/commands/ScriptCommand.h"
#include "core/extensions/PelkoExtension.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace pelko {

// The shelves of the command store, in the order their chips show.
enum class StoreCategory : quint8 { developer, work, design, media, utilities, scripts };

namespace StoreCategories {
const std::array<StoreCategory, 6>& all();
// The English label, which is also the raw value ("Developer").
QString rawValue(StoreCategory category);
// Only the six raw values, exactly.
std::optional<StoreCategory> fromRawValue(QStringView raw);
// The label as the user reads it (translated).
QString title(StoreCategory category);
QString symbol(StoreCategory category);
// The shelf of a built-in extension.
StoreCategory of(PelkoExtension extension);
} // namespace StoreCategories

// The store's three-way filter: every item, the switched-on ones, the others.
enum class StoreFilter : quint8 { all, enabled, available };

namespace StoreFilters {
const std::array<StoreFilter, 3>& all();
// "all", "enabled", "available".
QString rawValue(StoreFilter filter);
std::optional<StoreFilter> fromRawValue(QStringView raw);
// "All", "Enabled", "Not enabled", translated.
QString label(StoreFilter filter);
} // namespace StoreFilters

// One thing the store offers: a built-in extension, a script of the command directory, or a
// script the user keeps in the commands folder. Whether it is on is read from where it lives
// (the extension catalogue, the commands folder); the store keeps no state of its own.
struct StoreItem {
    enum class Kind : quint8 { integration, script, local };

    Kind kind = Kind::integration;
    // The item itself: the extension of an integration, the entry of a directory script, the
    // command of a local script.
    std::optional<PelkoExtension> extension{};
    std::optional<DirectoryEntry> entry{};
    std::optional<ScriptCommand> command{};

    // "integration:<raw>", "script:<entry url>" or "local:<file name>".
    QString id{};
    QString title{};
    QString detail{}; // empty when there is none
    std::optional<QString> keyword{};
    QString symbol{};
    StoreCategory category = StoreCategory::scripts;
    bool enabled = false;
    QStringList requirements{}; // outside tools it needs
    QString source{};           // where it comes from, as the card says (translated)

    // Two items are the same item in the same state when their ids and switches are equal.
    bool operator==(const StoreItem& other) const { return id == other.id && enabled == other.enabled; }

    // The file name in the commands folder: the entry's file, or the local script's file; none
    // for an integration.
    std::optional<QString> fileName() const;
};

namespace StoreItems {

// What the store's grid shows of `items`, in their order: the chosen category, then the filter,
// then the query (trimmed of spaces and tabs). A query passes an item when it fuzzy-matches the
// title, starts the keyword (ignoring case), or is contained in the detail or the category's
// title (ignoring case).
std::vector<StoreItem> filtered(const std::vector<StoreItem>& items, const QString& query, StoreFilter filter,
                                std::optional<StoreCategory> category);

} // namespace StoreItems

} // namespace pelko
