#pragma once

#include "core/files/IndexBackend.h"

#include <memory>

namespace pelko {

class Clock;
class ProcessRunner;

// The file index file search asks: Tracker where it runs, else plocate where its database
// exists, else the bounded folder walk. The environment can choose one: PELKO_FILE_INDEX set to
// "tracker", "plocate" or "walk", and PELKO_PLOCATE_DB naming the plocate database to read.
std::unique_ptr<IndexBackend> makeFileIndex(ProcessRunner& runner, const Clock& clock);

} // namespace pelko
