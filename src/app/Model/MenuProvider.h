#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "platform/ActiveWindows.h"

#include <functional>
#include <mutex>
#include <optional>

namespace pelko {

class AccessibilitySwitch;

// What a menu read gives: the app's menu items that match the query, as palette rows, and how
// many items were read in all (0: none could be read).
struct MenuRead {
    int itemsRead = 0;
    std::vector<ResultItem> rows{};
    QString appName{}; // the app's name as its desktop entry gives it; empty when unknown
};

// Reads an app's menu items (through the accessibility bus) and keeps them for a while per
// process. read() runs on a worker thread, may block, and returns early once cancelled.
class MenuReader {
public:
    virtual ~MenuReader() = default;
    virtual MenuRead read(const FrontApp& app, const QString& query, const CancellationToken& token) = 0;
};

// The menu mode's provider (AsyncSource::menu): the items of the app that was in front when the
// palette opened, or why there are none.
class MenuProvider {
public:
    struct Context {
        // The app that was in front when the palette opened; asked on the main thread.
        std::function<std::optional<FrontApp>()> previousApp{};
        // Absent: no menu can be read yet, so none is.
        MenuReader* reader = nullptr;
        // Absent: the switch counts as off.
        const AccessibilitySwitch* accessibility = nullptr;
    };

    explicit MenuProvider(Context context) : m_context(std::move(context)) {}

    // Main thread: without an app in front, the answer at once; else none, and the app is kept
    // for search().
    std::optional<AsyncAnswer> answerAtOnce();
    // Worker thread: the app's matching items, with the status line that says why none are there.
    AsyncAnswer search(const QString& query, const CancellationToken& token);

private:
    Context m_context;
    std::mutex m_mutex;
    std::optional<FrontApp> m_app;
};

} // namespace pelko
