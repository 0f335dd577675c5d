#pragma once

#include "platform/Volumes.h"

#include <QStringList>

namespace pelko {

// Volumes the test puts in `volumes`. An eject records the path and answers at once with
// `ejectError`; a successful one takes the volume off the list.
class FakeVolumes final : public Volumes {
public:
    std::vector<MountedVolume> volumes;
    std::optional<QString> ejectError;
    QStringList ejected;

    std::vector<MountedVolume> mounted() override { return volumes; }
    void eject(const QString& path, Ejected done) override
    {
        ejected << path;
        if (!ejectError)
            std::erase_if(volumes, [&path](const MountedVolume& volume) { return volume.path == path; });
        if (done)
            done(ejectError);
    }
};

} // namespace pelko
