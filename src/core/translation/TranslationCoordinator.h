#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace pelko {

// The live translation of the palette's translate mode: the text being translated, its result
// and how the translator is doing. Languages are BCP 47 identifiers ("es", "pt-BR"). The
// palette model drives it (request, clear, the target override) and mirrors its state through
// `onChange`, which the coordinator calls on the main thread after each change of what it shows.
// Main thread only.
class TranslationCoordinator {
public:
    virtual ~TranslationCoordinator() = default;

    // The latest translation, none while there is none.
    virtual std::optional<QString> result() const = 0;
    // The line under it (which languages it went between), none without a result.
    virtual std::optional<QString> caption() const = 0;
    // Why the last request failed, as the user reads it.
    virtual std::optional<QString> error() const = 0;
    virtual bool isTranslating() const = 0;
    // The language translations go to: the override when set, else the saved or default one.
    virtual QString target() const = 0;
    virtual std::optional<QString> targetOverride() const = 0;
    virtual void setTargetOverride(const std::optional<QString>& language) = 0;

    // Starts a new request number and clears the text, the result and the error.
    virtual void clear() = 0;
    // Starts translating the text into the target language; the result arrives through onChange.
    virtual void request(const QString& text) = 0;
    // Loads the supported languages once; `done` runs on the main thread when they are there
    // (at once when they already are).
    virtual void loadSupportedIfNeeded(std::function<void()> done) = 0;

    // The query without a trailing target-language phrase ("hello to spanish") and that
    // language; none when the query ends in none.
    virtual std::optional<std::pair<QString, QString>> stripTargetSuffix(const QString& query) const = 0;
    // The display name of a language in the current interface language.
    virtual QString name(const QString& language) const = 0;

    std::function<void()> onChange;
};

} // namespace pelko
