/*
 * Adapts the extension catalogue and NativeCommands to the palette's extension services, resolving
 * raw extension values to PelkoExtension on each call. Most calls treat an unknown raw value, or
 * an extension that is not installed, as absent: they return nothing, an empty listing or a null
 * session, and title() returns the raw value itself. m_commands is the shared command context
 * built from the palette's context; useQuickCommands() and useTrayStatus() fill in its remaining
 * callbacks after construction. session() also remembers the last session it made, so
 * currentSession() can hand it back while the model still holds it.
 */
#include "app/Extensions/ExtensionPalette.h"

#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"

namespace pelko {

// The command context carries only the preferences, panel, model, rows and jobs; quick commands
// and the tray-status hook arrive later through the use functions.
ExtensionPalette::ExtensionPalette(Context context)
    : m_context(context),
      m_commands(NativeCommands::Context{.prefs = context.prefs,
                                         .panel = context.panel,
                                         .model = context.model,
                                         .rows = context.rows,
                                         .jobs = context.jobs})
{
}

ExtensionPalette::~ExtensionPalette() = default;

std::optional<ResultItem> ExtensionPalette::writingAction(const QString& query)
{
    // Without a writing-action provider, no query yields such a row.
    return m_context.writingAction ? m_context.writingAction(query) : std::nullopt;
}

std::optional<ResultItem> ExtensionPalette::integrationCommand(const QString& query)
{
    return m_context.catalogue.result(query, m_context.panel);
}

std::optional<ResultItem> ExtensionPalette::extensionSuggestion(const QString& query)
{
    return m_context.catalogue.enableSuggestion(query, m_context.panel);
}

std::vector<ExtensionServices::Extension> ExtensionPalette::installed()
{
    std::vector<Extension> extensions;
    // Entries follow the order of the installed set's members.
    for (PelkoExtension extension : m_context.catalogue.installed().members()) {
        Extension entry{.rawValue = PelkoExtensions::rawValue(extension),
                        .title = PelkoExtensions::title(extension),
                        .detail = PelkoExtensions::detail(extension),
                        .symbol = PelkoExtensions::symbol(extension),
                        .keyword = PelkoExtensions::keyword(extension),
                        .onlySection = NativeCommands::onlySection(extension, m_context.prefs),
                        .sections = PelkoExtensions::sections(extension),
                        .directSections = {},
                        .sectionTitle = [](const QString& section) { return NativeCommands::title(section); },
                        .quickCommands = {}};
        // Direct sections are the sections that NativeCommands::isDirect accepts under the current
        // preferences, kept in the extension's section order.
        for (const QString& section : entry.sections)
            if (NativeCommands::isDirect(extension, section, m_context.prefs))
                entry.directSections << section;
        // Quick commands are copied field by field into the services' own type.
        for (const NativeCommands::QuickCommand& quick : NativeCommands::quickCommands(extension, m_commands))
            entry.quickCommands.push_back(
                {.id = quick.id, .title = quick.title, .subtitle = quick.subtitle, .symbol = quick.symbol, .run = quick.run});
        extensions.push_back(std::move(entry));
    }
    return extensions;
}

void ExtensionPalette::open(const QString& rawValue, const QString& query, const std::optional<QString>& section)
{
    // An unknown raw value opens nothing and reports no error; the installed set is not checked
    // here.
    if (std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue))
        ExtensionWorkspace::open(m_context.panel, *extension, query, section);
}

void ExtensionPalette::runSection(const QString& rawValue, const QString& section)
{
    // Runs without checking the installed set; an unknown raw value does nothing.
    if (std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue))
        NativeCommands::run(*extension, section, m_commands);
}

QString ExtensionPalette::title(const QString& rawValue) const
{
    const std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue);
    // Falls back to the raw value itself, so a mode of an unknown or uninstalled extension still
    // has a title to show.
    return extension && m_context.catalogue.isInstalled(*extension) ? PelkoExtensions::title(*extension) : rawValue;
}

std::optional<InstalledExtension> ExtensionPalette::installedExtension(const QString& rawValue) const
{
    const std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue);
    if (!extension || !m_context.catalogue.isInstalled(*extension))
        return std::nullopt;
    return InstalledExtension{.title = PelkoExtensions::title(*extension),
                              .onlySection = NativeCommands::onlySection(*extension, m_context.prefs)};
}

ModeListing ExtensionPalette::modeRows(const PaletteMode& mode, const QString& query)
{
    const std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(mode.extension());
    // Only a mode without a section lists commands here; a mode with a section gets an empty
    // listing.
    if (!extension || !m_context.catalogue.isInstalled(*extension) || mode.section())
        return {};
    return ModeListing{NativeCommands::commands(*extension, query, m_commands)};
}

std::unique_ptr<NativeSession> ExtensionPalette::session(const QString& rawValue, const QString& section,
                                                         PaletteModel& model)
{
    const std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue);
    if (!extension || !m_context.catalogue.isInstalled(*extension))
        return nullptr;
    auto made = std::make_unique<NativeCommandSession>(
        *extension, section, model,
        NativeCommandSession::Services{.prefs = m_context.prefs,
                                       .scheduler = m_context.scheduler,
                                       .rows = m_context.rows,
                                       .jobs = m_context.jobs});
    // The caller owns the session; m_made keeps only a non-owning reference to it.
    m_made = made.get();
    return made;
}

void ExtensionPalette::useQuickCommands(std::function<std::vector<NativeCommands::QuickCommand>(PelkoExtension extension)> commands)
{
    m_commands.quickCommands = std::move(commands);
}

void ExtensionPalette::useTrayStatus(std::function<void()> configure)
{
    m_commands.configureTrayStatus = std::move(configure);
}

NativeCommandSession* ExtensionPalette::currentSession() const
{
    NativeCommandSession* made = m_made.data();
    // Answers only while the model still holds this same session, so a session the model has
    // replaced is not returned.
    return made && m_context.model.nativeSession() == made ? made : nullptr;
}

} // namespace pelko
