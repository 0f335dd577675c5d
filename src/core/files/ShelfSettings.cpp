/*
 * Reads and writes the shelf settings in the preferences, each getter applying its own default
 * when the value is absent; the edge is stored as text through rawValue() and edgeFromRaw().
 */
#include "core/files/ShelfSettings.h"

#include "core/prefs/Preferences.h"

#include <algorithm>
#include <cmath>

namespace pelko::ShelfSettings {

QString rawValue(Edge edge)
{
    switch (edge) {
    case Edge::right:
        return QStringLiteral("right");
    case Edge::left:
        return QStringLiteral("left");
    case Edge::floating:
        return QStringLiteral("floating");
    }
    // Reached only for a value outside the enumeration, which is then written as the right edge.
    return QStringLiteral("right");
}

std::optional<Edge> edgeFromRaw(const QString& raw)
{
    for (const Edge edge : kAllEdges) {
        if (rawValue(edge) == raw)
            return edge;
    }
    return std::nullopt;
}

bool visible(const Preferences& prefs)
{
    return prefs.boolValue(kVisibleKey).value_or(true);
}

void setVisible(Preferences& prefs, bool visible)
{
    prefs.setBool(kVisibleKey, visible);
}

Edge edge(const Preferences& prefs)
{
    return edgeFromRaw(prefs.stringValue(kEdgeKey).value_or(QString())).value_or(Edge::right);
}

void setEdge(Preferences& prefs, Edge edge)
{
    prefs.setString(kEdgeKey, rawValue(edge));
}

double position(const Preferences& prefs)
{
    const double stored = prefs.doubleValue(kPositionKey).value_or(0.5);
    // std::clamp would return NaN unchanged, so NaN maps to the default first; 1.7 then reads as
    // 1.0 and -0.2 as 0.0.
    if (std::isnan(stored))
        return 0.5;
    return std::clamp(stored, 0.0, 1.0);
}

bool hover(const Preferences& prefs)
{
    return prefs.boolValue(kHoverKey).value_or(true);
}

} // namespace pelko::ShelfSettings
