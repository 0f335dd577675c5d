/*
 * Builds the settings window on the first open and reuses that same window afterwards. Each open,
 * including one made through raiseIfVisible, shows, raises and activates it, then hands its native
 * id to the focus helper when that helper reports availability.
 */
#include "app/Settings/SettingsWindow.h"

#include "core/i18n/Localization.h"
#include "platform/WindowFocus.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace pelko {

SettingsWindow::SettingsWindow(SettingsView::Context context, WindowFocus* focus)
    : m_context(std::move(context)), m_focus(focus)
{
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::open()
{
    if (!m_window) {
        m_window = std::make_unique<QWidget>();
        m_window->setWindowTitle(Localization::string(QStringLiteral("Pelko Settings")));
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new SettingsView(m_context);
        layout->addWidget(m_view);
        // The window opens ready to search.
        m_view->searchField()->setFocus(Qt::OtherFocusReason);
        m_window->setMinimumSize(800, 660);
        m_window->resize(900, 760);
        // The window is centred on the primary screen's available area only when it is created, so
        // later opens leave it wherever the user moved it.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (m_focus && m_focus->availability())
        m_focus->activatePanel(quintptr(m_window->winId()));
}

bool SettingsWindow::raiseIfVisible()
{
    // A window never built, or built and now hidden, is left alone, so this never creates one.
    if (!m_window || !m_window->isVisible())
        return false;
    open();
    return true;
}

} // namespace pelko
