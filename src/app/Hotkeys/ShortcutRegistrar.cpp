/*
 * Keeps named global shortcuts in the preferences and holds the system grabs for the names that
 * have handlers. Each name gets one Entry, created on first use, with a preference observer. Any
 * write to the name's storage key goes through sync, which releases the old grab and takes the new
 * one. GlobalHotkeys presses and releases come back through dispatch to the first entry whose grab
 * matches. A lost session clears all grabs and marks each affected name unavailable with the
 * reason.
 */
#include "app/Hotkeys/ShortcutRegistrar.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Log.h"
#include "platform/GlobalHotkeys.h"

namespace pelko {

ShortcutRegistrar::ShortcutRegistrar(Preferences& preferences, GlobalHotkeys& hotkeys, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_hotkeys(hotkeys)
{
    connect(&m_hotkeys, &GlobalHotkeys::pressed, this,
            [this](const KeyCombination& combination) { dispatch(combination, true); });
    connect(&m_hotkeys, &GlobalHotkeys::released, this,
            [this](const KeyCombination& combination) { dispatch(combination, false); });
    // Drops every held grab without releasing it and records the reason as each name's status.
    connect(&m_hotkeys, &GlobalHotkeys::lost, this, [this](const QString& reason) {
        for (auto& e : m_entries) {
            if (e->grabbed) {
                e->grabbed.reset();
                e->status = Availability::no(reason);
                emit changed(e->name);
            }
        }
    });
}

ShortcutRegistrar::~ShortcutRegistrar()
{
    // Removing the observers stops preference changes from reaching lambdas that capture this.
    for (const auto& e : m_entries)
        m_preferences.removeObserver(e->observer);
}

QString ShortcutRegistrar::storageKey(const QString& name)
{
    return QStringLiteral("shortcut.") + name;
}

ShortcutRegistrar::Entry* ShortcutRegistrar::find(const QString& name)
{
    // Linear search in declaration order. Names are unique because entry() creates an entry only
    // when find fails.
    for (auto& e : m_entries)
        if (e->name == name)
            return e.get();
    return nullptr;
}

const ShortcutRegistrar::Entry* ShortcutRegistrar::find(const QString& name) const
{
    return const_cast<ShortcutRegistrar*>(this)->find(name);
}

ShortcutRegistrar::Entry& ShortcutRegistrar::entry(const QString& name)
{
    if (Entry* e = find(name))
        return *e;
    auto e = std::make_unique<Entry>();
    e->name = name;
    // The observer looks the name up again rather than keeping the Entry pointer. A change written
    // by anything else resyncs the grab and emits changed.
    e->observer = m_preferences.observe(storageKey(name), [this, name](const QString&) {
        if (Entry* changedEntry = find(name)) {
            sync(*changedEntry);
            emit changed(name);
        }
    });
    m_entries.push_back(std::move(e));
    return *m_entries.back();
}

void ShortcutRegistrar::declare(const QString& name, std::optional<KeyCombination> defaultShortcut)
{
    Entry& e = entry(name);
    e.defaultShortcut = std::move(defaultShortcut);
    // Any stored value, including the empty text of a cleared name, stops the default from being
    // written again. Declaring again replaces the default.
    if (e.defaultShortcut && !m_preferences.contains(storageKey(name)))
        m_preferences.setString(storageKey(name), e.defaultShortcut->toStorageText());
}

std::optional<KeyCombination> ShortcutRegistrar::shortcut(const QString& name) const
{
    const std::optional<QString> stored = m_preferences.stringValue(storageKey(name));
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return KeyCombination::fromStorageText(*stored);
}

std::optional<KeyCombination> ShortcutRegistrar::defaultShortcut(const QString& name) const
{
    const Entry* e = find(name);
    return e ? e->defaultShortcut : std::nullopt;
}

void ShortcutRegistrar::setShortcut(const QString& name, const std::optional<KeyCombination>& shortcut)
{
    Entry& e = entry(name);
    // Example: clearing a name whose default is Ctrl+Space stores "". shortcut() reads that as
    // none, and declare() leaves it alone at the next launch.
    if (shortcut)
        m_preferences.setString(storageKey(name), shortcut->toStorageText());
    else if (e.defaultShortcut)
        m_preferences.setString(storageKey(name), QString());
    else
        m_preferences.remove(storageKey(name));
    // Recording the same combination again retries a grab that was refused.
    sync(e);
    emit changed(name);
}

void ShortcutRegistrar::reset(const QString& name)
{
    setShortcut(name, entry(name).defaultShortcut);
}

void ShortcutRegistrar::onKeyDown(const QString& name, Handler handler)
{
    Entry& e = entry(name);
    e.down.push_back(std::move(handler));
    // Syncing here takes the grab as soon as the first handler arrives.
    sync(e);
}

void ShortcutRegistrar::onKeyUp(const QString& name, Handler handler)
{
    Entry& e = entry(name);
    e.up.push_back(std::move(handler));
    sync(e);
}

Availability ShortcutRegistrar::status(const QString& name) const
{
    // The session's own unavailability is reported first; names never declared count as available.
    if (const Availability session = m_hotkeys.availability(); !session)
        return session;
    const Entry* e = find(name);
    return e ? e->status : Availability::yes();
}

std::vector<QString> ShortcutRegistrar::takenNames() const
{
    std::vector<QString> names;
    if (!m_hotkeys.availability())
        return names;
    // Refused grabs are told apart by comparing their reason with the localized text for a
    // combination another program holds.
    const QString taken = Localization::string(takenByAnotherProgramReason());
    for (const auto& e : m_entries)
        if (!e->status && e->status.reason == taken)
            names.push_back(e->name);
    return names;
}

void ShortcutRegistrar::sync(Entry& e)
{
    // Only names with handlers hold a grab: a shortcut nobody answers must not take the key.
    const std::optional<KeyCombination> wanted =
        (e.down.empty() && e.up.empty()) ? std::nullopt : shortcut(e.name);
    // Returns early only when nothing would change. A name with no grab and a failed status goes
    // on, so its status is reset.
    if (wanted == e.grabbed && (e.grabbed || e.status))
        return;
    if (e.grabbed) {
        const KeyCombination old = *e.grabbed;
        e.grabbed.reset();
        bool shared = false;
        // The system grab is released only when no other entry still holds the same combination.
        for (const auto& other : m_entries)
            shared = shared || (other->grabbed == old);
        if (!shared)
            m_hotkeys.release(old);
    }
    e.status = Availability::yes();
    // Without a shortcut or a session, the status stays available; status() reports the session's
    // reason by itself.
    if (!wanted || !m_hotkeys.availability())
        return;
    e.status = m_hotkeys.grab(*wanted);
    if (e.status)
        e.grabbed = wanted;
    else
        qCWarning(pelkoLog, "The shortcut %s for %s was refused: %s", qPrintable(wanted->displayText()),
                  qPrintable(e.name), qPrintable(e.status.reason));
}

void ShortcutRegistrar::dispatch(const KeyCombination& combination, bool down)
{
    // When several names carry one combination, the first declared takes it (the conflict
    // report lists the others).
    for (const auto& e : m_entries) {
        if (e->grabbed != combination)
            continue;
        // This is a copy, so handlers that attach more handlers do not disturb the loop.
        const std::vector<Handler> handlers = down ? e->down : e->up;
        // A press with no key-down handlers falls through to the next entry with this grab. A
        // release stops at the first match even when that entry has no key-up handlers.
        if (handlers.empty() && down)
            continue;
        for (const Handler& handler : handlers)
            handler();
        return;
    }
}

} // namespace pelko
