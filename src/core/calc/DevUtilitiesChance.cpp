// Chance tools of the utility dispatcher: passwords, PINs, coins, dice and random integers.

#include "core/calc/DevUtilities.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace pelko::DevUtilities {

namespace {

// Both alphabets leave out I, O, l, 0 and 1; this one adds twelve punctuation marks to the 57
// letters and digits of the next line, for 69 characters.
const QString kSymbols = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!@#$%&*?-_+=");
const QString kLettersAndDigits = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
const QString kPinDigits = QStringLiteral("0123456789");

// An empty text stands for an optional capture that did not match, so callers fall back to their
// value_or default. Text that toLongLong rejects, including digits beyond the 64-bit range, also
// gives none and so also takes the default.
std::optional<qint64> readInteger(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

// Each character is a separate unbiased draw by drawBelow over the alphabet's size. An empty
// alphabet returns an empty string whatever the length, and a length of zero or less skips the
// loop.
QString randomString(int length, const QString& alphabet, const RandomWords& random)
{
    QString out;
    if (alphabet.isEmpty())
        return out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out += alphabet.at(qsizetype(drawBelow(std::uint64_t(alphabet.size()), random)));
    return out;
}

// Accepts "pw", "pass 32" or "generate password 40" (up to three digits), and "pin" or "random pin
// 8" (up to two digits). The fourth field of each result is set, which marks it concealed.
std::optional<Results> password(const QString& lower, const RandomWords& random)
{
    static const QRegularExpression passwordShape(
        QStringLiteral("^(?:generate\\s+|random\\s+|new\\s+)?(?:password|passwd|pass|pw)(?:\\s+(\\d{1,3}))?$"));
    static const QRegularExpression pinShape(QStringLiteral("^(?:random\\s+)?pin(?:\\s+(\\d{1,2}))?$"));

    if (const auto m = passwordShape.match(lower); m.hasMatch()) {
        // A missing length means 20, and the clamp bounds the rest: "pw 500" gives 128 and "pw 3"
        // gives 8.
        const int n = std::clamp(int(readInteger(m.captured(1)).value_or(20)), 8, 128);
        const QString strong = randomString(n, kSymbols, random);
        // This is a second, separate draw, so the plain password is not derived from the strong
        // one.
        const QString plain = randomString(n, kLettersAndDigits, random);
        return Results{{strong, QStringLiteral("%1 characters with symbols · Return copies it").arg(n), strong, true},
                       {plain, QStringLiteral("%1 characters, letters and digits only").arg(n), plain, true}};
    }
    if (const auto m = pinShape.match(lower); m.hasMatch()) {
        // A missing length means 6, clamped to 4..12: "pin 2" gives 4.
        const int n = std::clamp(int(readInteger(m.captured(1)).value_or(6)), 4, 12);
        const QString pin = randomString(n, kPinDigits, random);
        return Results{{pin, QStringLiteral("%1-digit PIN · Return copies it").arg(n), pin, true}};
    }
    return std::nullopt;
}

// Tries the coin, then dice, then random integers; each needs the whole lowered text to match.
std::optional<DevResult> chance(const QString& lower, const RandomWords& random)
{
    static const QStringList coinWords{"flip a coin", "coin flip", "coin", "heads or tails"};
    static const QRegularExpression diceShape(QStringLiteral("^(?:roll\\s+(?:a\\s+)?)?(?:(\\d{0,2})d(\\d{1,3})|dice|die)$"));
    static const QRegularExpression integerShape(QStringLiteral(
        "^random(?:\\s+number|\\s+int(?:eger)?)?(?:\\s+(?:between|from)\\s+(-?\\d+)\\s+(?:and|to|-)\\s+(-?\\d+)"
        "|\\s+(-?\\d+)\\s*(?:-|to|\\s)\\s*(-?\\d+)|\\s+(\\d+))?$"));

    if (coinWords.contains(lower)) {
        // Only the lowest bit of one random word decides the side.
        const QString side = (random() & 1) ? QStringLiteral("Heads") : QStringLiteral("Tails");
        return DevResult{side, QStringLiteral("Coin flip. Run again for another."), side};
    }

    if (const auto m = diceShape.match(lower); m.hasMatch()) {
        const qint64 count = readInteger(m.captured(1)).value_or(1);
        // Group 2 has no start for the bare words "dice" and "die", which mean six sides. "d1" and
        // "d0" are rejected below.
        const qint64 sides = m.capturedStart(2) >= 0 ? readInteger(m.captured(2)).value_or(0) : 6;
        if (sides < 2 || count > 20)
            return std::nullopt;
        // A typed count of 0 ("0d6") still rolls one die. Because count stays 0, the subtitle
        // names one die.
        const qint64 dice = std::max<qint64>(count, 1);
        qint64 total = 0;
        QStringList rolls;
        for (qint64 i = 0; i < dice; ++i) {
            const qint64 roll = qint64(drawBelow(std::uint64_t(sides), random)) + 1;
            total += roll;
            rolls << QString::number(roll);
        }
        // Only two or more dice list their rolls. For example, "3d6" rolling 2, 5 and 1 gives the
        // title "8" and the subtitle "3d6: 2 + 5 + 1".
        const QString subtitle = count >= 2 ? QStringLiteral("%1d%2: ").arg(count).arg(sides) + rolls.join(QStringLiteral(" + "))
                                            : QStringLiteral("One d%1").arg(sides);
        const QString title = QString::number(total);
        return DevResult{title, subtitle, title};
    }

    if (const auto m = integerShape.match(lower); m.hasMatch()) {
        // "random" alone draws from 1..100. "random 50" (group 5) draws from 1..50. "random 10 20"
        // or "random between -5 and 5" set both ends.
        qint64 low = 1;
        qint64 high = 100;
        if (m.capturedStart(5) >= 0) {
            high = readInteger(m.captured(5)).value_or(100);
        } else {
            low = readInteger(m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(3)).value_or(1);
            high = readInteger(m.capturedStart(2) >= 0 ? m.captured(2) : m.captured(4)).value_or(100);
        }
        // An empty or single-value range gives none, so "random 1" and "random 0" do not answer.
        if (high <= low)
            return std::nullopt;
        // The count of values, modulo 2^64: zero exactly when the range is all of the signed
        // 64-bit integers, and then every random word is a fair draw by itself.
        const std::uint64_t span = std::uint64_t(high) - std::uint64_t(low) + 1;
        // Otherwise the span is the exact count of values. For -5..5 the span is 11, the offset
        // lies in [0, 11), and the value lies in -5..5.
        const std::uint64_t offset = span == 0 ? random() : drawBelow(span, random);
        // The addition wraps in unsigned arithmetic, and converting back lands in [low, high] even
        // when low is negative.
        const qint64 value = qint64(std::uint64_t(low) + offset);
        const QString title = QString::number(value);
        return DevResult{title, QStringLiteral("Random integer from %1 to %2. Run again for another.").arg(low).arg(high), title};
    }
    return std::nullopt;
}

} // namespace pelko::DevUtilities
