/*
 * Drives a file preview through one of two PreviewService objects: the desktop's when it is
 * available at the moment a preview opens, otherwise the palette's own. attach wires each service
 * so that steps inside the preview move the palette's selection, and closing the current preview
 * refocuses a visible palette. m_current records the service last chosen and m_path the file sent
 * to it. The palette reports selection changes, layouts and hiding through the public methods.
 */
#include "app/Panel/PreviewController.h"

#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "core/i18n/Localization.h"
#include "platform/PreviewService.h"

namespace pelko {

PreviewController::PreviewController(PaletteModel& model, Preferences& prefs, PreviewService* desktop,
                                     PreviewService& own, Hooks hooks, QObject* parent)
    : QObject(parent), m_model(model), m_prefs(prefs), m_desktop(desktop), m_own(own), m_hooks(std::move(hooks))
{
    if (m_desktop)
        attach(*m_desktop);
    attach(m_own);
}

PreviewController::~PreviewController()
{
    // The services are not owned here and their callbacks capture this, so both are cleared before
    // the controller goes.
    for (PreviewService* service : {m_desktop, &m_own}) {
        if (service) {
            service->onStep = nullptr;
            service->onVisibleChanged = nullptr;
        }
    }
}

void PreviewController::attach(PreviewService& service)
{
    service.onStep = [this](int step) { m_model.moveSelection(step); };
    service.onVisibleChanged = [this, &service](bool visible) {
        // When the preview closes, typing goes on in the palette.
        if (!visible && &service == m_current && m_hooks.paletteVisible && m_hooks.paletteVisible()
            && m_hooks.refocusPalette)
            m_hooks.refocusPalette();
    };
}

bool PreviewController::privacyOn() const
{
    return PrivacyMode::isOn(m_prefs);
}

PreviewService& PreviewController::active()
{
    // Chosen lazily, then kept until toggle clears it for a fresh choice.
    if (!m_current)
        m_current = m_desktop && m_desktop->isAvailable() ? m_desktop : &m_own;
    return *m_current;
}

bool PreviewController::isVisible() const
{
    return m_current && m_current->isVisible();
}

void PreviewController::closeVisible()
{
    if (isVisible())
        m_current->close();
}

std::optional<QString> PreviewController::selectedPath() const
{
    const ResultItem* row = m_model.selectedRow();
    // Empty both when no row is selected and when the row has no file.
    return row ? row->filePath : std::nullopt;
}

void PreviewController::toggle(const QString& path)
{
    if (privacyOn()) {
        m_model.setStatus(Localization::string(QStringLiteral("Quick Look is hidden in Privacy Mode.")), std::nullopt);
        return;
    }
    // An open preview closes whatever path is passed; paths are not compared.
    if (isVisible()) {
        m_current->close();
        return;
    }
    m_path = path;
    m_current = nullptr; // the desktop's previewer may have started or gone since the last time
    // Without a windowId hook the window id passed is 0.
    active().show(path, m_hooks.windowId ? m_hooks.windowId() : 0);
}

void PreviewController::previewSelected()
{
    if (const std::optional<QString> path = selectedPath())
        toggle(*path);
}

void PreviewController::selectionChanged()
{
    if (privacyOn()) {
        closeVisible();
        return;
    }
    if (!isVisible())
        return;
    // A row without a file keeps the previous file on show.
    const std::optional<QString> path = selectedPath();
    // The same path is not shown again.
    if (!path || path == m_path)
        return;
    m_path = path;
    // Uses m_current rather than active(), so it stays with the service that is already open.
    m_current->show(*path, m_hooks.windowId ? m_hooks.windowId() : 0);
}

void PreviewController::layoutHappened()
{
    if (privacyOn())
        closeVisible();
}

void PreviewController::paletteHidden()
{
    closeVisible();
}

} // namespace pelko
