/*
 * Every prompt gets a stream that fails at once, carrying the localized status text; that text is
 * always present, so stream may dereference it.
 */
#include "core/assistant/IntelligenceEngine.h"

#include "core/i18n/Localization.h"

namespace pelko {

AnswerStream IntelligenceEngine::stream(const QString&, const QString&, bool)
{
    return AnswerStream::failing(AssistantError::failure(*statusMessage()));
}

std::optional<QString> IntelligenceEngine::statusMessage() const
{
    return Localization::string(QStringLiteral("This system has no on-device model of its own. Choose another assistant in Settings."));
}

} // namespace pelko
