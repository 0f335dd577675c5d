/*
 * Builds the three kinds of assistant error: an engine failure, a transport failure and a
 * cancellation. Each carries a message meant for the user and a description that names its source.
 */
#include "core/assistant/AssistantError.h"

namespace pelko {

namespace {

// The name of a transport failure kind; `other` breaks out of the switch and shares the fallback
// return.
const char* kindName(HttpFailure::Kind kind)
{
    switch (kind) {
    case HttpFailure::Kind::cannotConnect:
        return "cannotConnect";
    case HttpFailure::Kind::noSuchHost:
        return "noSuchHost";
    case HttpFailure::Kind::connectionLost:
        return "connectionLost";
    case HttpFailure::Kind::timedOut:
        return "timedOut";
    case HttpFailure::Kind::other:
        break;
    }
    return "other";
}

} // namespace

AssistantError AssistantError::failure(const QString& message)
{
    return {.source = Source::engine, .transport = HttpFailure::Kind::other, .message = message,
            .description = QStringLiteral("Failure(message: \"%1\")").arg(message)};
}

AssistantError AssistantError::transportFailure(const HttpFailure& failure)
{
    // For example a timeout described as "x" gives "HttpFailure(timedOut): x", while the message
    // stays just "x".
    return {.source = Source::transport, .transport = failure.kind, .message = failure.description,
            .description = QStringLiteral("HttpFailure(%1): %2").arg(QLatin1String(kindName(failure.kind)), failure.description)};
}

AssistantError AssistantError::cancellation()
{
    // A cancellation carries an empty message; only its description says what happened.
    return {.source = Source::cancelled, .transport = HttpFailure::Kind::other, .message = {},
            .description = QStringLiteral("The answer was cancelled.")};
}

} // namespace pelko
