#pragma once

#include "core/hotkeys/KeyCombination.h"
#include "platform/Availability.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class GlobalHotkeys;
class Preferences;

// The app's named global shortcuts. A name's shortcut is stored in the preferences under
// "shortcut.<name>" as the combination's text; its default is written the first time the name
// is declared while nothing is stored, so a default acts like a recorded shortcut. Clearing a
// name with a default stores an empty text, so that the default does not come back.
//
// Handlers attached to a name stay for the life of the registrar and follow the name: when a
// new shortcut is recorded (here or by anything that writes the preference), the old grab is
// released and the new one taken. A grab the system refuses is kept as the name's status.
class ShortcutRegistrar final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    ShortcutRegistrar(Preferences& preferences, GlobalHotkeys& hotkeys, QObject* parent = nullptr);
    ~ShortcutRegistrar() override;

    static QString storageKey(const QString& name);

    void declare(const QString& name, std::optional<KeyCombination> defaultShortcut = std::nullopt);
    // None when cleared, never recorded, or stored as text that names no combination.
    std::optional<KeyCombination> shortcut(const QString& name) const;
    std::optional<KeyCombination> defaultShortcut(const QString& name) const;
    // Records a shortcut, or clears the name with none.
    void setShortcut(const QString& name, const std::optional<KeyCombination>& shortcut);
    // Back to the default (or to nothing when the name has none).
    void reset(const QString& name);

    void onKeyDown(const QString& name, Handler handler);
    void onKeyUp(const QString& name, Handler handler);

    // Whether the name's shortcut is in effect: unavailable with the reason when the session has
    // no global shortcuts or the system refused the grab.
    Availability status(const QString& name) const;
    // The names whose grab was refused because another program holds the combination, in
    // declaration order.
    std::vector<QString> takenNames() const;

signals:
    // A name's shortcut or status changed.
    void changed(const QString& name);

private:
    struct Entry {
        QString name;
        std::optional<KeyCombination> defaultShortcut;
        std::vector<Handler> down;
        std::vector<Handler> up;
        std::optional<KeyCombination> grabbed;
        Availability status;
        int observer = 0;
    };

    Entry* find(const QString& name);
    const Entry* find(const QString& name) const;
    Entry& entry(const QString& name);
    void sync(Entry& entry);
    void dispatch(const KeyCombination& combination, bool down);

    Preferences& m_preferences;
    GlobalHotkeys& m_hotkeys;
    std::vector<std::unique_ptr<Entry>> m_entries; // declaration order; stable addresses
};

} // namespace pelko
