/*
 * Checks the three CurrencyQuery readers and their helpers. Each query goes to parse first, then
 * to parseAmount with a local currency, then to parsePrice. The first result found is compared
 * with the expected Request of amount, source code and target code. The second test pins how a
 * Request prints its amount and how locales and currency names map to lowercase codes.
 */
#include "core/calc/CurrencyQuery.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

using namespace pelko;
using CurrencyQuery::Request;

// Codes come out lowercase, and names and plurals such as "euros" or "bitcoin" map to codes.
// parseAmount converts a bare amount into the local currency; it fails when there is no local
// currency, and it also fails for "50 dollars". parsePrice prices one unit in the local code and
// falls back to usd when there is none. "euro price", "for" as a joining word and a leading
// currency sign give nothing.
TEST(CurrencyQuery, ReadsConversionsAmountsAndPrices)
{
    struct Case {
        const char* query;
        std::optional<QString> local;
        std::optional<Request> expected;
    };
    const std::optional<QString> usd = QStringLiteral("usd");
    const std::optional<QString> none;
    const Case cases[] = {
        {"100 usd to eur", usd, Request{100, "usd", "eur"}},
        {"100usd to eur", usd, Request{100, "usd", "eur"}},
        {"100 USD -> EUR", usd, Request{100, "usd", "eur"}},
        {"100 usd → eur", usd, Request{100, "usd", "eur"}},
        {"12,5 euros in pounds", usd, Request{12.5, "eur", "gbp"}},
        // The comma rule shared by every typed number: three digits after it group thousands.
        {"1,000 usd to eur", usd, Request{1000, "usd", "eur"}},
        {"1 bitcoin in euros", usd, Request{1, "btc", "eur"}},
        {"100 usd into eur", usd, Request{100, "usd", "eur"}},
        {"100 usd as eur", usd, Request{100, "usd", "eur"}},
        {"100 usd for eur", usd, std::nullopt},
        {"usd to eur", usd, std::nullopt},
        {"€100 to usd", usd, std::nullopt},
        {"5 usd to dollars", usd, std::nullopt},
        {"5 usd to euroooooos", usd, std::nullopt},
        {"50 francs", usd, Request{50, "chf", "usd"}},
        {"50 dollars", usd, std::nullopt},
        {"50 francs", none, std::nullopt},
        {"bitcoin price", usd, Request{1, "btc", "usd"}},
        {"btc rate", QStringLiteral("eur"), Request{1, "btc", "eur"}},
        {"value of eth", none, Request{1, "eth", "usd"}},
        {"price of dogecoin", usd, Request{1, "doge", "usd"}},
        {"euro price", usd, std::nullopt},
        {"100 dollarsssss to eur", usd, std::nullopt},
    };
    for (const Case& c : cases) {
        const QString q = QString::fromUtf8(c.query);
        std::optional<Request> got = CurrencyQuery::parse(q);
        // The readers are tried in this order, and a later one runs only when every earlier one
        // returned nothing.
        if (!got)
            got = CurrencyQuery::parseAmount(q, c.local);
        if (!got)
            got = CurrencyQuery::parsePrice(q, c.local);
        EXPECT_EQ(got, c.expected) << c.query << " gave " << (got ? qPrintable(got->text()) : "none");
    }
}

// Amounts print without trailing zeros and in plain digits up to 1e20, but 0.00001 switches to
// exponent form, 1e-05. A 20-digit amount read from text loses precision in the double and prints
// as 12345678901234567000.
TEST(CurrencyQuery, RequestTextAndLocalCurrency)
{
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {100, "100 usd to eur"},
        {12.5, "12.5 usd to eur"},
        {0.25, "0.25 usd to eur"},
        {0.00001, "1e-05 usd to eur"},
        {1e20, "100000000000000000000 usd to eur"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((Request{c.amount, "usd", "eur"}).text(), QLatin1String(c.text));
    EXPECT_EQ(CurrencyQuery::parse(QStringLiteral("12345678901234567890 usd to eur"))->text(),
              QStringLiteral("12345678901234567000 usd to eur"));

    // localCode gives the locale's currency in lowercase, and nullopt for the C locale.
    EXPECT_EQ(CurrencyQuery::localCode(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("eur"));
    EXPECT_EQ(CurrencyQuery::localCode(QLocale(QStringLiteral("mk_MK"))), QStringLiteral("mkd"));
    EXPECT_EQ(CurrencyQuery::localCode(QLocale::c()), std::nullopt);
    // code maps a currency name, in any case, to its code, or gives nullopt when the name is
    // unknown.
    EXPECT_EQ(CurrencyQuery::code(QStringLiteral("Ether")), QStringLiteral("eth"));
    EXPECT_EQ(CurrencyQuery::code(QStringLiteral("xyz")), std::nullopt);
}
