#pragma once

#include <functional>

namespace pelko {

// The large tables some answers search, each built once: the emoji names, the places of the time
// zones and the dictionaries' indexes.
enum class LookupTable { emoji, places, dictionary };

// Whether a large table is built, so that an answer can search it without waiting; an answer
// whose table is not built yet is left out. Empty: an answer builds its table when it first needs
// it (the command-line mode answers one query and may wait for it).
using TableReady = std::function<bool(LookupTable table)>;

inline bool canSearch(const TableReady& ready, LookupTable table)
{
    return !ready || ready(table);
}

} // namespace pelko
