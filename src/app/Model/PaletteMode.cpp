/*
 * Builds `PaletteMode` values, compares them and names their kinds. Each factory starts from the
 * payload-free constructor and fills in exactly one kind's payload. Rows and script commands are
 * held behind `shared_ptr<const …>`, so copies of a mode share one immutable payload object.
 * Equality first matches the kind, then compares only that kind's identity field. `name` maps a
 * kind to a fixed string table.
 */
#include "app/Model/PaletteMode.h"

#include "app/Model/ResultItem.h"

#include <array>

namespace pelko {

// Only the kind is set; every payload member keeps its default, so for example `PaletteMode(ask)`
// carries no preset.
PaletteMode::PaletteMode(Kind kind) : m_kind(kind) {}

PaletteMode PaletteMode::askWith(std::optional<AskPreset> preset)
{
    PaletteMode mode(ask);
    mode.m_preset = std::move(preset);
    return mode;
}

PaletteMode PaletteMode::commandFor(ScriptCommand command)
{
    PaletteMode mode(PaletteMode::command);
    // Held as a shared pointer to const, so copying the mode, as the model does for its return
    // stack and refresh bookkeeping, shares this one command and never changes it.
    mode.m_command = std::make_shared<const ScriptCommand>(std::move(command));
    return mode;
}

PaletteMode PaletteMode::actionsFor(ResultItem row)
{
    PaletteMode mode(actions);
    mode.m_row = std::make_shared<const ResultItem>(std::move(row));
    return mode;
}

PaletteMode PaletteMode::setAliasFor(ResultItem row)
{
    PaletteMode mode(setAlias);
    mode.m_row = std::make_shared<const ResultItem>(std::move(row));
    return mode;
}

PaletteMode PaletteMode::openWithPath(QString path)
{
    PaletteMode mode(openWith);
    mode.m_text = std::move(path);
    return mode;
}

PaletteMode PaletteMode::answerTitled(QString title)
{
    PaletteMode mode(answer);
    mode.m_text = std::move(title);
    return mode;
}

PaletteMode PaletteMode::nativeCommandsFor(QString extension, std::optional<QString> section)
{
    PaletteMode mode(nativeCommands);
    mode.m_text = std::move(extension);
    mode.m_section = std::move(section);
    return mode;
}

bool PaletteMode::operator==(const PaletteMode& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case ask:
        if (m_preset.has_value() != other.m_preset.has_value())
            return false;
        // Both empty compares equal. Both present compares only the preset ids, so two presets
        // with the same id but different instructions are the same mode.
        return !m_preset || m_preset->id == other.m_preset->id;
    case command: {
        // A null command reads as an empty path, so a payload-less `command` mode equals one whose
        // command has an empty path.
        const QString a = m_command ? m_command->path : QString();
        const QString b = other.m_command ? other.m_command->path : QString();
        return a == b;
    }
    case actions:
    case setAlias: {
        const QString a = m_row ? m_row->id : QString();
        const QString b = other.m_row ? other.m_row->id : QString();
        return a == b;
    }
    case openWith:
    case answer:
        return m_text == other.m_text;
    case nativeCommands:
        return m_text == other.m_text && m_section == other.m_section;
    // Payload-free kinds are equal as soon as their kinds match.
    default:
        return true;
    }
}

QString PaletteMode::name(Kind kind)
{
    // Entries must stay in the enum's declaration order, because the kind is used directly as the
    // index: `root` is enumerator 7, and `names[7]` is "root".
    static const std::array<const char*, kKindCount> names = {
        "ask", "command", "actions", "setAlias", "openWith", "answer", "nativeCommands", "root", "apps",
        "places", "speedTest", "passwords", "clipboard", "snippets", "emoji", "translate", "shortcuts", "menu",
        "agenda", "reminders", "contacts", "installCommand", "layouts", "notes", "directory", "bookmarks",
        "timers", "tasks", "processes", "settingsPanes", "screenTime", "tabs", "recent", "windows",
        "browserHistory"};
    // Any value outside 0 to kKindCount-1 yields an empty string instead of reading past the
    // table.
    return kind >= 0 && kind < kKindCount ? QString::fromLatin1(names[std::size_t(kind)]) : QString();
}

} // namespace pelko
