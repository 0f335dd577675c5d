/*
 * Builds single result rows whose actions change the system, start something or hand the query on.
 * Each function captures pointers to the environment's services and search into its action
 * lambdas, so the environment must outlive the rows. Most actions hide the palette first, then do
 * their work, and report failures through services->report. Some actions move to another mode
 * instead, such as currency (through the script command's mode) and quicklink (through the URL
 * opener). amountText formats the currency title's amount.
 */
#include "app/Quick/CommandRows.h"

#include "app/Model/PaletteMode.h"
#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/calc/DurationParser.h"
#include "core/i18n/Localization.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"
#include "platform/Volume.h"

#include <QLocale>
#include <QUrl>

#include <cmath>
#include <limits>
#include <set>

namespace pelko::CommandRows {

namespace {

// The accessory shown by rows that run on Return.
const QString kReturn = QStringLiteral("⏎");

// The coin tickers whose rates come from the coin price service rather than the daily reference
// rates; the same tickers the currency parser reads.
bool isCoin(const QString& code)
{
    // The set is built once. Lookups lowercase the code, so "BTC" matches too.
    static const std::set<QString> coins{"btc", "eth", "sol", "xrp", "ada", "doge", "ltc",
                                         "bnb", "dot", "usdt", "usdc", "avax", "link"};
    return coins.count(code.toLower()) > 0;
}

} // namespace

QString amountText(double amount)
{
    // The integer path needs a finite, whole value inside qint64's range. The upper bound is
    // strict because double(max) rounds up to 2^63, which qint64 cannot hold. For example, 12.0
    // gives "12", 12.5 gives "12.5", and 1e30 falls through to the shortest form "1e+30".
    if (std::isfinite(amount) && amount == std::trunc(amount)
        && amount >= double(std::numeric_limits<qint64>::min()) && amount < double(std::numeric_limits<qint64>::max()))
        return QString::number(qint64(amount));
    return QString::number(amount, 'g', QLocale::FloatingPointShortest);
}

ResultItem currency(const CurrencyQuery::Request& request, const ScriptCommand& command, const QuickEnvironment& env)
{
    // Either side being a coin picks the coin source, so "usd to btc" counts.
    const QString source = isCoin(request.from) || isCoin(request.to)
                               ? Localization::string(QStringLiteral("CoinGecko spot price"))
                               : Localization::string(QStringLiteral("Daily reference rates"));
    // Three parts joined by " · ": the rate source, the internet note, and the equivalent command
    // text.
    const QString subtitle = QStringList{source, Localization::string(QStringLiteral("needs internet")),
                                         QuickText::fill(Localization::string(QStringLiteral("the same as cur %@")),
                                                         {request.text()})}
                                 .join(QStringLiteral(" · "));
    const SearchEnvironment* search = &env.search;
    ResultItem row{
        .id = QStringLiteral("currency:inline"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Convert %@ %@ to %@")),
                                 {amountText(request.amount), request.from.toUpper(), request.to.toUpper()}),
        .subtitle = subtitle,
        .icon = ItemIcon::symbol(QStringLiteral("dollarsign.circle")),
        .accessory = kReturn,
        .action = ResultItem::Action::run([search, command, text = request.text()] {
            // Enters the mode of the captured currency command with the request's text, so the
            // conversion runs there and not in this row.
            search->ui().enter(PaletteMode::commandFor(command), text);
        }),
    };
    row.primaryLabel = Localization::string(QStringLiteral("Convert"));
    return row;
}

ResultItem volume(int level, const QuickEnvironment& env)
{
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    // Level 0 shows a muted speaker, 1 to 49 one wave, and 50 or more three waves.
    const QString symbol = level == 0  ? QStringLiteral("speaker.slash")
                           : level < 50 ? QStringLiteral("speaker.wave.1")
                                        : QStringLiteral("speaker.wave.3");
    ResultItem row{
        .id = QStringLiteral("volume:set"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Set volume to %@%%")), {QString::number(level)}),
        .subtitle = Localization::string(QStringLiteral("Output volume · Return applies it")),
        .icon = ItemIcon::symbol(symbol),
        .accessory = kReturn,
        .action = ResultItem::Action::run([volume = env.volume, services, search, level] {
            search->ui().hidePalette();
            // env.volume may be null. Both a missing volume control and a refused setLevel lead to
            // the same report.
            if (!volume || !volume->setLevel(level))
                services->report(Localization::string(QStringLiteral("No sound server took the volume.")));
        }),
    };
    row.primaryLabel = Localization::string(QStringLiteral("Set Volume"));
    return row;
}

ResultItem brightness(int level, const QuickEnvironment& env)
{
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    ResultItem row{
        .id = QStringLiteral("brightness:set"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Set brightness to %@%%")), {QString::number(level)}),
        .subtitle = Localization::string(QStringLiteral("Built-in and external displays · Return applies it")),
        .icon = ItemIcon::symbol(level < 40 ? QStringLiteral("sun.min") : QStringLiteral("sun.max")),
        .accessory = kReturn,
        .action = ResultItem::Action::run([services, search, level] {
            search->ui().hidePalette();
            // A result of zero is taken to mean that no display accepted the value, and the report
            // names the keyboard keys as a fallback.
            if (services->setBrightness(level) == 0)
                services->report(Localization::string(
                    QStringLiteral("No display accepted a brightness value. The keyboard keys still work.")));
        }),
    };
    row.primaryLabel = Localization::string(QStringLiteral("Set Brightness"));
    return row;
}

ResultItem wakeAlarm(const QDateTime& fires, const QuickEnvironment& env)
{
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    const QDateTime now = env.clock.now();
    const QTimeZone zone = env.clock.timeZone();
    // "Today" only when the alarm is still ahead and falls on today's date in the clock's zone.
    // Anything else reads "Tomorrow": at 22:00, an alarm at 07:00 the next day falls on a
    // different date.
    const bool today = fires > now && fires.toTimeZone(zone).date() == now.toTimeZone(zone).date();
    ResultItem row{
        .id = QStringLiteral("alarm:wake"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Set an alarm for %@")),
                                 {env.clock.locale().toString(fires.toTimeZone(zone).time(), QLocale::ShortFormat)}),
        .subtitle = today ? Localization::string(QStringLiteral("Today · rings on top of everything"))
                          : Localization::string(QStringLiteral("Tomorrow · rings on top of everything")),
        .icon = ItemIcon::symbol(QStringLiteral("alarm")),
        .accessory = kReturn,
        .action = ResultItem::Action::run([services, search, fires] {
            search->ui().hidePalette();
            // Alarms have a total of 0 and isAlarm set; timers carry their length as total.
            services->addTimer({.label = QStringLiteral("Alarm"), .fires = fires, .total = 0, .isAlarm = true});
        }),
    };
    row.primaryLabel = Localization::string(QStringLiteral("Set Alarm"));
    return row;
}

ResultItem quickTimer(std::int64_t seconds, const QuickEnvironment& env)
{
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    // The clock is captured so that the fire time is computed when the row is chosen, not when it
    // is built. A 300-second row built at 10:00 and chosen at 10:02 fires at 10:07.
    Clock* clock = &env.clock;
    return ResultItem{
        .id = QStringLiteral("timer:quick"),
        .title = QuickText::fill(Localization::string(QStringLiteral("Start a %@ timer")), {DurationParser::spoken(seconds)}),
        .subtitle = Localization::string(QStringLiteral("Rings on top of whatever you are doing")),
        .icon = ItemIcon::symbol(QStringLiteral("timer")),
        .accessory = QStringLiteral("Return"),
        .action = ResultItem::Action::run([services, search, clock, seconds] {
            search->ui().hidePalette();
            services->addTimer({.label = QStringLiteral("Timer"), .fires = clock->now().addSecs(seconds),
                                .total = seconds, .isAlarm = false});
        }),
    };
}

ResultItem qrCode(const QString& text, const QImage& image, const QuickEnvironment& env)
{
    QuickServices* services = &env.services;
    const SearchEnvironment* search = &env.search;
    ResultItem row{
        .id = QStringLiteral("qr"),
        .title = QuickText::fill(Localization::string(QStringLiteral("QR code for “%@”")), {text}),
        .subtitle = Localization::string(QStringLiteral("Return copies the image · Ctrl+⏎ pastes it")),
        .icon = ItemIcon::image(QIcon(QPixmap::fromImage(image))),
        .accessory = QStringLiteral("Copy"),
        .action = ResultItem::Action::run([services, search, image] {
            services->copyImage(image);
            search->ui().hidePalette();
        }),
    };
    // The alternate action copies the same image and then finishes a paste instead of only hiding.
    row.alternateAction = [services, search, image] {
        services->copyImage(image);
        search->ui().finishPaste();
    };
    row.primaryLabel = Localization::string(QStringLiteral("Copy Image"));
    row.alternateLabel = Localization::string(QStringLiteral("Paste Image"));
    row.extraActions.push_back(ExtraAction{
        .id = QStringLiteral("qr.save"),
        .title = QStringLiteral("Save PNG…"),
        .symbol = QStringLiteral("square.and.arrow.down"),
        .action = [services, image] {
            // saveImage returns failure text. No value means the image was saved, and nothing is
            // reported.
            if (std::optional<QString> failure = services->saveImage(image))
                services->report(*failure);
        },
    });
    return row;
}

std::optional<ResultItem> quicklink(const Quicklink& link, const QString& argument, const QuickEnvironment& env)
{
    // An empty argument removes every placeholder: the site's own page opens.
    const std::optional<QUrl> filled = link.urlFor(argument);
    // No row when the link gives no URL for this argument or the URL has no scheme.
    if (!filled || filled->scheme().isEmpty())
        return std::nullopt;
    const QUrl& url = *filled;
    const QString title = argument.isEmpty()
                              ? QStringLiteral("Open ") + link.name
                              : QStringLiteral("Search ") + link.name + QStringLiteral(" for “") + argument + QStringLiteral("”");
    const SearchEnvironment* search = &env.search;
    // The fully encoded form is the string both opened and copied.
    const QString absolute = url.toString(QUrl::FullyEncoded);
    // The same key serves as id and usageKey, so usage is counted per keyword, whatever the
    // argument.
    const QString key = QStringLiteral("quicklink:") + link.keyword;
    ResultItem row{
        .id = key,
        .title = title,
        .subtitle = url.host().isEmpty() ? link.url : url.host(),
        .icon = ItemIcon::symbol(QStringLiteral("magnifyingglass")),
        .accessory = QStringLiteral("Open"),
        .usageKey = key,
        .action = ResultItem::Action::run([search, absolute] {
            search->ui().hidePalette();
            search->ui().open(absolute);
        }),
    };
    row.alternateAction = [search, absolute] {
        search->ui().copyAndHide(absolute);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Open"));
    row.alternateLabel = Localization::string(QStringLiteral("Copy URL"));
    return row;
}

ResultItem ask(const QString& trimmed, const QuickEnvironment& env)
{
    QuickServices* services = &env.services;
    // The subtitle quotes the query and adds the assistant's privacy note. The action hands the
    // query to services->ask and does not hide the palette itself.
    return ResultItem{
        .id = QStringLiteral("ask"),
        .title = Localization::string(QStringLiteral("Ask AI")),
        .subtitle = QStringLiteral("“") + trimmed + QStringLiteral("” · ") + services->assistantPrivacyNote(),
        .icon = ItemIcon::symbol(services->assistantSymbol()),
        .accessory = kReturn,
        .action = ResultItem::Action::run([services, trimmed] { services->ask(trimmed); }),
    };
}

} // namespace pelko::CommandRows
