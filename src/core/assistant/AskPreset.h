#pragma once

#include <QString>

#include <vector>

namespace pelko {

// A canned assistant request: an instruction the assistant applies to a text the user gives
// (normally the clipboard's), offered as a built-in command beside the plain ask mode. Two
// presets are equal when all five fields are; `id` is what other settings store.
struct AskPreset {
    QString id{};
    QString title{};    // translated
    QString subtitle{}; // translated
    QString symbol{};
    QString instructions{}; // sent to the model ahead of the user's text, never translated

    bool operator==(const AskPreset&) const = default;

    // The seven presets, always the same list in the same order. It is built on first use, so
    // its titles keep the interface language of that moment.
    static const std::vector<AskPreset>& all();
};

} // namespace pelko
