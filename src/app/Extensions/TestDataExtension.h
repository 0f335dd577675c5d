#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "core/calc/DevUtilities.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace pelko {

class Clock;

// The test data extension's rows: placeholder text, a fictitious person, identifiers and time
// stamps, and payment test cards, drawn anew on every refresh. Each row copies its value (then
// the palette hides) or pastes it into the app that was in front. Main thread.
namespace TestDataExtension {

struct Services {
    const Clock& clock;
    // Copies the text and hides the palette.
    std::function<void(const QString& text)> copyAndHide;
    // Copies the text and pastes it into the app that was in front, checked.
    std::function<void(const QString& text)> pasteText;
    DevUtilities::RandomWords random = DevUtilities::secureRandom();
};

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, const Services& services);

} // namespace TestDataExtension
} // namespace pelko
