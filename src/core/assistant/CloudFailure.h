#pragma once

#include "core/assistant/AssistantError.h"

#include <QString>

namespace pelko {

// Why a cloud answer failed, with the text the user reads.
struct CloudFailure {
    enum class Kind {
        http,          // the server answered with a status outside 200...299 (`status`; 0: not HTTP)
        configuration, // no usable endpoint, no model, or no usable key
        keychain,      // the system keychain could not be read or written
        stream,        // the server reported an error in the stream, or sent something not an object
        incomplete,    // the body ended before the end marker, or the marker came before any text
        tooLong,       // the answer outgrew the size limit
    };

    Kind kind = Kind::configuration;
    int status = 0;

    static CloudFailure http(int status) { return {Kind::http, status}; }
    static CloudFailure of(Kind kind) { return {kind, 0}; }

    // The user text; shown as written, not translated.
    QString message() const;
    // The failure as an answer stream ends with it.
    AssistantError error() const { return AssistantError::failure(message()); }

    bool operator==(const CloudFailure&) const = default;
};

} // namespace pelko
