#pragma once

#include "app/Model/ResultItem.h"

#include <QRect>
#include <QString>

#include <optional>

namespace pelko {

struct QuickEnvironment;

// "window 1280x800", "resize the window to 50%", "window 1400 wide": a size for the front window.
namespace WindowSizeRequest {

// One of three shapes: width and height, percent alone, or one side alone.
struct Size {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> percent; // of the screen, 10...100
    QString title;              // translated and filled
    bool operator==(const Size&) const = default;
};

// The request in a (lower-cased) text, none when it asks for no window size.
std::optional<Size> parse(const QString& text);
// The "window:size" row that resizes the front window.
ResultItem row(const Size& size, const QuickEnvironment& env);
// The window's new area: the asked size (a percent of the screen's free area, a side left out
// keeps the window's), at most the screen's, centred where the window was and moved inside the
// screen.
QRect resized(const QRect& window, const QRect& screen, const Size& size);

} // namespace WindowSizeRequest

} // namespace pelko
