#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// One host of the user's SSH configuration.
struct SshHost {
    QString name;
    std::optional<QString> hostname;
    std::optional<QString> user;
    bool operator==(const SshHost&) const = default;
};

// The hosts of an ssh_config text: every name of every "Host" line that is not a pattern (no
// "*", "?" or "!"), in file order, each once, with the HostName and User given in its block.
namespace SshConfig {
std::vector<SshHost> parse(const QString& text);
// ~/.ssh/config of the current HOME; empty when it is missing or unreadable. Reads the file: call
// it off the main thread.
std::vector<SshHost> readUserConfig();
} // namespace SshConfig

} // namespace pelko
