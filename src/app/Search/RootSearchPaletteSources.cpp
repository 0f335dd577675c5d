#include "app/Search/RootSearchPaletteSources.h"

#include "app/Model/PaletteModel.h"

#include "app/Search/ActionRows.h"

namespace pelko {

ModeListing RootSearchPaletteSources::modeRows(const PaletteMode& mode, const QString& query)
{
    if (!m_model)
        return {};
    switch (mode.kind()) {
    case PaletteMode::actions:
        return {mode.row() ? ActionRows::rows(*mode.row(), query, m_env, *m_model) : std::vector<ResultItem>{}};
    case PaletteMode::setAlias:
        return {mode.row() ? ActionRows::aliasRows(*mode.row(), m_env, *m_model) : std::vector<ResultItem>{}};
    case PaletteMode::openWith:
        return {ActionRows::openWithRows(mode.text(), query, m_env)};
    case PaletteMode::apps:
        return {appModeRows ? appModeRows(query, m_model->appsGrouped()) : std::vector<ResultItem>{}};
    default:
        return {};
    }
}

} // namespace pelko
