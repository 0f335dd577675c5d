/*
 * Recognises currency questions in three shapes and turns them into a Request for the currency
 * command; no rates are looked up here. Each parser matches the prepared query against a fixed
 * pattern, reads the amount with the one-comma rule, and maps words to codes through code().
 * code() consults the code and ticker sets before the name tables. localCode() supplies the
 * fallback target that parseAmount() and parsePrice() take as an argument.
 */
#include "core/calc/CurrencyQuery.h"

#include "core/calc/DecimalFormat.h"
#include "core/calc/NumberReading.h"
#include "core/text/SpaceTrim.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

namespace pelko::CurrencyQuery {

namespace {

// The codes are lower-case. localCode() returns a locale's currency only when it appears in this
// set.
const std::set<QString>& codes()
{
    static const std::set<QString> set{"usd", "eur", "gbp", "jpy", "chf", "cad", "aud", "nzd", "cny", "hkd", "sgd", "sek",
                                       "nok", "dkk", "pln", "czk", "huf", "ron", "bgn", "try", "isk", "mkd", "rsd", "bam",
                                       "all", "hrk", "uah", "rub", "inr", "krw", "thb", "idr", "myr", "php", "brl", "mxn",
                                       "ars", "clp", "cop", "zar", "ils", "aed", "sar", "egp", "ngn", "kes"};
    return set;
}

// parsePrice() answers only for tickers in this set, so "usd price" gives none.
const std::set<QString>& crypto()
{
    static const std::set<QString> set{"btc", "eth", "sol", "xrp", "ada", "doge", "ltc", "bnb", "dot", "usdt", "usdc", "avax", "link"};
    return set;
}

const std::map<QString, QString>& names()
{
    // Each word form maps to a code that appears in codes().
    static const std::map<QString, QString> table{
        {"dollar", "usd"}, {"dollars", "usd"}, {"euro", "eur"},   {"euros", "eur"},  {"pound", "gbp"},  {"pounds", "gbp"},
        {"sterling", "gbp"}, {"yen", "jpy"},   {"franc", "chf"},  {"francs", "chf"}, {"denar", "mkd"},  {"denars", "mkd"},
        {"denari", "mkd"}, {"dinar", "rsd"},   {"dinars", "rsd"}, {"yuan", "cny"},   {"rupee", "inr"},  {"rupees", "inr"},
        {"won", "krw"},    {"lira", "try"},    {"krona", "sek"},  {"kroner", "nok"}, {"zloty", "pln"},  {"real", "brl"},
        {"peso", "mxn"},   {"pesos", "mxn"},   {"rand", "zar"},   {"shekel", "ils"}, {"dirham", "aed"}, {"riyal", "sar"},
    };
    return table;
}

const std::map<QString, QString>& coinNames()
{
    static const std::map<QString, QString> table{
        {"bitcoin", "btc"},  {"ethereum", "eth"}, {"ether", "eth"},     {"solana", "sol"},    {"ripple", "xrp"},
        {"cardano", "ada"},  {"dogecoin", "doge"}, {"litecoin", "ltc"}, {"tether", "usdt"},   {"polkadot", "dot"},
        {"avalanche", "avax"}, {"chainlink", "link"},
    };
    return table;
}

// Amounts follow the one comma rule of typed numbers: "12,5" is twelve and a half, "1,000" a
// thousand.
std::optional<double> amount(const QString& digits)
{
    const auto reading = NumberReading::readDecimal(digits);
    // The reading must cover the whole text and be finite. A reading that stops before the end
    // gives none.
    if (!reading || reading->end != digits.size() || !std::isfinite(reading->value))
        return std::nullopt;
    return reading->value;
}

} // namespace

QString Request::text() const
{
    QString number;
    // The test for a whole number also needs std::isfinite, because the truncation of infinity
    // equals itself. Non-zero amounts below 0.0001 take the shortest 'g' form, which may be
    // exponential. Every other amount uses DecimalFormat::shortest.
    if (std::isfinite(amount) && amount == std::trunc(amount))
        number = DecimalFormat::fixed(amount, 0, false); // every digit, however large
    else if (std::fabs(amount) < 0.0001 && amount != 0)
        number = QString::number(amount, 'g', QLocale::FloatingPointShortest);
    else
        number = DecimalFormat::shortest(amount);
    return number + QLatin1Char(' ') + from + QStringLiteral(" to ") + to;
}

std::optional<QString> code(const QString& word)
{
    // The word is lower-cased first, so "EUR" and "Euros" both read. A known code or ticker is
    // returned as it is. Otherwise the currency names are tried before the coin names.
    const QString w = word.toLower();
    if (codes().count(w) || crypto().count(w))
        return w;
    if (auto it = names().find(w); it != names().end())
        return it->second;
    if (auto it = coinNames().find(w); it != coinNames().end())
        return it->second;
    return std::nullopt;
}

std::optional<QString> localCode(const QLocale& locale)
{
    const QString iso = locale.currencySymbol(QLocale::CurrencyIsoCode).toLower();
    // A locale whose currency is empty or not in codes() gives none, and parseAmount() then
    // refuses every query.
    if (iso.isEmpty() || !codes().count(iso))
        return std::nullopt;
    return iso;
}

std::optional<Request> parse(const QString& query)
{
    // The shape is an amount, optional space, a word of 3 to 9 letters, a connector, and a second
    // word. Only the letters a to z count, so words with accents or apostrophes never match.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d+(?:[.,]\\d+)?)\\s*([a-z]{3,9})\\s+(?:to|in|into|as|→|->)\\s+([a-z]{3,9})$"));
    const auto m = shape.match(SpaceTrim::prepared(query));
    if (!m.hasMatch())
        return std::nullopt;
    const auto value = amount(m.captured(1));
    const auto from = code(m.captured(2));
    const auto to = code(m.captured(3));
    // A conversion to the same currency is refused. For example, "5 usd to dollars" gives none,
    // because both words map to usd.
    if (!value || !from || !to || *from == *to)
        return std::nullopt;
    return Request{*value, *from, *to};
}

std::optional<Request> parseAmount(const QString& query, const std::optional<QString>& local)
{
    // This shape has no target word, as in "50 francs".
    static const QRegularExpression shape(QStringLiteral("^(\\d+(?:[.,]\\d+)?)\\s*([a-z]{3,9})$"));
    const auto m = shape.match(SpaceTrim::prepared(query));
    if (!m.hasMatch())
        return std::nullopt;
    const auto value = amount(m.captured(1));
    const auto from = code(m.captured(2));
    // With no local currency, or when the amount is already in it, there is nothing to convert
    // into.
    if (!value || !from || !local || *local == *from)
        return std::nullopt;
    return Request{*value, *from, *local};
}

std::optional<Request> parsePrice(const QString& query, const std::optional<QString>& local)
{
    // The two alternatives capture into separate groups. "btc price" fills group 1 and "price of
    // btc" fills group 2; capturedStart() shows which one matched.
    static const QRegularExpression shape(
        QStringLiteral("^(?:([a-z]{3,9})\\s+(?:price|rate|value)|(?:price|rate|value)\\s+of\\s+([a-z]{3,9}))$"));
    const auto m = shape.match(SpaceTrim::prepared(query));
    if (!m.hasMatch())
        return std::nullopt;
    const auto ticker = code(m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    if (!ticker || !crypto().count(*ticker))
        return std::nullopt;
    // The amount is always 1. The target is usd when no local currency is known.
    return Request{1, *ticker, local.value_or(QStringLiteral("usd"))};
}

} // namespace pelko::CurrencyQuery
