#pragma once

#include <QString>

#include <optional>

namespace pelko {

// Where word definitions come from: the plain-text entry of a word, or none when no dictionary
// knows it (or no dictionary is installed).
class Dictionary {
public:
    virtual ~Dictionary() = default;
    virtual std::optional<QString> definition(const QString& word) const = 0;
};

} // namespace pelko
