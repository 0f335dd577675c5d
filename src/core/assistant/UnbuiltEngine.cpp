/*
 * An engine that never answers: its status names the engine as unavailable, and every stream fails
 * at once with that same text.
 */
#include "core/assistant/UnbuiltEngine.h"

#include "core/i18n/Localization.h"

namespace pelko {

AnswerStream UnbuiltEngine::stream(const QString&, const QString&, bool)
{
    return AnswerStream::failing(AssistantError::failure(*statusMessage()));
}

std::optional<QString> UnbuiltEngine::statusMessage() const
{
    return Localization::string(QStringLiteral("%1 is not available on this system.")).arg(m_name);
}

} // namespace pelko
