#pragma once

#include "app/Assistant/AIActionSession.h"
#include "app/Model/ResultItem.h"
#include "core/assistant/AIAction.h"

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class Preferences;
class UtilityWindows;
class WindowFocus;
class WritingSelection;

// The writing actions of the palette: the single row a query naming one shows, and opening the
// one review window ("ai-action") on the front app's selection or on the text typed after the
// phrase. Main thread.
class AIActions final {
public:
    static constexpr const char* kWindowId = "ai-action";
    static constexpr int kWindowWidth = 680;
    static constexpr int kWindowHeight = 650;

    struct Context {
        Preferences& prefs;
        UtilityWindows& windows;
        // Captures the front app's selection; it runs while the palette still shows.
        std::function<std::unique_ptr<WritingSelection>()> capture;
        // What each review session needs; copied into every one.
        AIActionSession::Context session;
        // Raises the window on X11; null: the toolkit's activation alone.
        WindowFocus* focus = nullptr;
    };

    explicit AIActions(Context context) : m_context(std::move(context)) {}

    // The row of the action the query names; none while the assistant area is switched off,
    // when the query names none, or when the user hid that action's row.
    static std::optional<ResultItem> result(const QString& query, Preferences& prefs,
                                            const std::function<void(AIAction action, const QString& text)>& open);
    static QString itemKey(AIAction action);

    // Captures the selection unless a text is given, hides the palette and shows the review
    // window with a new view (replacing the one it showed, whose generation stops).
    void open(AIAction action, const QString& text);

private:
    Context m_context;
};

} // namespace pelko
