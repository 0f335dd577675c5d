#pragma once

#include "app/Model/ResultItem.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace pelko {

struct QuickEnvironment;

// "note: call the plumber": a dated line appended to the inbox file "inbox.md" in the
// configuration folder. The file is only ever created, appended to or opened, never rewritten.
namespace QuickCapture {
// The text to capture after "note:", "inbox:", "capture:", "n:", "note ", "inbox " or
// "capture " (any case); none when nothing follows.
std::optional<QString> text(const QString& query);
// The one "capture" row.
std::vector<ResultItem> items(const QString& text, const QuickEnvironment& env);
// Appends "- yyyy-MM-dd HH:mm text" to the file (creating it with a "# Inbox" header in one
// atomic write); an existing file is never truncated and a last line without a line break gets
// one first. None on success, else the file system's error text.
std::optional<QString> append(const QString& path, const QString& text, const QDateTime& now, const QTimeZone& zone);
QString inboxPath(const QString& configFolder);
} // namespace QuickCapture

} // namespace pelko
