#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Search/RootSearch.h"
#include "app/Search/SearchSources.h"

namespace pelko {

// The palette's rows that search provides: root search for the root list. The sources it reads
// are those of the search environment; subsystems that are not there list nothing.
class RootSearchPaletteSources : public PaletteSources {
public:
    explicit RootSearchPaletteSources(const SearchEnvironment& env) : m_env(env) {}

    std::vector<ResultItem> rootResults(const QString& query) override { return RootSearch(m_env).results(query); }

private:
    const SearchEnvironment& m_env;
};

} // namespace pelko
