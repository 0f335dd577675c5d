#pragma once

#include "app/Model/PaletteMode.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class Preferences;
class NotificationCenter;
class BuiltinCommandsCache;
struct ResultItem;

// The feature areas the user can switch off as a whole. Raw values are stored in
// "disabledFeatures"; cases in declaration order.
enum class Feature {
    assistant,
    translation,
    timers,
    tasks,
    screenTime,
    media,
    developer,
    windows,
    personal,
    notes,
    browserTabs,
    files,
    shelf,
    camera,
    dictation,
    places,
    passwords,
    snippets,
    emoji,
};

struct FeatureInfo {
    Feature feature;
    QString rawValue;
    QString title;  // localised, except the password manager's name
    QString detail; // localised; completes "switching this off takes away ..."
};

// Every area, in declaration order, with its raw value, title and detail.
std::vector<FeatureInfo> allFeatures();
QString rawValue(Feature feature);
std::optional<Feature> featureFromRawValue(const QString& raw);

// Which areas are switched off, and which built-in commands, script commands, modes, item keys
// and rows belong to an area. Every read goes to the store afresh; nothing is cached between calls.
class Features {
public:
    static constexpr const char* kDidChange = "pelko.featuresDidChange";
    static constexpr const char* kKey = "disabledFeatures";

    explicit Features(Preferences& prefs, NotificationCenter* notifications = nullptr,
                      BuiltinCommandsCache* builtinCache = nullptr)
        : m_prefs(prefs), m_notifications(notifications), m_builtinCache(builtinCache)
    {
    }

    // Stored raw values that name no area are skipped; a missing or mistyped value is the empty set.
    QSet<Feature> disabled() const;
    // Stores the raw values sorted, clears the built-in table's cache and posts didChange.
    void setDisabled(const QSet<Feature>& features);
    bool isDisabled(Feature feature) const { return disabled().contains(feature); }

    static std::optional<Feature> featureForBuiltin(const QString& id);
    static std::optional<Feature> featureForMode(const PaletteMode& mode);
    // `developer` for the developer scripts, else none. The name is the script's file name.
    static std::optional<Feature> scriptFeature(const QString& fileName);

    // False only when the key belongs to a switched-off area.
    bool allows(const QString& key) const;
    // False when the row's key (its usage key, else its id) belongs to a switched-off area, or
    // when Return on it would enter a mode of one.
    bool allows(const ResultItem& row) const;
    // The same judgement with the switched-off set read once by the caller, for filtering lists.
    static bool allows(const QString& key, const QSet<Feature>& disabled);
    static bool allows(const ResultItem& row, const QSet<Feature>& disabled);

private:
    Preferences& m_prefs;
    NotificationCenter* m_notifications;
    BuiltinCommandsCache* m_builtinCache;
};

// Item keys the user hid from results ("hiddenItems"). Writing clears the built-in table's cache
// and posts nothing: the lists that honour it are rebuilt at their next refresh.
class HiddenItems {
public:
    static constexpr const char* kKey = "hiddenItems";

    explicit HiddenItems(Preferences& prefs, BuiltinCommandsCache* builtinCache = nullptr)
        : m_prefs(prefs), m_builtinCache(builtinCache)
    {
    }

    QSet<QString> all() const;
    // Stored as an array in ascending plain string order.
    void setAll(const QSet<QString>& keys);
    void hide(const QString& key);

private:
    Preferences& m_prefs;
    BuiltinCommandsCache* m_builtinCache;
};

} // namespace pelko

// QSet<Feature>
inline size_t qHash(pelko::Feature feature, size_t seed = 0) noexcept { return ::qHash(int(feature), seed); }
