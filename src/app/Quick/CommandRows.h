#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"
#include "core/calc/CurrencyQuery.h"
#include "core/commands/ScriptCommand.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pelko {

struct QuickEnvironment;

// The answer rows that do something when chosen: convert a currency through the
// currency script command, set the volume or the brightness, set a wake alarm, start a timer,
// copy or paste a QR code, open a quicklink, or hand the query to the assistant.
namespace CommandRows {

ResultItem currency(const CurrencyQuery::Request& request, const ScriptCommand& command, const QuickEnvironment& env);
ResultItem volume(int level, const QuickEnvironment& env);
ResultItem brightness(int level, const QuickEnvironment& env);
ResultItem wakeAlarm(const QDateTime& fires, const QuickEnvironment& env);
ResultItem quickTimer(std::int64_t seconds, const QuickEnvironment& env);
ResultItem qrCode(const QString& text, const QImage& image, const QuickEnvironment& env);
std::optional<ResultItem> quicklink(const Quicklink& link, const QString& argument, const QuickEnvironment& env);
ResultItem ask(const QString& trimmed, const QuickEnvironment& env);

// The amount as the currency title writes it: whole numbers without a fraction, others in their
// shortest decimal form.
QString amountText(double amount);

} // namespace CommandRows

} // namespace pelko
