/*
 * Turns one typed query into the quick-answer rows of the root mode. answers trims the query once,
 * derives its lower-cased and English-localized forms, and runs a fixed sequence of recognisers,
 * each gated by the disabled features or a services capability. A shell command, an inbox capture
 * or a non-empty path listing returns at once as the only rows. Every other match is appended to
 * one vector in order, with value, color, developer and definition rows last. An assistant row
 * goes to trailing only when nothing else matched. Row actions keep a pointer to the environment,
 * so it must outlive them.
 */
#include "app/Quick/QuickAnswers.h"

#include "app/Model/Features.h"
#include "app/Quick/ClipboardCount.h"
#include "app/Quick/ColorAnswers.h"
#include "app/Quick/CommandRows.h"
#include "app/Quick/QuickCapture.h"
#include "app/Quick/RecentAnswers.h"
#include "app/Quick/ReminderCapture.h"
#include "app/Quick/TypedContact.h"
#include "app/Quick/URLShortener.h"
#include "app/Quick/WindowSizeRequest.h"
#include "app/Quick/QRCode.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/calc/CurrencyQuery.h"
#include "core/calc/DateMath.h"
#include "core/calc/DevTools.h"
#include "core/calc/DevUtilities.h"
#include "core/calc/DurationParser.h"
#include "core/calc/TimeZoneLookup.h"
#include "core/calc/UnitConverter.h"
#include "core/i18n/Localization.h"
#include "core/text/Trim.h"
#include "core/i18n/QueryLocalization.h"
#include "core/quick/Dictionary.h"
#include "core/quicklinks/Quicklinks.h"
#include "core/search/SearchSettings.h"
#include "core/util/Clock.h"

#include <QUrl>

