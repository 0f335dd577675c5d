#include "app/Extensions/ExtensionPalette.h"

#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "core/i18n/Localization.h"

namespace pelko {

ExtensionPalette::ExtensionPalette(Context context)
    : m_context(context),
      m_commands(NativeCommands::Context{.prefs = context.prefs,
                                         .panel = context.panel,
                                         .model = context.model,
                                         .rows = context.rows,
                                         .jobs = context.jobs})
{
}

ExtensionPalette::~ExtensionPalette()
{
    if (m_session)
        m_session->cancel();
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
        for (const QString& section : entry.sections)
            if (NativeCommands::isDirect(extension, section, m_context.prefs))
                entry.directSections << section;
        for (const NativeCommands::QuickCommand& quick : NativeCommands::quickCommands(extension, m_commands))
            entry.quickCommands.push_back(
                {.id = quick.id, .title = quick.title, .subtitle = quick.subtitle, .symbol = quick.symbol, .run = quick.run});
        extensions.push_back(std::move(entry));
    }
    return extensions;
}

void ExtensionPalette::open(const QString& rawValue, const QString& query, const std::optional<QString>& section)
{
    if (std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue))
        ExtensionWorkspace::open(m_context.panel, *extension, query, section);
}

void ExtensionPalette::runSection(const QString& rawValue, const QString& section)
{
    if (std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue))
        NativeCommands::run(*extension, section, m_commands);
}

QString ExtensionPalette::title(const QString& rawValue) const
{
    const std::optional<PelkoExtension> extension = PelkoExtensions::fromRawValue(rawValue);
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
    if (!extension || !m_context.catalogue.isInstalled(*extension))
        return {};
    if (!mode.section()) {
        if (m_session) {
            m_session->cancel();
            m_session.reset();
        }
        return ModeListing{NativeCommands::commands(*extension, query, m_commands)};
    }
    return sectionRows(*extension, *mode.section(), query);
}

ModeListing ExtensionPalette::sectionRows(PelkoExtension extension, const QString& section, const QString& query)
{
    if (!m_session || m_session->extension() != extension || m_session->section() != section) {
        if (m_session)
            m_session->cancel();
        m_session = std::make_unique<ExtensionWorkspace>(extension, query, m_context.rows, m_context.jobs);
        m_session->setSection(section);
        m_changedSince = false;
        m_session->onChange = [this] {
            if (m_listing)
                return;
            // A listing or a command ended after the palette asked: show it without listing again.
            m_changedSince = true;
            const PaletteMode& shownMode = m_context.model.mode();
            if (!m_context.model.isSuspended() && shownMode.kind() == PaletteMode::nativeCommands && shownMode.section())
                m_context.model.refresh();
        };
    } else if (m_changedSince && m_session->query() == query) {
        m_changedSince = false;
        return shown();
    }
    m_changedSince = false;
    m_session->setQuery(query);
    m_listing = true;
    m_session->refresh();
    m_listing = false;
    return shown();
}

ModeListing ExtensionPalette::shown()
{
    ModeListing listing;
    for (const ExtensionItem& item : m_session->rows())
        listing.rows.push_back(row(item));
    // While the session lists, the rows are empty and the line stays empty until it answers.
    if (!m_session->busy() && !m_session->message().isEmpty())
        listing.status = m_session->message();
    return listing;
}

ResultItem ExtensionPalette::row(const ExtensionItem& item)
{
    ResultItem row{.id = QStringLiteral("native.result.") + item.id,
                   .title = item.title,
                   .subtitle = item.detail.isEmpty() ? std::nullopt : std::optional<QString>(item.detail),
                   .icon = ItemIcon::symbol(PelkoExtensions::symbol(m_session->extension()))};
    ExtensionPalette* self = this;
    for (size_t i = 0; i < item.actions.size(); ++i) {
        const ExtensionCommand& command = item.actions[i];
        const QUuid id = command.id;
        auto perform = [self, id] { self->runCommand(id); };
        if (i == 0) {
            row.action = ResultItem::Action::run(perform);
            row.primaryLabel = command.title;
        } else {
            row.extraActions.push_back(ExtraAction{.id = id.toString(QUuid::WithoutBraces), .title = command.title,
                                                   .symbol = QStringLiteral("chevron.right"), .action = perform});
        }
    }
    return row;
}

void ExtensionPalette::runCommand(const QUuid& id)
{
    if (!m_session)
        return;
    for (const ExtensionItem& item : m_session->rows())
        for (const ExtensionCommand& command : item.actions) {
            if (command.id != id)
                continue;
            if (command.confirmation
                && !m_context.desktop.confirm(command.title, *command.confirmation,
                                              Localization::string(QStringLiteral("Continue"))))
                return;
            const ExtensionCommand chosen = command;
            m_session->execute(chosen);
            return;
        }
}

} // namespace pelko
