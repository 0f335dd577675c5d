/*
 * Splits a player's status line, trimmed and tab-separated, into a Track; playing is true only
 * when the third field is exactly "playing".
 */
#include "core/media/NowPlaying.h"

#include <QStringList>

namespace pelko::NowPlaying {

std::optional<Track> parseStatus(const QString& text)
{
    const QStringList fields = text.trimmed().split(QLatin1Char('\t'));
    if (fields.size() != 3 || fields.front().isEmpty())
        return std::nullopt;
    return Track{.title = fields[0], .artist = fields[1], .playing = fields[2] == QLatin1String("playing")};
}

} // namespace pelko::NowPlaying
