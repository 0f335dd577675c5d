#include "core/commands/ScriptOutput.h"

#include "core/text/NewlineTrim.h"
#include "core/text/SpaceTrim.h"
#include "core/util/StrictJson.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>

namespace pelko {

std::optional<CommandResult::Action> CommandResult::Action::fromJson(const QJsonObject& object)
{
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue arg = object.value(QLatin1String("arg"));
    const QJsonValue confirmation = object.value(QLatin1String("confirmation"));
    if (!title.isString() || !arg.isString())
        return std::nullopt;
    Action action{.title = title.toString(), .arg = arg.toString(), .confirmation = std::nullopt};
    if (confirmation.isString())
        action.confirmation = confirmation.toString();
    else if (!confirmation.isUndefined() && !confirmation.isNull())
        return std::nullopt;
    return action;
}

QJsonObject CommandResult::Action::toJson() const
{
    QJsonObject object{{QStringLiteral("title"), title}, {QStringLiteral("arg"), arg}};
    if (confirmation)
        object.insert(QStringLiteral("confirmation"), *confirmation);
    return object;
}

namespace ScriptOutput {

namespace {

// One failing action empties the whole list; the row itself stays.
std::vector<CommandResult::Action> printedActions(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    std::vector<CommandResult::Action> actions;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            return {};
        std::optional<CommandResult::Action> action = CommandResult::Action::fromJson(element.toObject());
        if (!action)
            return {};
        actions.push_back(std::move(*action));
    }
    return actions;
}

// The rows of a text that starts with "[" and reads as an array of objects; absent otherwise.
// `allRows` tells whether every object gave a row.
std::optional<std::vector<CommandResult>> arrayRows(const QString& trimmed, bool* allRows)
{
    const std::optional<QJsonDocument> document = StrictJson::parse(trimmed.toUtf8());
    if (!document || !document->isArray())
        return std::nullopt;
    const QJsonArray array = document->array();
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    std::vector<CommandResult> rows;
    *allRows = true;
    for (const QJsonValue& element : array) {
        if (std::optional<CommandResult> row = result(element.toObject()))
            rows.push_back(std::move(*row));
        else
            *allRows = false;
    }
    return rows;
}

// The row of one printed line, absent when it is not a row; `looksLikeRow` tells whether the
// line starts with "{" once its blanks are trimmed.
std::optional<CommandResult> lineRow(const QString& line, bool* looksLikeRow)
{
    const QString trimmed = SpaceTrim::trimmed(line);
    *looksLikeRow = trimmed.startsWith(QLatin1Char('{'));
    if (!*looksLikeRow)
        return std::nullopt;
    const std::optional<QJsonDocument> document = StrictJson::parse(trimmed.toUtf8());
    if (!document || !document->isObject())
        return std::nullopt;
    return result(document->object());
}

} // namespace

std::optional<QString> stringValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers as plain digits (exactly, where the reader kept a 64-bit integer);
        // others as the shortest text that reads back as the same double.
        if (std::trunc(number) == number && std::fabs(number) < 9.2e18)
            return QString::number(value.toInteger(qint64(number)));
        if (std::trunc(number) == number)
            return QString::number(number, 'f', 0);
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default: return std::nullopt;
    }
}

std::optional<CommandResult> result(const QJsonObject& object)
{
    const auto text = [&object](const char* key) { return stringValue(object.value(QLatin1String(key))); };
    CommandResult row;
    const std::optional<QString> title = text("title");
    if (!title || title->isEmpty())
        return std::nullopt;
    row.title = *title;
    row.subtitle = text("subtitle");
    row.arg = text("arg");
    if (!row.arg)
        row.arg = text("url");
    row.icon = text("icon");
    row.id = text("id");
    row.actionLabel = text("actionLabel");
    row.path = text("path");
    row.actions = printedActions(object.value(QLatin1String("actions")));
    row.confirmation = text("confirmation");
    return row;
}

std::vector<CommandResult> parse(const QString& text)
{
    const QString trimmed = NewlineTrim::trimmed(text);
    if (trimmed.startsWith(QLatin1Char('['))) {
        bool allRows = false;
        if (std::optional<std::vector<CommandResult>> rows = arrayRows(trimmed, &allRows))
            return std::move(*rows);
    }
    std::vector<CommandResult> rows;
    for (const QString& line : NewlineTrim::lines(trimmed)) {
        bool looksLikeRow = false;
        if (std::optional<CommandResult> row = lineRow(line, &looksLikeRow))
            rows.push_back(std::move(*row));
    }
    return rows;
}

std::vector<int> malformedLines(const QString& text)
{
    const QString trimmed = NewlineTrim::trimmed(text);
    if (trimmed.startsWith(QLatin1Char('['))) {
        bool allRows = false;
        if (!arrayRows(trimmed, &allRows) || !allRows)
            return {1};
        return {};
    }
    // Numbered at line feeds, as the script printed them; each numbered line is cut further at
    // the other line breaks exactly as parse() cuts it, so that a row parse() reads is never
    // reported here.
    std::vector<int> malformed;
    const QStringList printed = text.split(QLatin1Char('\n'));
    for (qsizetype number = 0; number < printed.size(); ++number) {
        for (const QString& piece : NewlineTrim::lines(printed.at(number))) {
            bool looksLikeRow = false;
            if (!lineRow(piece, &looksLikeRow) && looksLikeRow) {
                malformed.push_back(int(number + 1));
                break;
            }
        }
    }
    return malformed;
}

} // namespace ScriptOutput

} // namespace pelko
