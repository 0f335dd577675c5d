/*
 * Tests the four shelf preferences read through ShelfSettings: visibility, edge, position and
 * hover. Each case stores one value, possibly of a wrong type, and then checks all four readers. A
 * bad value must fall back to its own default without touching the others, and the defaults are
 * visible, right edge, position 0.5 and hover on.
 */
#include "core/files/ShelfSettings.h"

#include "core/prefs/Preferences.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Edge = ShelfSettings::Edge;

TEST(ShelfSettings, MissingOrMistypedValuesReadAsTheirDefaults)
{
    struct Case {
        const char* what;
        QString key;
        QVariant stored; // invalid: never written
        bool visible;
        Edge edge;
        double position;
        bool hover;
    };
    // Only a bool is read for the two flags, and only an exact lower-case name for the edge. Any
    // number for position is clamped into 0 to 1, so 1.7 reads as 1.0, -0.25 as 0.0 and the
    // integer 0 as 0.0, while text and NaN give 0.5.
    const Case cases[] = {
        {"nothing stored", ShelfSettings::kVisibleKey, QVariant(), true, Edge::right, 0.5, true},
        {"visibility off", ShelfSettings::kVisibleKey, false, false, Edge::right, 0.5, true},
        {"visibility as text", ShelfSettings::kVisibleKey, QStringLiteral("yes"), true, Edge::right, 0.5, true},
        {"visibility as a number", ShelfSettings::kVisibleKey, qint64(0), true, Edge::right, 0.5, true},
        {"left edge", ShelfSettings::kEdgeKey, QStringLiteral("left"), true, Edge::left, 0.5, true},
        {"floating", ShelfSettings::kEdgeKey, QStringLiteral("floating"), true, Edge::floating, 0.5, true},
        {"unknown edge", ShelfSettings::kEdgeKey, QStringLiteral("top"), true, Edge::right, 0.5, true},
        {"edge in other case", ShelfSettings::kEdgeKey, QStringLiteral("Left"), true, Edge::right, 0.5, true},
        {"edge as a number", ShelfSettings::kEdgeKey, qint64(1), true, Edge::right, 0.5, true},
        {"position above one", ShelfSettings::kPositionKey, 1.7, true, Edge::right, 1.0, true},
        {"negative position", ShelfSettings::kPositionKey, -0.25, true, Edge::right, 0.0, true},
        {"position as an integer", ShelfSettings::kPositionKey, qint64(0), true, Edge::right, 0.0, true},
        {"position as text", ShelfSettings::kPositionKey, QStringLiteral("0.2"), true, Edge::right, 0.5, true},
        {"position not a number", ShelfSettings::kPositionKey, std::nan(""), true, Edge::right, 0.5, true},
        {"hover off", ShelfSettings::kHoverKey, false, true, Edge::right, 0.5, false},
        {"hover as text", ShelfSettings::kHoverKey, QStringLiteral("no"), true, Edge::right, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences prefs;
        // An invalid QVariant marks a case where the key is never written, which is different from
        // storing a value.
        if (c.stored.isValid())
            prefs.setValue(c.key, c.stored);
        EXPECT_EQ(ShelfSettings::visible(prefs), c.visible);
        EXPECT_EQ(ShelfSettings::edge(prefs), c.edge);
        EXPECT_DOUBLE_EQ(ShelfSettings::position(prefs), c.position);
        EXPECT_EQ(ShelfSettings::hover(prefs), c.hover);
    }
}

TEST(ShelfSettings, EdgesWriteAndReadBackTheirRawValues)
{
    Preferences prefs;
    // For each edge, setEdge stores rawValue(edge) as a string, and edge() reads that string back
    // as the same edge.
    for (const Edge edge : ShelfSettings::kAllEdges) {
        ShelfSettings::setEdge(prefs, edge);
        EXPECT_EQ(prefs.stringValue(ShelfSettings::kEdgeKey), ShelfSettings::rawValue(edge));
        EXPECT_EQ(ShelfSettings::edge(prefs), edge);
    }
    EXPECT_EQ(ShelfSettings::rawValue(Edge::floating), QStringLiteral("floating"));
}

} // namespace
} // namespace pelko
