#pragma once

#include "app/Model/ResultItem.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace pelko {

struct QuickEnvironment;

// A web address, mail address or phone number typed straight into the root field, offered as
// one row that opens, writes to or calls it.
namespace TypedContact {
// Empty, or the one row ("typed:url", "typed:mail" or "typed:phone").
std::vector<ResultItem> rows(const QString& text, const QuickEnvironment& env);
// The web address the text stands for: any "http(s)://" text, "www." text, or a bare domain
// with one of the accepted endings.
std::optional<QUrl> webURL(const QString& text);
} // namespace TypedContact

} // namespace pelko
