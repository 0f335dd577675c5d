#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace pelko::CurrencyQuery {

// A recognised currency question, handed to the currency command as text; no rates here.
struct Request {
    double amount = 1;
    QString from; // lower-case code or coin ticker
    QString to;

    // "100 usd to eur", "12.5 eur to gbp", "1 btc to usd".
    QString text() const;

    bool operator==(const Request&) const = default;
};

// "100 usd to eur", "12,5 euros in pounds", "1 bitcoin in euros".
std::optional<Request> parse(const QString& query);
// "50 francs": into the local currency; none without one or when it is the same.
std::optional<Request> parseAmount(const QString& query, const std::optional<QString>& local);
// "bitcoin price", "price of eth": one coin into the local currency, else usd.
std::optional<Request> parsePrice(const QString& query, const std::optional<QString>& local);

// The currency code or coin ticker of a word ("euros" -> "eur", "ether" -> "eth"), or none.
std::optional<QString> code(const QString& word);

// The lower-case code of the locale's currency when it is one of the known codes.
std::optional<QString> localCode(const QLocale& locale);

} // namespace pelko::CurrencyQuery
