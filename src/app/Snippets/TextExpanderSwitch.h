#pragma once

#include "core/snippets/ExpansionSwitch.h"

#include <functional>

namespace pelko {

class TextExpander;

// The snippet editor's switch on the running app's text expander, found anew on each flip: the
// settings window is built before the expander exists, and the command-line mode has none. With
// no expander the stored setting takes effect at the next start, and the flip says so in the log.
class TextExpanderSwitch final : public ExpansionSwitch {
public:
    explicit TextExpanderSwitch(std::function<TextExpander*()> expander) : m_expander(std::move(expander)) {}

    void start() override;
    void stop() override;

private:
    std::function<TextExpander*()> m_expander;
};

} // namespace pelko
