#pragma once

#include "app/Model/ResultItem.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace pelko {

struct SearchEnvironment;

// Turns a stored item key (an alias's, a hotkey's, a recent's) back into the live row that search
// builds for it, and runs it. A key of a switched-off feature area, of an unknown prefix, or
// whose object is gone resolves to nothing. Hidden items still resolve: an alias or a hotkey the
// user set is a deliberate choice.
namespace ItemCatalog {

std::optional<ResultItem> item(const QString& key, const SearchEnvironment& env);
// Runs the key's row the way its own hotkey does: a mode row shows the palette in that mode; a
// closure row records one use, then runs. No learned choice, no after-run policy.
void run(const QString& key, const SearchEnvironment& env);

} // namespace ItemCatalog

// Gives every item of the user's hotkey list a global shortcut named "item." + its key, whose
// press runs the item through the catalog. A key's handler is attached at most once per run.
class ItemHotkeys {
public:
    using Handler = std::function<void()>;
    // Declares a shortcut name without a default combination.
    using Declare = std::function<void(const QString& name)>;
    using Attach = std::function<void(const QString& name, Handler handler)>;

    ItemHotkeys(const SearchEnvironment& env, Declare declare, Attach attach)
        : m_env(env), m_declare(std::move(declare)), m_attach(std::move(attach))
    {
    }

    void registerItem(const QString& key);
    // Every item of the stored hotkey list, oldest first; again after the stores were reopened.
    void installAll();
    const QSet<QString>& registered() const { return m_registered; }

    static QString shortcutName(const QString& key) { return QStringLiteral("item.") + key; }

private:
    const SearchEnvironment& m_env;
    Declare m_declare;
    Attach m_attach;
    QSet<QString> m_registered;
};

} // namespace pelko
