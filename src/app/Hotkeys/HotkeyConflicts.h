#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace pelko {

class Customizations;
class ShortcutRegistrar;

// Key combinations bound more than once among the app's own global shortcuts (the fixed ones,
// the window positions and the per-item hotkeys), and the ones another program holds: the
// hotkey settings page lists them.
namespace HotkeyConflicts {

struct Conflict {
    QString shortcut;   // the combination's display text
    QStringList titles; // two or more, ascending
    bool operator==(const Conflict&) const = default;
};

struct Binding {
    QString title;
    QString name;
    bool operator==(const Binding&) const = default;
};

// The title given to a combination another program holds, beside the binding that wanted it.
QString anotherProgramTitle();

// Every binding: the eight fixed shortcuts, the sixteen window positions, then the items with
// their own hotkey (named "item.<item key>"), in that order.
std::vector<Binding> named(const Customizations* customizations);

// Groups (title, display text) pairs by display text; groups of two or more, sorted.
std::vector<Conflict> conflicts(const std::vector<std::pair<QString, QString>>& bindings);

// The conflicts of the shortcuts recorded right now. A grab the system refused counts as a
// conflict with another program.
std::vector<Conflict> current(const ShortcutRegistrar& registrar, const Customizations* customizations);

} // namespace HotkeyConflicts

} // namespace pelko
