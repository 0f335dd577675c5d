#pragma once

#include "core/commands/CommandSetup.h"
#include "core/commands/ScriptCommand.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;

// What the setup window of one script command shows and does, without widgets: the settings its
// manifest declares with the values being edited, the outcome of the last save, and what still
// keeps the command from running. Values stay in memory until save(); the issues are always
// those of the stored file, never of unsaved edits. Main thread only (it reads and writes the
// small configuration file synchronously).
class CommandSetupForm final {
public:
    // What a field's "Choose…" button picks; none means the field has no button.
    enum class Chooser { none, app, folder, folders };

    struct Field {
        QString key;
        QString label;       // the manifest's label, untranslated
        QString placeholder; // the default value, else "Optional" or "Required"
        bool editable = true; // false for a key no variable may have
        Chooser chooser = Chooser::none;

        bool operator==(const Field&) const = default;
    };

    struct Hooks {
        // Opens the palette in root mode with the text as its query.
        std::function<void(const QString& query)> openPalette;
        // Shows the file in the file manager, selected.
        std::function<void(const QString& path)> reveal;
    };

    // Loads the stored values and, when they can be read, the issues.
    CommandSetupForm(ScriptCommand command, Clock& clock, Hooks hooks);

    const ScriptCommand& command() const { return m_command; }
    // The keyword, else the script's file name.
    QString caption() const;
    // The declared settings, sorted by key.
    const std::vector<Field>& fields() const { return m_fields; }
    // Whether the form stores anything: the manifest declares at least one setting.
    bool hasConfiguration() const { return !m_fields.empty(); }

    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);
    // What the user picked through a field's "Choose…": the paths joined by line feeds. An "app"
    // must be one desktop entry or one program; anything else leaves the value and says so.
    // False when the value stayed as it was (nothing picked, or refused).
    bool choose(const QString& key, Chooser chooser, const QStringList& paths);

    // The last outcome ("Saved" or why loading or saving failed); empty when there is none.
    const QString& message() const { return m_message; }
    const QStringList& issues() const { return m_issues; }
    // The configuration file could not be read when the form last loaded it, so setAside() is
    // offered.
    bool fileUnreadable() const { return m_fileUnreadable; }

    // Stores the edited values; on success "Saved" and the issues anew, else the reason as the
    // message with the edits and the issues kept.
    void save();
    // The issues of the stored file.
    void refresh();
    // Renames the unreadable configuration file out of the way, then loads again.
    void setAside();
    void openExample(const QString& example) const;
    void revealScript() const;

private:
    void load();
    // False, with the message and the one issue saying so, when the script is gone.
    bool scriptStillThere();

    ScriptCommand m_command;
    Clock& m_clock;
    Hooks m_hooks;
    std::vector<Field> m_fields;
    CommandSetup::Values m_values;
    QString m_message;
    QStringList m_issues;
    bool m_fileUnreadable = false;
};

} // namespace pelko
