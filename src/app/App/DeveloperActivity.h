#pragma once

namespace pelko {

// What the app's developer tools are doing right now, for the resource diagnostics: the number
// of script commands whose process is running. Main thread only.
class DeveloperActivity final {
public:
    int scripts() const { return m_scripts; }
    void scriptStarted() { ++m_scripts; }
    void scriptEnded()
    {
        if (m_scripts > 0)
            --m_scripts;
    }

private:
    int m_scripts = 0;
};

} // namespace pelko
