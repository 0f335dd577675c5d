#pragma once

#include "core/assistant/CloudFailure.h"
#include "core/assistant/CloudVendor.h"

#include <QByteArrayView>
#include <QString>

#include <variant>

namespace pelko {

// What one line of a cloud answer's event stream means: a piece of answer text, the end of the
// answer, or nothing to do.
struct CloudStreamEvent {
    enum class Kind { text, done, ignored };

    Kind kind = Kind::ignored;
    QString text; // the piece, for `text`

    static CloudStreamEvent piece(const QString& text) { return {Kind::text, text}; }
    static CloudStreamEvent of(Kind kind) { return {kind, {}}; }

    bool operator==(const CloudStreamEvent&) const = default;

    // A data line whose payload is not JSON: the JSON reader's own description.
    struct BadJson {
        QString description;
        bool operator==(const BadJson&) const = default;
    };
    using Parsed = std::variant<CloudStreamEvent, CloudFailure, BadJson>;

    // Reads one line (without its line end) as the vendor's format has it. Only lines starting
    // exactly with "data:" carry anything; an error object, or a payload that is JSON but not an
    // object, fails with `stream`.
    static Parsed parse(QByteArrayView line, CloudVendor vendor);
};

} // namespace pelko
