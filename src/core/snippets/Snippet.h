#pragma once

#include <QString>

#include <optional>

namespace pelko {

// One snippet of the snippets file: a named block of text that is pasted, optionally expanded
// when its keyword is typed. The name is also its identity ("snippet:" + name is its item key);
// two snippets may share a name.
struct Snippet {
    QString name{};
    QString body{};                    // lines joined by "\n", placeholders not yet expanded
    std::optional<QString> keyword{};  // absent when the snippet has none; never empty when read
    const QString& id() const { return name; }
    bool operator==(const Snippet&) const = default;
};

// A field of a snippet body that the user fills in before it expands.
struct SnippetField {
    QString name{};          // trimmed of spaces and tabs
    QString defaultValue{};  // possibly empty
    bool operator==(const SnippetField&) const = default;
};

} // namespace pelko
