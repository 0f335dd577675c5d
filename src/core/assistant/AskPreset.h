#pragma once

#include <QString>

namespace pelko {

// A canned assistant prompt offered beside the plain ask mode ("Summarise the clipboard", ...).
// Presets are told apart by `id` alone.
struct AskPreset {
    QString id{};
    QString title{};
    QString subtitle{};
    QString symbol{};
    QString instructions{};

    bool operator==(const AskPreset&) const = default;
};

} // namespace pelko