namespace pelko::QuickAnswers {

namespace {

// At most the first six conversions, in the order the converter returns them, become rows.
constexpr int kUnitRows = 6;
// Passed to the time zone lookup as its row limit.
constexpr int kZoneRows = 5;
// Durations below 30 seconds produce no quick timer row, even when they parse.
constexpr std::int64_t kShortestTimer = 30;
// Passed as the size argument of QRCode::image.
constexpr double kQRSize = 512;

// The three forms of the query every step reads one of.
struct Forms {
    // Spaces and tabs trimmed from both ends, case kept; the form used by path, capture and color
    // recognisers.
    QString trimmed;
    // The trimmed form lower-cased; used by phrase matchers such as window sizes, app installs and
    // screenshots.
    QString lower;
    // The trimmed form passed through QueryLocalization::toEnglish, so the phrase parsers see
    // English keywords.
    QString english;
};

// Moves every element of more to the end of rows in their order; an empty vector leaves rows
// unchanged.
void append(std::vector<ResultItem>& rows, std::vector<ResultItem> more)
{
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The currency script command: the first in registry order whose keyword is exactly "cur".
const ScriptCommand* currencyCommand(const QuickEnvironment& env)
{
    // Commands without a keyword are skipped; none matching gives null, and the caller then offers
    // no currency row.
    for (const ScriptCommand& command : env.search.commands().commands())
        if (command.manifest.keyword && *command.manifest.keyword == QLatin1String("cur"))
            return &command;
    return nullptr;
}

// Three parsers are tried in order and the first result wins: a full request, then a bare amount,
// then a price, the last two using the currency code of the clock's locale, which may be none.
std::optional<CurrencyQuery::Request> currencyRequest(const QString& english, const Clock& clock)
{
    if (auto request = CurrencyQuery::parse(english))
        return request;
    const std::optional<QString> local = CurrencyQuery::localCode(clock.locale());
    if (auto request = CurrencyQuery::parseAmount(english, local))
        return request;
    return CurrencyQuery::parsePrice(english, local);
}

// Appends date math, the quick timer and unit conversions, in that order, after the command-like
// rows.
void valueSteps(const Forms& q, const QuickEnvironment& env, const QSet<Feature>& off, std::vector<ResultItem>& rows)
{
    Clock& clock = env.clock;
    // Relative expressions are resolved against the clock's current time and its calendar.
    if (auto date = DateMath::evaluate(q.english, clock.now(), DateMath::Calendar::from(clock)))
        rows.push_back(copyItem(QStringLiteral("datemath"), date->title, date->subtitle,
                                QStringLiteral("calendar.badge.clock"), date->value, env));

    // The timer row needs both the feature left on and the timer capability present in this build.
    if (!off.contains(Feature::timers) && env.services.has(QuickServices::Capability::timers))
        if (auto seconds = DurationParser::strictSeconds(q.english); seconds && *seconds >= kShortestTimer)
            rows.push_back(CommandRows::quickTimer(*seconds, env));

    const std::vector<UnitConversion> conversions = UnitConverter::convert(q.trimmed);
    // The row id carries the index and the target symbol, e.g. "unit:0:km", so two conversions to
    // one symbol still get distinct ids.
    for (int i = 0; i < int(conversions.size()) && i < kUnitRows; ++i) {
        const UnitConversion& conversion = conversions[size_t(i)];
        // The copied value is the formatted number with commas removed, so "1,234.5" is copied as
        // "1234.5".
        rows.push_back(copyItem(QStringLiteral("unit:%1:").arg(i) + conversion.toSymbol, conversion.formatted(),
                                conversion.input() + QStringLiteral(" · ") + conversion.category,
                                QStringLiteral("arrow.left.arrow.right"),
                                UnitConverter::formatNumber(conversion.result).remove(u','), env));
    }
}

// Appends developer utility rows and then time zone rows.
void developerSteps(const Forms& q, const QuickEnvironment& env, const QSet<Feature>& off, std::vector<ResultItem>& rows)
{
    Clock& clock = env.clock;
    // With the developer feature on, utilities always run; with it off, they still run when
    // DevTools finds nothing for the trimmed query. DevTools is evaluated only in the second case.
    const bool shown = !off.contains(Feature::developer)
                       || DevTools::results(q.trimmed, clock.now(), clock.timeZone()).empty();
    if (shown) {
        const DevUtilities::Results utilities = DevUtilities::results(q.english, clock.now(), clock.timeZone());
        // Each utility row gets the id "dev:" plus its index, and a result marked concealed is
        // copied as a secret.
        for (int i = 0; i < int(utilities.size()); ++i) {
            const DevResult& result = utilities[size_t(i)];
            rows.push_back(copyItem(QStringLiteral("dev:%1").arg(i), result.title, result.subtitle,
                                    QStringLiteral("chevron.left.forwardslash.chevron.right"), result.value, env,
                                    result.concealed ? Secrecy::concealed : Secrecy::plain));
        }
    }
    // Time zone rows need the places table; returning here skips only them, since they are the
    // last step.
    if (!canSearch(env.tableReady, LookupTable::places))
        return;
    // Each zone row shows and copies the zone's time text; its id is "tz:" plus the zone
    // identifier.
    for (const ZoneResult& zone : TimeZoneLookup::lookup(q.english, clock.now(), clock.timeZone(), kZoneRows))
        rows.push_back(copyItem(QStringLiteral("tz:") + zone.identifier, zone.time, zone.detail,
                                QStringLiteral("clock"), zone.time, env));
}

} // namespace

namespace {

// Chooses the concealed copy for secrets; the result's truth value tells the callers whether the
// copy went through.
Availability copied(const QString& value, SearchDesktop& ui, Secrecy secrecy)
{
    return secrecy == Secrecy::concealed ? ui.copyConcealedText(value) : ui.copyText(value);
}

} // namespace

// The palette hides only after a successful copy; on refusal nothing more happens here.
void copyValue(const QString& value, const QuickEnvironment& env, Secrecy secrecy)
{
    SearchDesktop& ui = env.search.ui();
    if (copied(value, ui, secrecy))
        ui.hidePalette();
}

// Same as copyValue, but a successful copy is followed by finishPaste instead of hiding the
// palette.
void pasteValue(const QString& value, const QuickEnvironment& env, Secrecy secrecy)
{
    SearchDesktop& ui = env.search.ui();
    if (copied(value, ui, secrecy))
        ui.finishPaste();
}

ResultItem copyItem(const QString& id, const QString& title, const QString& subtitle, const QString& symbol,
                    const QString& value, const QuickEnvironment& env, Secrecy secrecy)
{
    // Both actions capture the environment by pointer and the value and secrecy by copy, so a row
    // stays valid only while env lives.
    const QuickEnvironment* environment = &env;
    ResultItem row{
        .id = id,
        .title = title,
        .subtitle = subtitle,
        .icon = ItemIcon::symbol(symbol),
        .accessory = QStringLiteral("Copy"),
        .action = ResultItem::Action::run([environment, value, secrecy] { copyValue(value, *environment, secrecy); }),
    };
    // The alternate action pastes the same value with the same secrecy as the primary copy.
    row.alternateAction = [environment, value, secrecy] { pasteValue(value, *environment, secrecy); };
    row.primaryLabel = Localization::string(QStringLiteral("Copy"));
    row.alternateLabel = Localization::string(QStringLiteral("Paste"));
    // Mirrors the secrecy so the row itself can be shown concealed.
    row.concealed = secrecy == Secrecy::concealed;
    return row;
}

// Recognisers run in a fixed order; the first three can end the call early, and all later ones
// only append.
Answers answers(const QString& query, const QuickEnvironment& env)
{
    Forms q;
    q.trimmed = trimSpacesAndTabs(query);
    // An all-blank query yields empty rows and an empty trailing list.
    if (q.trimmed.isEmpty())
        return {};
    q.lower = q.trimmed.toLower();
    q.english = QueryLocalization::toEnglish(q.trimmed);

    QuickServices& services = env.services;
    // The disabled features are read from the preferences once per call and shared by every gate
    // below.
    const QSet<Feature> off = Features(env.search.prefs).disabled();
    auto on = [&off](Feature feature) { return !off.contains(feature); };
    Answers out;
    std::vector<ResultItem>& rows = out.rows;

    // A shell command, an inbox capture and a listed path claim the query alone.
    if (on(Feature::developer))
        if (auto shell = services.shellCommand(q.trimmed))
            return Answers{std::move(*shell), {}};
    // The inbox capture is checked before the path test, so "note: /tmp" becomes a capture, not a
    // listing.
    if (on(Feature::files))
        if (auto text = QuickCapture::text(q.trimmed))
            return Answers{QuickCapture::items(*text, env), {}};
    // A path-looking query whose listing is empty falls through to the remaining recognisers.
    if (on(Feature::files) && services.looksLikePath(q.trimmed)) {
        std::vector<ResultItem> listed = services.pathItems(q.trimmed);
        if (!listed.empty())
            return Answers{std::move(listed), {}};
    }

    // Contact rows are offered regardless of feature switches.
    append(rows, TypedContact::rows(q.trimmed, env));

    if (on(Feature::personal))
        if (auto request = ReminderCapture::parse(q.english, env.clock.now()))
            rows.push_back(ReminderCapture::row(*request, env));

    if (on(Feature::windows))
        if (auto size = WindowSizeRequest::parse(q.lower))
            rows.push_back(WindowSizeRequest::row(*size, env));

    // With no shortener in the environment this step is skipped.
    if (env.shortener)
        if (auto link = env.shortener->request(q.english))
            rows.push_back(env.shortener->row(*link, env));

    // The request is parsed before the command is looked up; both must succeed for the currency
    // row.
    if (auto request = currencyRequest(q.english, env.clock))
        if (const ScriptCommand* command = currencyCommand(env))
            rows.push_back(CommandRows::currency(*request, *command, env));

    if (on(Feature::personal))
        if (auto event = services.eventCapture(q.trimmed))
            append(rows, std::move(*event));

    if (on(Feature::media)) {
        if (auto level = VolumeCommand::level(q.english))
            rows.push_back(CommandRows::volume(*level, env));
        if (auto level = services.brightnessLevel(q.english))
            rows.push_back(CommandRows::brightness(*level, env));
    }

    if (on(Feature::timers) && services.has(QuickServices::Capability::timers)) {
        // Besides an alarm text, the English query must begin with "wake" before any alarm date is
        // computed.
        if (auto text = services.alarmText(q.english); text && q.english.startsWith(QLatin1String("wake")))
            if (auto date = services.alarmTime(*text, env.clock.now()))
                rows.push_back(CommandRows::wakeAlarm(*date, env));
        if (auto seconds = services.sleepSeconds(q.english))
            if (auto row = services.sleepRow(*seconds))
                rows.push_back(std::move(*row));
        if (auto minutes = services.pomodoroMinutes(q.english))
            if (auto row = services.pomodoroRow(*minutes))
                rows.push_back(std::move(*row));
    }

    // The clipboard counter gets the lower-cased English form, whereas app installs and
    // screenshots get the lower-cased untranslated form.
    if (auto counted = ClipboardCount::rows(q.english.toLower(), env))
        append(rows, std::move(*counted));
    if (auto installs = AppInstalls::rows(q.lower, env))
        append(rows, std::move(*installs));
    if (auto shots = Screenshots::rows(q.lower, env))
        append(rows, std::move(*shots));

    // mid(5) drops the five characters of "open " from the case-kept text, so "Open Downloads"
    // asks for the folder "Downloads".
    if (on(Feature::files) && q.lower.startsWith(QLatin1String("open ")))
        if (auto path = services.folderPath(q.trimmed.mid(5), env.homeFolder))
            append(rows, services.pathItems(*path));

    // The QR row is offered only while the "qr" extension is installed.
    if (services.installedExtensions().contains(QStringLiteral("qr")))
        if (auto text = QRCode::text(q.trimmed))
            if (auto image = QRCode::image(*text, kQRSize))
                rows.push_back(CommandRows::qrCode(*text, *image, env));

    // Quicklinks are matched against the raw query, untrimmed.
    if (auto match = Quicklinks::match(query, env.search.quicklinks().quicklinks()))
        if (auto row = CommandRows::quicklink(match->link, match->argument, env))
            rows.push_back(std::move(*row));

    valueSteps(q, env, off, rows);
    append(rows, ColorAnswers::rows(q.trimmed, env));
    if (auto request = PaletteGenerator::request(q.trimmed))
        append(rows, PaletteResults::items(*request, env));
    developerSteps(q, env, off, rows);

    // A definition row comes after all value and developer rows.
    if (auto target = definitionTarget(q.trimmed))
        if (auto row = definitionRow(*target, env))
            rows.push_back(std::move(*row));

    // The assistant row needs the feature on, no rows at all, an assistant that reports no
    // problem, and the settings offering it for this text.
    if (on(Feature::assistant) && rows.empty() && !services.assistantStatus()
        && SearchSettings(env.search.prefs).offersAssistant(q.trimmed))
        out.trailing.push_back(CommandRows::ask(q.trimmed, env));
    return out;
}

// Recognises three forms: a leading prefix, "what does X mean" and a single word followed by "
// definition" or " meaning". Only the first may return an empty target.
std::optional<QString> definitionTarget(const QString& trimmed)
{
    QString text = trimmed.trimmed();
    // Strips every trailing "?" and ".", so "gamut?." becomes "gamut".
    while (text.endsWith(u'?') || text.endsWith(u'.'))
        text.chop(1);
    const QString lower = text.toLower();
    static const QStringList prefixes{
        QStringLiteral("define "),         QStringLiteral("def "),
        QStringLiteral("dict "),           QStringLiteral("definition of "),
        QStringLiteral("meaning of "),     QStringLiteral("what is the meaning of "),
        QStringLiteral("what does the word "),
    };
    // The first matching prefix wins. "define ?" becomes "define " after the chop and returns an
    // empty target, which definitionRow rejects.
    for (const QString& prefix : prefixes) {
        if (!lower.startsWith(prefix))
            continue;
        QString target = text.mid(prefix.size()).trimmed();
        // "what does the word cat mean" leaves "cat mean" after the prefix, and chopping the five
        // characters of " mean" gives "cat".
        if (prefix == QLatin1String("what does the word ") && target.toLower().endsWith(QLatin1String(" mean")))
            target = target.chopped(5).trimmed();
        return target;
    }
    // 10 is the length of "what does " and 15 adds " mean". "what does cat mean" (18) gives
    // mid(10, 3) = "cat". "what does mean" (14) also matches both ends, and gives an empty string.
    if (lower.startsWith(QLatin1String("what does ")) && lower.endsWith(QLatin1String(" mean")))
        return text.size() >= 15 ? text.mid(10, text.size() - 15).trimmed() : QString();
    // Only a single word is accepted here: "cat meaning" gives "cat", while "big cat meaning"
    // gives none.
    for (const QLatin1String ending : {QLatin1String(" definition"), QLatin1String(" meaning")}) {
        if (!lower.endsWith(ending))
            continue;
        const QString target = text.chopped(ending.size()).trimmed();
        if (target.contains(u' '))
            return std::nullopt;
        return target;
    }
    return std::nullopt;
}

std::optional<ResultItem> definitionRow(const QString& target, const QuickEnvironment& env)
{
    // Gives none for an empty target, a missing dictionary or a dictionary table not yet
    // searchable.
    if (target.isEmpty() || !env.dictionary || !canSearch(env.tableReady, LookupTable::dictionary))
        return std::nullopt;
    const std::optional<QString> entry = env.dictionary->definition(target);
    if (!entry)
        return std::nullopt;
    // Newlines become spaces and simplified collapses runs of whitespace; an entry blank after
    // that gives none.
    const QString line = QString(*entry).replace(u'\n', u' ').simplified();
    if (line.isEmpty())
        return std::nullopt;
    const QuickEnvironment* environment = &env;
    ResultItem row{
        .id = QStringLiteral("define:") + target,
        .title = target,
        .subtitle = line,
        .icon = ItemIcon::symbol(QStringLiteral("character.book.closed")),
        .accessory = QStringLiteral("Dictionary"),
        .action = ResultItem::Action::run([environment, target] {
            // The palette is hidden before the URL is opened, even if the URL turns out invalid.
            environment->search.ui().hidePalette();
            const QUrl url(QStringLiteral("dict://") + QString::fromLatin1(QUrl::toPercentEncoding(target, "/")));
            if (url.isValid())
                environment->search.ui().open(url.toString(QUrl::FullyEncoded));
        }),
    };
    // The alternate action copies the one-line definition as plain text.
    row.alternateAction = [environment, line] { copyValue(line, *environment); };
    row.primaryLabel = Localization::string(QStringLiteral("Open in Dictionary"));
    row.alternateLabel = Localization::string(QStringLiteral("Copy definition"));
    return row;
}

} // namespace pelko::QuickAnswers
