#pragma once

#include "core/assistant/AskPreset.h"
#include "core/commands/ScriptCommand.h"

#include <QString>

#include <memory>
#include <optional>

namespace pelko {

struct ResultItem;

// What the palette is showing: root search, or one of the feature lists, seven of them with a
// payload. The palette model keeps it as its `mode`; a row's `enter` action carries one.
//
// Equality compares identities, never whole payloads: presets by id, script commands by path,
// rows by id, texts as texts, extensions by raw value and section. Two different kinds are
// never equal, even with the same payload.
class PaletteMode {
public:
    // Declaration order; payload kinds first.
    enum Kind {
        ask,            // optional AskPreset
        command,        // ScriptCommand
        actions,        // ResultItem
        setAlias,       // ResultItem
        openWith,       // file path
        answer,         // title of the answer card
        nativeCommands, // extension raw value and optional section
        root,
        apps,
        places,
        speedTest,
        passwords,
        clipboard,
        snippets,
        emoji,
        translate,
        shortcuts,
        menu,
        agenda,
        reminders,
        contacts,
        installCommand,
        layouts,
        notes,
        directory,
        bookmarks,
        timers,
        tasks,
        processes,
        settingsPanes,
        screenTime,
        tabs,
        recent,
        windows,
        browserHistory,
    };
    static constexpr int kKindCount = browserHistory + 1;

    // A payload-free mode; `ask` made this way has no preset. The other payload kinds must be
    // made through their factories below.
    PaletteMode(Kind kind = root); // NOLINT: implicit, so that `enter(PaletteMode::clipboard)` reads plainly

    static PaletteMode askWith(std::optional<AskPreset> preset);
    static PaletteMode commandFor(ScriptCommand command);
    static PaletteMode actionsFor(ResultItem row);
    static PaletteMode setAliasFor(ResultItem row);
    static PaletteMode openWithPath(QString path);
    static PaletteMode answerTitled(QString title);
    static PaletteMode nativeCommandsFor(QString extension, std::optional<QString> section = std::nullopt);

    Kind kind() const { return m_kind; }

    // Payloads; each is empty (or null) for the kinds that do not carry it.
    const std::optional<AskPreset>& preset() const { return m_preset; }
    const ScriptCommand* scriptCommand() const { return m_command.get(); }
    const ResultItem* row() const { return m_row.get(); }
    // The path of `openWith` or the title of `answer`.
    const QString& text() const { return m_text; }
    // The raw value of the extension of `nativeCommands`.
    const QString& extension() const { return m_text; }
    const std::optional<QString>& section() const { return m_section; }

    bool operator==(const PaletteMode& other) const;

    // The case name ("root", "browserHistory"), for logs and the command-line printout.
    static QString name(Kind kind);
    QString name() const { return name(m_kind); }

private:
    Kind m_kind = root;
    std::optional<AskPreset> m_preset;
    std::shared_ptr<const ScriptCommand> m_command;
    std::shared_ptr<const ResultItem> m_row;
    QString m_text;
    std::optional<QString> m_section;
};

} // namespace pelko
