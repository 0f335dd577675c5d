/*
 * Maps each failure kind to a fixed English user text. Only http failures vary, by their status
 * code.
 */
#include "core/assistant/CloudFailure.h"

namespace pelko {

QString CloudFailure::message() const
{
    switch (kind) {
    case Kind::http:
        // 401 and 403 share one text, and 404 and 429 each have their own. Any other status, 0 and
        // 5xx included, gets the generic text with the number filled in: 500 gives "The API
        // returned HTTP 500. …".
        if (status == 401 || status == 403)
            return QStringLiteral("The API rejected your key or permissions. Check the API key and model access in Settings.");
        if (status == 404)
            return QStringLiteral("The API endpoint or model was not found. Check the model ID and endpoint in Settings.");
        if (status == 429)
            return QStringLiteral(
                "The API rate or account limit was reached. Check your provider's billing and try again later.");
        return QStringLiteral("The API returned HTTP %1. Check your model's Chat Completions compatibility and account access.")
            .arg(status);
    case Kind::configuration:
        return QStringLiteral("Set the API provider, model ID and API key in Settings › Assistant & Translation. "
                              "Custom endpoints must use HTTPS.");
    case Kind::keychain:
        return QStringLiteral("Could not access the API key in the system keychain. Unlock your keychain and try again.");
    case Kind::stream:
        return QStringLiteral("The provider returned an invalid response or reported a streaming error. Please retry.");
    case Kind::incomplete:
        return QStringLiteral("The connection ended before the answer completed. Please retry.");
    case Kind::tooLong:
        return QStringLiteral("The response exceeded Pelko's size limit. Ask for a shorter answer.");
    }
    // Reached only for a kind value outside the enumerators; it gives an empty text.
    return {};
}

} // namespace pelko
