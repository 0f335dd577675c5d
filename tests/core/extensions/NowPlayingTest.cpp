// A player's status text read as a track, or as nothing playing.
#include "core/media/NowPlaying.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(NowPlaying, ReadsThreeFieldsWithATitle)
{
    using NowPlaying::Track;
    struct Case {
        const char* name;
        QString text;
        std::optional<Track> track;
    };
    const std::vector<Case> cases = {
        {"playing", QStringLiteral("Song\tBand\tplaying"), Track{QStringLiteral("Song"), QStringLiteral("Band"), true}},
        {"paused", QStringLiteral("Song\tBand\tpaused"), Track{QStringLiteral("Song"), QStringLiteral("Band"), false}},
        {"other state is paused", QStringLiteral("Song\tBand\tPlaying"), Track{QStringLiteral("Song"), QStringLiteral("Band"), false}},
        {"trimmed at both ends", QStringLiteral(" \n Song\tBand\tplaying\n"), Track{QStringLiteral("Song"), QStringLiteral("Band"), true}},
        {"empty artist", QStringLiteral("Song\t\tplaying"), Track{QStringLiteral("Song"), QString(), true}},
        {"newline inside the title", QStringLiteral("Two\nLines\tBand\tplaying"), Track{QStringLiteral("Two\nLines"), QStringLiteral("Band"), true}},
        {"right-to-left title", QStringLiteral("שלום עולם\tלהקה\tplaying"), Track{QStringLiteral("שלום עולם"), QStringLiteral("להקה"), true}},
        {"empty text", QString(), std::nullopt},
        {"empty title", QStringLiteral("\tBand\tplaying"), std::nullopt},
        {"tab in the title", QStringLiteral("So\tng\tBand\tplaying"), std::nullopt},
        {"two fields", QStringLiteral("Song\tBand"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NowPlaying::parseStatus(c.text), c.track) << c.name;
}

} // namespace
} // namespace pelko
