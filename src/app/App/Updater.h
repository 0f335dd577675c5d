#pragma once

#include <QString>

namespace pelko {

// Software updates. An updater runs only in a build that names an update feed; Pelko's builds
// name none (the system's package manager updates it), so the updater exists but never starts:
// checking does nothing and automatic downloads read as off.
class Updater final {
public:
    explicit Updater(QString feedUrl = {}) : m_enabled(!feedUrl.trimmed().isEmpty()) {}

    // Whether a feed is named. Even then nothing is fetched: no update framework backs it here.
    bool isEnabled() const { return m_enabled; }
    void checkForUpdates() {}
    bool automaticallyDownloadsUpdates() const { return false; }
    void setAutomaticallyDownloadsUpdates(bool) {}

private:
    bool m_enabled;
};

} // namespace pelko
