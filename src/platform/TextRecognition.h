#pragma once

#include "platform/Availability.h"

#include <QString>

#include <optional>

namespace pelko {

// Reads the text in an image file. Called off the main thread; implementations are safe to use
// from any thread.
class TextRecognition {
public:
    virtual ~TextRecognition() = default;

    virtual Availability availability() const = 0;
    // The text found, empty when there is none; none when the file cannot be read or
    // recognition is not available.
    virtual std::optional<QString> recognizeText(const QString& imagePath) = 0;
};

// Where no recognition engine is built in: unavailable, with the reason, and it never answers.
class NoTextRecognition final : public TextRecognition {
public:
    Availability availability() const override;
    std::optional<QString> recognizeText(const QString&) override { return std::nullopt; }
};

} // namespace pelko
