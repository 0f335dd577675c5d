/*
 * Turns a script command's manifest into form fields and keeps the edited values, the last message
 * and the issues the setup window shows. load() reads the stored values through CommandSetup and,
 * when they are readable, refresh() asks for the issues of the stored configuration. save() writes
 * the values and then refreshes. setAside() moves an unreadable file away and loads again. save()
 * and refresh() first check that the script file is still there and otherwise stop with a message
 * and a single issue saying so.
 */
#include "app/Commands/CommandSetupForm.h"

#include "core/i18n/Localization.h"
#include "core/util/Clock.h"

#include <QFileInfo>

namespace pelko {

namespace {

// An absent type, or one not named here, gives the field no "Choose…" button.
CommandSetupForm::Chooser chooserOfType(const std::optional<QString>& type)
{
    if (type == QLatin1String("app"))
        return CommandSetupForm::Chooser::app;
    if (type == QLatin1String("folder"))
        return CommandSetupForm::Chooser::folder;
    if (type == QLatin1String("folders"))
        return CommandSetupForm::Chooser::folders;
    return CommandSetupForm::Chooser::none;
}

std::vector<CommandSetupForm::Field> setupFieldsOf(const CommandManifest& manifest)
{
    std::vector<CommandSetupForm::Field> fields;
    if (!manifest.configuration)
        return fields;
    // A std::map is already in ascending order of plain UTF-16 comparison.
    for (const auto& [key, label] : *manifest.configuration) {
        // Placeholder order: a default value wins; else only an explicit required == false gives
        // "Optional"; otherwise "Required" stays. For example, {required: false} shows "Optional",
        // and {defaultValue "~/Notes", required: false} shows "~/Notes". A key that validKey
        // refuses gets a disabled editor.
        CommandSetupForm::Field field{.key = key, .label = label, .placeholder = QStringLiteral("Required"),
                                      .editable = CommandSetup::validKey(key), .chooser = CommandSetupForm::Chooser::none};
        if (manifest.configurationOptions) {
            if (const auto it = manifest.configurationOptions->find(key); it != manifest.configurationOptions->end()) {
                const CommandManifest::ConfigurationOption& option = it->second;
                if (option.defaultValue)
                    field.placeholder = *option.defaultValue;
                else if (option.required == false)
                    field.placeholder = QStringLiteral("Optional");
                field.chooser = chooserOfType(option.type);
            }
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

CommandSetupForm::CommandSetupForm(ScriptCommand command, Clock& clock, Hooks hooks)
    : m_command(std::move(command)), m_clock(clock), m_hooks(std::move(hooks)), m_fields(setupFieldsOf(m_command.manifest))
{
    load();
}

QString CommandSetupForm::caption() const
{
    if (m_command.manifest.keyword)
        return *m_command.manifest.keyword;
    return m_command.fileName();
}

QString CommandSetupForm::value(const QString& key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? QString() : it->second;
}

void CommandSetupForm::setValue(const QString& key, const QString& value)
{
    m_values[key] = value;
}

// Only the app chooser is checked; folders are joined as picked, so "/a" and "/b" are stored as
// "/a\n/b".
bool CommandSetupForm::choose(const QString& key, Chooser chooser, const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    if (chooser == Chooser::app) {
        const QFileInfo file(paths.constFirst());
        // Usable means exactly one path, a regular file, that ends in ".desktop" or is executable.
        const bool usable = paths.size() == 1 && file.isFile()
                            && (file.fileName().endsWith(QLatin1String(".desktop")) || file.isExecutable());
        if (!usable) {
            m_message = Localization::string(QStringLiteral("Choose an app’s desktop entry or a program."));
            return false;
        }
    }
    m_values[key] = paths.join(QLatin1Char('\n'));
    return true;
}

void CommandSetupForm::load()
{
    // Cleared first so that a failed read leaves an empty form and no issues rather than the
    // previous values.
    m_values.clear();
    m_issues.clear();
    CommandSetup::Result<CommandSetup::Values> stored = CommandSetup::values(m_command);
    // Tracks the stored file's state; the view offers setAside() only while this is true.
    m_fileUnreadable = !stored.ok();
    if (!stored.ok()) {
        m_message = stored.error;
        return;
    }
    m_values = std::move(*stored.value);
    refresh();
}

bool CommandSetupForm::scriptStillThere()
{
    // The script may have been deleted or renamed while the window was open; saving then would
    // leave values behind for a script that is no longer there.
    if (QFileInfo(m_command.path).isFile())
        return true;
    m_message = Localization::string(QStringLiteral("%1 is no longer in the commands folder.")).arg(m_command.fileName());
    m_issues = QStringList{m_message};
    return false;
}

void CommandSetupForm::save()
{
    if (!scriptStillThere())
        return;
    if (const std::optional<QString> error = CommandSetup::save(m_values, m_command)) {
        m_message = *error;
        // The file is read again to learn whether the failed save left it unreadable; the edits in
        // m_values are kept.
        m_fileUnreadable = !CommandSetup::values(m_command).ok();
        return;
    }
    m_message = QStringLiteral("Saved");
    m_fileUnreadable = false;
    refresh();
}

void CommandSetupForm::refresh()
{
    if (!scriptStillThere())
        return;
    // The environment is built from the stored file, not from m_values, so unsaved edits never
    // change the issues.
    const CommandSetup::Result<ChildEnvironment> environment = CommandSetup::environment(m_command, QString());
    m_fileUnreadable = !environment.ok();
    if (!environment.ok()) {
        m_issues = QStringList{environment.error};
        return;
    }
    m_issues = CommandSetup::issues(m_command, *environment.value);
}

void CommandSetupForm::setAside()
{
    const CommandSetup::Result<QString> moved = CommandSetup::setAside(m_command, m_clock.now());
    if (!moved.ok()) {
        m_message = moved.error;
        return;
    }
    // load() can fail again and set its own message; the "kept as" message replaces it only when
    // the reload worked.
    load();
    if (!m_fileUnreadable)
        m_message = Localization::string(QStringLiteral("The unreadable file was kept as %1.")).arg(*moved.value);
}

void CommandSetupForm::openExample(const QString& example) const
{
    m_hooks.openPalette(example);
}

void CommandSetupForm::revealScript() const
{
    m_hooks.reveal(m_command.path);
}

} // namespace pelko
