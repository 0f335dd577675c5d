/*
 * Turns a typed window-size request into a Size, a palette row and the rectangle the front window
 * should take. parse tries three anchored patterns in turn (both sides, a percent, one side) and
 * fills a translated title. row wraps a Size in an action that hides the palette and asks the
 * services to resize, reporting any failure message. resized works out the target frame from the
 * window's current frame, the screen and the Size.
 */
#include "app/Quick/WindowSizeRequest.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"

#include <QRegularExpression>

#include <algorithm>

namespace pelko::WindowSizeRequest {

// All three patterns share the lead: an optional "resize", an optional "the", then "window" and an
// optional "to". Each ends in "$", so "window 1280x800 please" matches none of them.
std::optional<Size> parse(const QString& text)
{
    static const QString lead = QStringLiteral("^(?:resize\\s+)?(?:the\\s+)?window\\s+(?:to\\s+)?");
    // "resize the window to 1280 x 800" gives width 1280 and height 800; the separator may be x, ×
    // or *.
    static const QRegularExpression both(lead + QStringLiteral("(\\d{3,4})\\s*[x×*]\\s*(\\d{3,4})$"));
    static const QRegularExpression percent(lead + QStringLiteral("(\\d{2,3})\\s*%$"));
    static const QRegularExpression side(lead + QStringLiteral("(\\d{3,4})\\s+(wide|tall|high)$"));

    const QString t = text.trimmed();
    if (const QRegularExpressionMatch m = both.match(t); m.hasMatch()) {
        const int width = m.captured(1).toInt();
        const int height = m.captured(2).toInt();
        // The digit pattern still allows "000x800", so zeros are rejected here. The other patterns
        // cannot match that text either, so it ends as none.
        if (width > 0 && height > 0)
            return Size{.width = width, .height = height, .percent = {},
                        .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@ × %@")),
                                                 {QString::number(width), QString::number(height)})};
    }
    if (const QRegularExpressionMatch m = percent.match(t); m.hasMatch()) {
        const int value = m.captured(1).toInt();
        // "window 50%" is accepted. "window 150%" fails this range check, and "window 5%" fails
        // the two-to-three-digit pattern, so both end as none.
        if (value >= 10 && value <= 100)
            return Size{.width = {}, .height = {}, .percent = value,
                        .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@%% of the screen")),
                                                 {QString::number(value)})};
    }
    if (const QRegularExpressionMatch m = side.match(t); m.hasMatch()) {
        const int value = m.captured(1).toInt();
        // "window 000 wide" matches the pattern but gives 0, so the text asks for nothing.
        if (value <= 0)
            return std::nullopt;
        if (m.captured(2) == QLatin1String("wide"))
            return Size{.width = value, .height = {}, .percent = {},
                        .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@ wide")),
                                                 {QString::number(value)})};
        // Both "tall" and "high" set the height.
        return Size{.width = {}, .height = value, .percent = {},
                    .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@ tall")),
                                             {QString::number(value)})};
    }
    return std::nullopt;
}

ResultItem row(const Size& size, const QuickEnvironment& env)
{
    // The action keeps pointers to the environment's services and search environment, so env must
    // outlive the row. The Size is copied into the action.
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    ResultItem item{
        .id = QStringLiteral("window:size"),
        .title = size.title,
        .subtitle = Localization::string(QStringLiteral("The front window, centred where it is")),
        .icon = ItemIcon::symbol(QStringLiteral("rectangle.resize")),
        .accessory = QStringLiteral("⏎"),
        .action = ResultItem::Action::run([services, search, size] {
            search->ui().hidePalette();
            // A returned message means the resize failed and is reported; on success nothing more
            // is shown.
            if (const std::optional<QString> failure = services->resizeFrontWindow(size))
                services->report(*failure);
        }),
    };
    item.primaryLabel = Localization::string(QStringLiteral("Resize"));
    return item;
}

// Example: window (100,100,800,600), screen (0,0,1920,1080), 50%: the size is 960×540 and the
// centre is (500,400). The frame starts at (20,130); the left is clamped into [0,960] and the top
// into [0,540], so it stays (20,130,960,540).
QRect resized(const QRect& window, const QRect& screen, const Size& size)
{
    int width = window.width();
    int height = window.height();
    if (size.percent) {
        // Integer division truncates: 1366 × 33 / 100 gives 450.
        width = screen.width() * *size.percent / 100;
        height = screen.height() * *size.percent / 100;
    }
    // A side given explicitly replaces the current or percent value. Capping at the screen's size
    // keeps each clamp's upper bound at or above its lower bound, which std::clamp requires.
    width = std::min(size.width.value_or(width), screen.width());
    height = std::min(size.height.value_or(height), screen.height());
    const QPoint centre(window.x() + window.width() / 2, window.y() + window.height() / 2);
    QRect frame(centre.x() - width / 2, centre.y() - height / 2, width, height);
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.left() + screen.width() - width));
    frame.moveTop(std::clamp(frame.top(), screen.top(), screen.top() + screen.height() - height));
    return frame;
}

} // namespace pelko::WindowSizeRequest
