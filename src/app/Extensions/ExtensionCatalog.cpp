/*
 * Keeps the set of installed built-in extensions in memory and in preferences, and builds from it
 * the two root rows a query can produce. The constructor loads the stored raw values once.
 * setInstalled is the one path that changes the set: it notifies observers, rewrites the whole
 * stored array, then updates the built-in cache and the palette when effects were given. result()
 * routes the query over the installed set and enableSuggestion() over its complement, so a given
 * extension can yield at most one of the two rows, and both rows are suppressed by the same
 * hidden-item key.
 */
#include "app/Extensions/ExtensionCatalog.h"

#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Model/Features.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Quick/QRCode.h"
#include "core/extensions/NativeCommandTitle.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"

#include <algorithm>

namespace pelko {

namespace {

// Built once from kKey, so every read and write of the stored array uses the same key.
const QString kInstalledKey = QString::fromLatin1(ExtensionCatalog::kKey);

// Fills the first "%@" with `first` and the next one with `second`, searching after the inserted
// text so a "%@" inside `first` is left alone; "Enable %@ commands" with "Homebrew" gives "Enable
// Homebrew commands". A format without "%@" comes back unchanged, and one with a single "%@"
// leaves `second` unused.
QString formatted(QString format, const QString& first, const QString& second = {})
{
    const qsizetype at = format.indexOf(QStringLiteral("%@"));
    if (at < 0)
        return format;
    format.replace(at, 2, first);
    const qsizetype next = format.indexOf(QStringLiteral("%@"), at + first.size());
    if (next >= 0)
        format.replace(next, 2, second);
    return format;
}

} // namespace

ExtensionCatalog::ExtensionCatalog(Preferences& prefs) : m_prefs(prefs)
{
    // A missing key loads as an empty set; raw values that fromRawValue does not know are skipped
    // here but stay in the store.
    const QStringList stored = m_prefs.stringListValue(kInstalledKey).value_or(QStringList());
    for (const QString& raw : stored)
        if (std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(raw))
            m_installed.insert(*extension);
    // Only the retired value is written out at load; other unknown values stay until the next
    // setInstalled replaces the array.
    if (stored.contains(QLatin1String(kRetired))) {
        QStringList kept = stored;
        kept.removeAll(QString::fromLatin1(kRetired));
        m_prefs.setStringList(kInstalledKey, kept);
    }
}

QString ExtensionCatalog::itemKey(PelkoExtension extension)
{
    return QStringLiteral("builtin:extension.") + PelkoExtensions::rawValue(extension);
}

void ExtensionCatalog::setInstalled(PelkoExtension extension, bool on)
{
    if (on)
        m_installed.insert(extension);
    else
        m_installed.remove(extension);
    // An observer may remove itself or others.
    const std::map<int, std::function<void()>> observers = m_observers;
    // Iterating a copy keeps the loop valid while observers change m_observers; the count check
    // skips an observer removed earlier in this pass, and one added during the pass is first
    // called on the next change.
    for (const auto& [id, observer] : observers)
        if (m_observers.count(id))
            observer();

    // The array is rebuilt from the set rather than edited, so unknown leftovers disappear here,
    // and sorting makes the stored order independent of the set's own order.
    QStringList raw;
    for (PelkoExtension member : m_installed.members())
        raw << PelkoExtensions::rawValue(member);
    std::sort(raw.begin(), raw.end());
    m_prefs.setStringList(kInstalledKey, raw);

    if (m_effects.builtinCache)
        m_effects.builtinCache->invalidate();
    if (PaletteModel* palette = m_effects.palette) {
        const PaletteMode& mode = palette->mode();
        // Removing the extension whose commands the palette is showing sends the palette back to
        // the directory mode, and the return skips the refresh below.
        if (!on && mode.kind() == PaletteMode::nativeCommands
            && mode.extension() == PelkoExtensions::rawValue(extension)) {
            palette->enter(PaletteMode::directory, QString());
            return;
        }
        // A suspended palette is not refreshed.
        if (!palette->isSuspended())
            palette->refresh();
    }
}

int ExtensionCatalog::observe(std::function<void()> observer)
{
    // Ids start at 1 and only grow, so a removed id is not handed out again within the range of
    // int.
    const int id = m_nextObserver++;
    m_observers.emplace(id, std::move(observer));
    return id;
}

void ExtensionCatalog::removeObserver(int id)
{
    m_observers.erase(id);
}

bool ExtensionCatalog::isHidden(PelkoExtension extension) const
{
    return HiddenItems(m_prefs).all().contains(itemKey(extension));
}

std::optional<ResultItem> ExtensionCatalog::result(const QString& query, PanelHost& panel) const
{
    std::optional<Route> route = PelkoExtensions::route(query, m_installed, &QRCode::text);
    if (!route || isHidden(route->extension))
        return std::nullopt;
    const PelkoExtension extension = route->extension;
    // A route without its own section opens the extension's initial section for the text.
    const QString section = route->section.value_or(PelkoExtensions::initialSection(extension, route->text));
    const QString text = route->text;
    // The action keeps a raw pointer, so the panel has to outlive the row.
    PanelHost* host = &panel;
    return ResultItem{
        .id = itemKey(extension),
        .title = PelkoExtensions::title(extension) + QStringLiteral(": ") + NativeCommands::title(section),
        .subtitle = PrivacyMode::isOn(m_prefs) ? QStringLiteral("Open extension") : text,
        .icon = ItemIcon::symbol(PelkoExtensions::symbol(extension)),
        .action = ResultItem::Action::run([host, extension, section, text] {
            host->show(PaletteMode::nativeCommandsFor(PelkoExtensions::rawValue(extension), section), text);
        })};
}

std::optional<ResultItem> ExtensionCatalog::enableSuggestion(const QString& query, PanelHost& panel)
{
    // The complement routes only to extensions that are not installed, so this never offers one
    // that result() could open.
    std::optional<Route> route = PelkoExtensions::route(query, m_installed.complement(), &QRCode::text);
    if (!route || isHidden(route->extension))
        return std::nullopt;
    const PelkoExtension extension = route->extension;
    const QString detail = PelkoExtensions::detail(extension);
    const Route chosen = *route;
    PanelHost* host = &panel;
    return ResultItem{
        .id = QStringLiteral("builtin:extension.enable.") + PelkoExtensions::rawValue(extension),
        .title = formatted(Localization::string(QStringLiteral("Enable %@ commands")), PelkoExtensions::title(extension)),
        .subtitle = PrivacyMode::isOn(m_prefs)
                        ? detail
                        : formatted(Localization::string(QStringLiteral("%@ · Return switches it on and runs “%@”")), detail,
                                    route->text),
        .icon = ItemIcon::symbol(PelkoExtensions::symbol(extension)),
        .accessory = QStringLiteral("Off"),
        .action = ResultItem::Action::run([this, host, chosen] {
            // The action captures `this`, so the catalogue must outlive the row; it installs first
            // so the workspace opens an extension that is already in the set.
            setInstalled(chosen.extension, true);
            ExtensionWorkspace::open(*host, chosen.extension, chosen.text, chosen.section);
        })};
}

} // namespace pelko
