#include "app/Apps/IndexedAppSource.h"

#include "app/Apps/AppIndex.h"
#include "app/Apps/AppServices.h"
#include "app/Apps/AppVerbs.h"

namespace pelko {

const std::vector<AppEntry>& IndexedAppSource::apps()
{
    return m_services.index().apps();
}

const AppEntry* IndexedAppSource::app(const QString& usageKey)
{
    return m_services.index().app(usageKey);
}

void IndexedAppSource::launch(const AppEntry& app)
{
    m_services.launch(app);
}

std::vector<ScoredRow> IndexedAppSource::actionRows(const QString& query)
{
    return AppVerbs::rows(query, m_services.index().apps(), m_services);
}

} // namespace pelko
