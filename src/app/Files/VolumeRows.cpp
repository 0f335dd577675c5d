// The rows of the mounted-drives card.
#include "app/Files/FileManagerIntegration.h"

#include "app/Model/PrivacyMode.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/text/ByteCount.h"
#include "platform/Volumes.h"

#include <QLocale>
#include <QPointer>

namespace pelko {

namespace {

// Both sizes are needed; if either is missing, the text says the capacity is unavailable. Sizes
// are formatted with the default locale.
QString capacityText(const MountedVolume& volume)
{
    if (!volume.available || !volume.total)
        return Localization::string(QStringLiteral("Capacity unavailable"));
    const QLocale locale;
    return ByteCount::file(*volume.available, locale) + Localization::string(QStringLiteral(" available of "))
           + ByteCount::file(*volume.total, locale);
}

} // namespace

// Returns one row per mounted volume, or no rows when there is no volume service. Each row's id is
// the mount path.
std::vector<ConnectionRow> FileManagerIntegration::volumeRows()
{
    std::vector<ConnectionRow> rows;
    if (!m_context.volumes)
        return rows;
    const bool privacy = PrivacyMode::isOn(m_context.prefs);
    const QString open = Localization::string(QStringLiteral("Open"));
    const QString eject = Localization::string(QStringLiteral("Eject"));
    for (const MountedVolume& volume : m_context.volumes->mounted()) {
        const QString path = volume.path;
        // The title is the privacy text, else the volume's own name, else the last part of its
        // path as given by nameOf.
        ConnectionRow row{.id = path,
                          .title = privacy                ? Localization::string(QStringLiteral("Mounted drive"))
                                   : !volume.name.isEmpty() ? volume.name
                                                            : nameOf(path),
                          .detail = capacityText(volume),
                          .symbol = QStringLiteral("externaldrive")};
        row.actions.push_back(ConnectionAction{open, open, [this, path]() -> std::optional<QString> {
            // Without a desktop service the action does nothing, yet still reports no error.
            if (m_context.desktop) {
                m_context.desktop->hidePalette();
                m_context.desktop->open(path);
            }
            return std::nullopt;
        }});
        // Eject is offered when either flag is set.
        if (volume.ejectable || volume.removable) {
            // Ejecting waits for the drive to be flushed, so its answer comes later, on the status line.
            row.actions.push_back(ConnectionAction{eject, eject, [this, path]() -> std::optional<QString> {
                // The answer can arrive after this object is gone. The QPointer to m_receiver
                // turns null if that happens, and the status is then left alone. A success passes
                // no error and shows nothing.
                m_context.volumes->eject(path, [this, alive = QPointer<QObject>(&m_receiver)](const std::optional<QString>& error) {
                    if (alive && error)
                        m_context.palette.setStatus(*error);
                });
                return std::nullopt;
            }});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace pelko
