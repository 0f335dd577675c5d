#pragma once

// In-memory sources and generated names for benchmarks that run root search over a large
// fixture.

#include "app/Search/SearchSources.h"

#include <QStringList>

#include <vector>

namespace pelko::bench {

// A name of `count` words taken from `words` in a spread-out order, ending in the number.
inline QString name(const QStringList& words, int i, int count)
{
    QStringList parts;
    for (int k = 0; k < count; ++k)
        parts.append(words.at((i * 7 + k * 13 + k * i) % words.size()));
    return parts.join(' ') + ' ' + QString::number(i);
}

struct Apps : AppSource {
    std::vector<AppEntry> list;
    const std::vector<AppEntry>& apps() override { return list; }
};
struct Bookmarks : BookmarkSource {
    std::vector<Bookmark> list;
    const std::vector<Bookmark>& bookmarks() override { return list; }
};
struct Notes : NoteSource {
    std::vector<NoteEntry> list;
    const std::vector<NoteEntry>& notes() override { return list; }
};
struct Snippets : SnippetSource {
    std::vector<Snippet> list;
    const std::vector<Snippet>& snippets() override { return list; }
};
struct Commands : CommandSource {
    std::vector<ScriptCommand> list;
    const std::vector<ScriptCommand>& commands() override { return list; }
};

} // namespace pelko::bench
