/*
 * Turns a palette query into a writing-action row and opens the review window for it. result()
 * lets AIAction::route parse the query, drops the row when the assistant feature is off or its key
 * is hidden, and binds the action and the typed text into the row's run callback. open() captures
 * the selection only when no text was typed, then gives UtilityWindows a factory that builds a
 * fresh session and view under the one window id.
 */
#include "app/Assistant/AIActions.h"

#include "app/App/UtilityWindows.h"
#include "app/Assistant/AIActionView.h"
#include "app/Model/Features.h"
#include "core/assistant/WritingSelection.h"
#include "core/i18n/Localization.h"
#include "platform/WindowFocus.h"

namespace pelko {

QString AIActions::itemKey(AIAction action)
{
    // An action with raw value R gives "builtin:ai.action.R"; this key is the row id, the usage
    // key and the key checked against hidden items.
    return QStringLiteral("builtin:ai.action.") + action.rawValue();
}

std::optional<ResultItem> AIActions::result(const QString& query, Preferences& prefs,
                                            const std::function<void(AIAction action, const QString& text)>& open)
{
    if (Features(prefs).isDisabled(Feature::assistant))
        return std::nullopt;
    const std::optional<AIActionRoute> route = AIAction::route(query);
    if (!route)
        return std::nullopt;
    const QString key = itemKey(route->action);
    if (HiddenItems(prefs).all().contains(key))
        return std::nullopt;
    const AIAction action = route->action;
    const QString text = route->text;
    return ResultItem{.id = key,
                      .title = Localization::string(QString::fromUtf8(action.title())),
                      .subtitle = Localization::string(QStringLiteral("Review before applying · uses your chosen assistant")),
                      .icon = ItemIcon::symbol(QStringLiteral("sparkles")),
                      .usageKey = key,
                      .action = ResultItem::Action::run([open, action, text] { open(action, text); })};
}

void AIActions::open(AIAction action, const QString& text)
{
    // Typed text skips capture; without a capture callback the session has no selection.
    std::unique_ptr<WritingSelection> selection = text.isEmpty() && m_context.capture ? m_context.capture() : nullptr;
    // The content is made inside show(), after the palette is hidden; the old view goes first.
    auto session = std::make_shared<std::unique_ptr<WritingSelection>>(std::move(selection));
    const AIActionSession::Context sessionContext = m_context.session;
    const QString id = QString::fromLatin1(kWindowId);
    m_context.windows.show(id, Localization::string(QString::fromUtf8(action.title())), QSize(kWindowWidth, kWindowHeight),
                           {}, [sessionContext, action, text, session]() -> std::unique_ptr<QWidget> {
                               return std::make_unique<AIActionView>(std::make_unique<AIActionSession>(
                                   sessionContext, action, text, std::move(*session)));
                           });
    // Focus is requested only when the window exists after show().
    if (m_context.focus)
        if (QWidget* window = m_context.windows.window(id))
            m_context.focus->activatePanel(window->winId());
}

} // namespace pelko
