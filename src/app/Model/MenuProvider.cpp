/*
 * Serves the menu mode in two steps. answerAtOnce(), on the main thread, asks for the app that was
 * in front and, when there is one, keeps it under the mutex. search(), on a worker thread, copies
 * that app out and asks the reader for the matching items. The status line tells apart no app, no
 * match, menus that could not be read with accessibility on, and accessibility off.
 */
#include "app/Model/MenuProvider.h"

#include "core/i18n/Localization.h"
#include "platform/AccessibilitySwitch.h"

namespace pelko {

std::optional<AsyncAnswer> MenuProvider::answerAtOnce()
{
    // A missing previousApp callback counts the same as no app in front.
    std::optional<FrontApp> app = m_context.previousApp ? m_context.previousApp() : std::nullopt;
    if (!app)
        return AsyncAnswer{.status = Localization::string(QStringLiteral("No app in front to read menus from."))};
    std::lock_guard lock(m_mutex);
    m_app = std::move(app);
    return std::nullopt;
}

AsyncAnswer MenuProvider::search(const QString& query, const CancellationToken& token)
{
    std::optional<FrontApp> app;
    {
        std::lock_guard lock(m_mutex);
        // Only the copy happens under the lock, so the possibly blocking read below runs without
        // holding it.
        app = m_app;
    }
    if (!app)
        return AsyncAnswer{.status = Localization::string(QStringLiteral("No app in front to read menus from."))};
    // Without a reader, an empty read has itemsRead 0 and falls through to the accessibility
    // messages.
    MenuRead read = m_context.reader ? m_context.reader->read(*app, query, token) : MenuRead{};
    AsyncAnswer answer{.rows = std::move(read.rows)};
    // When items were read, rows that match get no status line; only an empty result says nothing
    // matches.
    if (read.itemsRead > 0) {
        if (answer.rows.empty())
            answer.status = Localization::string(QStringLiteral("No menu item matches."));
    } else if (m_context.accessibility && m_context.accessibility->isEnabled()) {
        answer.status = QStringLiteral("Could not read the menus of ")
                        + (read.appName.isEmpty() ? QStringLiteral("that app") : read.appName) + u'.';
    } else {
        // The panel's fix-it for "accessibility" messages gives this one its button.
        answer.status = QStringLiteral("Pelko needs Accessibility access to read menus.");
    }
    return answer;
}

} // namespace pelko
