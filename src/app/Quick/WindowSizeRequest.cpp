#include "app/Quick/WindowSizeRequest.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"

#include <QRegularExpression>

namespace pelko::WindowSizeRequest {

std::optional<Size> parse(const QString& text)
{
    static const QString lead = QStringLiteral("^(?:resize\\s+)?(?:the\\s+)?window\\s+(?:to\\s+)?");
    static const QRegularExpression both(lead + QStringLiteral("(\\d{3,4})\\s*[x×*]\\s*(\\d{3,4})$"));
    static const QRegularExpression percent(lead + QStringLiteral("(\\d{2,3})\\s*%$"));
    static const QRegularExpression side(lead + QStringLiteral("(\\d{3,4})\\s+(wide|tall|high)$"));

    const QString t = text.trimmed();
    if (const QRegularExpressionMatch m = both.match(t); m.hasMatch()) {
        const int width = m.captured(1).toInt();
        const int height = m.captured(2).toInt();
        if (width > 0 && height > 0)
            return Size{.width = width, .height = height, .percent = {},
                        .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@ × %@")),
                                                 {QString::number(width), QString::number(height)})};
    }
    if (const QRegularExpressionMatch m = percent.match(t); m.hasMatch()) {
        const int value = m.captured(1).toInt();
        if (value >= 10 && value <= 100)
            return Size{.width = {}, .height = {}, .percent = value,
                        .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@%% of the screen")),
                                                 {QString::number(value)})};
    }
    if (const QRegularExpressionMatch m = side.match(t); m.hasMatch()) {
        const int value = m.captured(1).toInt();
        if (value <= 0)
            return std::nullopt;
        if (m.captured(2) == QLatin1String("wide"))
            return Size{.width = value, .height = {}, .percent = {},
                        .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@ wide")),
                                                 {QString::number(value)})};
        return Size{.width = {}, .height = value, .percent = {},
                    .title = QuickText::fill(Localization::string(QStringLiteral("Resize window to %@ tall")),
                                             {QString::number(value)})};
    }
    return std::nullopt;
}

ResultItem row(const Size& size, const QuickEnvironment& env)
{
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
            if (!services->resizeFrontWindow(size.width, size.height, size.percent))
                services->report(Localization::string(QStringLiteral("No window to resize.")));
        }),
    };
    item.primaryLabel = Localization::string(QStringLiteral("Resize"));
    return item;
}

} // namespace pelko::WindowSizeRequest
