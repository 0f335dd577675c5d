#pragma once

#include <QString>

#include <optional>

namespace pelko::NowPlaying {

// What a music player is playing.
struct Track {
    QString title;
    QString artist;
    bool playing = false;

    bool operator==(const Track&) const = default;
};

// A player's status text: title, tab, artist, tab, "playing" or anything else for paused,
// trimmed of white space and line breaks at both ends. Exactly three fields with a non-empty
// title give a track; any other text (the empty text, a tab inside the title or the artist)
// gives none.
std::optional<Track> parseStatus(const QString& text);

} // namespace pelko::NowPlaying
