#pragma once

#include <QString>

namespace pelko {

// The computer as a problem report names it. A piece the system does not tell reads "?".
struct MachineInfo {
    QString system;    // the distribution's name and version ("Debian GNU/Linux 12 (bookworm)")
    QString model;     // the firmware's product name
    QString processor; // the first processor's model name

    bool operator==(const MachineInfo&) const = default;
};

// Reads it from the system under `root` ("/" but in tests): os-release, the firmware's product
// name and the processor table.
MachineInfo readMachineInfo(const QString& root = QStringLiteral("/"));

} // namespace pelko
