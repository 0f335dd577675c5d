#pragma once

#include <QString>

namespace pelko {

// Why a request to the network failed before an answer came, mapped once from the network
// library's own errors; `description` is the library's text ("Connection refused").
struct HttpFailure {
    enum class Kind { cannotConnect, noSuchHost, connectionLost, timedOut, other };
    Kind kind = Kind::other;
    QString description;

    bool operator==(const HttpFailure&) const = default;
};

// The failure of an assistant answer, as the router words it for the user (Intelligence::describe).
// Where it came from decides the wording: a transport failure is worded by what the chosen engine
// talks to, a failure of the system's own model by its reason, and everything else shows its
// ready text.
struct AssistantError {
    enum class Source {
        engine,        // a refusal or an engine's own failure: `message` is the user text
        transport,     // the network failed: `transport` says how
        systemModel,   // the system's own on-device model refused or failed
        cancelled,     // the answer was stopped, overtaken by a newer one or reset away
    };

    Source source = Source::engine;
    HttpFailure::Kind transport = HttpFailure::Kind::other;
    // The user text the error carries of its own; may be empty.
    QString message;
    // The plain description of the value, for logs and as the last resort of the wording.
    QString description;

    // A refusal or failure with a ready user text.
    static AssistantError failure(const QString& message);
    static AssistantError transportFailure(const HttpFailure& failure);
    // The end of an answer that was stopped, overtaken or reset: its reader drops it rather
    // than show it.
    static AssistantError cancellation();

    bool operator==(const AssistantError&) const = default;
};

} // namespace pelko
