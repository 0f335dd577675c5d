#pragma once

#include <QString>

#include <array>
#include <optional>

namespace pelko {

class Preferences;

// The file shelf's stored settings. Nothing is registered: each reader applies its own default, so
// a missing value, or one of another type, reads as the default.
//   fileShelfVisible   bool   true
//   fileShelfEdge      text   "right" ("right", "left" or "floating"; anything else reads as right)
//   fileShelfPosition  number 0.5, clamped to 0...1 (0 is the top of the screen's free area)
//   fileShelfHover     bool   true (passing over the tab opens the shelf)
namespace ShelfSettings {

enum class Edge { right, left, floating };

inline constexpr std::array<Edge, 3> kAllEdges{Edge::right, Edge::left, Edge::floating};

inline const QString kVisibleKey = QStringLiteral("fileShelfVisible");
inline const QString kEdgeKey = QStringLiteral("fileShelfEdge");
inline const QString kPositionKey = QStringLiteral("fileShelfPosition");
inline const QString kHoverKey = QStringLiteral("fileShelfHover");

QString rawValue(Edge edge);
std::optional<Edge> edgeFromRaw(const QString& raw);

bool visible(const Preferences& prefs);
void setVisible(Preferences& prefs, bool visible);
Edge edge(const Preferences& prefs);
void setEdge(Preferences& prefs, Edge edge);
double position(const Preferences& prefs);
bool hover(const Preferences& prefs);

} // namespace ShelfSettings

} // namespace pelko
