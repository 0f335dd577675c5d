#pragma once

#include "app/Model/ResultItem.h"
#include "core/extensions/PelkoExtension.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace pelko {

class BuiltinCommandsCache;
class PaletteModel;
class PanelHost;
class Preferences;

// Which built-in extensions the user has installed, kept under "installedExtensions" as a sorted
// array of raw values, and the two root rows that follow from it: the open row of an installed
// extension the query names ("brew wget" → "Homebrew: Search Formulae") and the suggestion to
// enable one that is not installed. Main thread.
class ExtensionCatalog final {
public:
    static constexpr const char* kKey = "installedExtensions";
    // An extension that no longer exists; taken out of the stored array at load.
    static constexpr const char* kRetired = "tinypng";

    // What the app's one catalogue changes beyond its store when an extension is switched:
    // the built-in table is rebuilt, and the palette leaves a removed extension's mode or shows
    // the new rows. A catalogue without them (a test's, a second one) only stores.
    struct Effects {
        BuiltinCommandsCache* builtinCache = nullptr;
        PaletteModel* palette = nullptr;
    };

    // Loads the installed set; unknown raw values are ignored (and stay stored until the next
    // change), the retired one is removed from the store at once.
    explicit ExtensionCatalog(Preferences& prefs);
    ExtensionCatalog(const ExtensionCatalog&) = delete;
    ExtensionCatalog& operator=(const ExtensionCatalog&) = delete;

    void useEffects(Effects effects) { m_effects = effects; }

    ExtensionSet installed() const { return m_installed; }
    bool isInstalled(PelkoExtension extension) const { return m_installed.contains(extension); }
    // Installs (true) or removes (false), stores the whole set again and applies the effects;
    // also when nothing changed.
    void setInstalled(PelkoExtension extension, bool on);

    // Called after every change of the installed set; returns an id for removeObserver().
    int observe(std::function<void()> observer);
    void removeObserver(int id);

    // The open row for a query that names an installed extension; none otherwise, and none
    // while the extension's row is hidden. Its action shows the extension in the palette.
    std::optional<ResultItem> result(const QString& query, PanelHost& panel) const;
    // The row that installs and opens an extension the query names that is not installed.
    std::optional<ResultItem> enableSuggestion(const QString& query, PanelHost& panel);

    // "builtin:extension.<raw>": the extension's row key, also what hides both rows.
    static QString itemKey(PelkoExtension extension);

private:
    bool isHidden(PelkoExtension extension) const;

    Preferences& m_prefs;
    ExtensionSet m_installed;
    Effects m_effects;
    std::map<int, std::function<void()>> m_observers;
    int m_nextObserver = 1;
};

} // namespace pelko
