#pragma once

#include <QString>

#include <functional>

namespace pelko {

// A window that previews one file at a time beside the palette: the desktop's own previewer
// where one runs, else the palette's own preview window. The palette replaces the file as its
// selection moves and hands the previewer's Up and Down back to the list. Main thread only.
class PreviewService {
public:
    virtual ~PreviewService() = default;

    // Whether this previewer can show files now.
    virtual bool isAvailable() = 0;
    // Shows the file at `path`, replacing what is shown; `windowId` is the palette's native
    // window (0 when it has none), which the preview stays above.
    virtual void show(const QString& path, quint64 windowId) = 0;
    virtual void close() = 0;
    virtual bool isVisible() const = 0;

    // The previewer's Up (-1) and Down (+1) keys while it has the keyboard.
    std::function<void(int step)> onStep;
    // The preview window opened or closed (also when the user closed it).
    std::function<void(bool visible)> onVisibleChanged;
};

} // namespace pelko
