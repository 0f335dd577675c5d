#pragma once

#include "app/Quick/LookupTable.h"

#include <QObject>

#include <functional>
#include <memory>

namespace pelko {

class DictdLibrary;

// Builds the large tables some answers search (the emoji names, the places of the time zones,
// the dictionaries' indexes) on Pelko's pool, so that the first query that needs one never waits
// for it on the main thread. Until a table is built its answers are left out; `built` runs on the
// main thread as each one lands, so the palette can ask again. Main thread.
class TableWarmUp {
public:
    // `dictionary` may be null (none is installed).
    TableWarmUp(std::shared_ptr<const DictdLibrary> dictionary, std::function<void()> built);
    ~TableWarmUp();
    TableWarmUp(const TableWarmUp&) = delete;
    TableWarmUp& operator=(const TableWarmUp&) = delete;

    // Starts building every table not built yet; later calls do nothing.
    void start();
    // Whether the table is built; starts the warm-up when it has not started. Never waits.
    bool ready(LookupTable table);

private:
    std::shared_ptr<const DictdLibrary> m_dictionary;
    std::function<void()> m_built;
    std::unique_ptr<QObject> m_receiver;
    bool m_started = false;
    bool m_ready[3] = {false, false, false};
};

} // namespace pelko
