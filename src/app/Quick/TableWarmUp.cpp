#include "app/Quick/TableWarmUp.h"

#include "core/calc/EmojiIndex.h"
#include "core/calc/TimeZoneLookup.h"
#include "core/quick/DictdDatabase.h"
#include "core/util/Async.h"

#include <utility>

namespace pelko {

TableWarmUp::TableWarmUp(std::shared_ptr<const DictdLibrary> dictionary, std::function<void()> built)
    : m_dictionary(std::move(dictionary)), m_built(std::move(built)), m_receiver(std::make_unique<QObject>())
{
}

// A build in flight finishes on its own; its result is dropped with the receiver.
TableWarmUp::~TableWarmUp() = default;

void TableWarmUp::start()
{
    if (std::exchange(m_started, true))
        return;
    const auto build = [this](LookupTable table, std::function<void()> work) {
        runAsync(m_receiver.get(), CancellationToken(), [work = std::move(work)](const CancellationToken&) { work(); },
                 [this, table] {
                     m_ready[int(table)] = true;
                     if (m_built)
                         m_built();
                 });
    };
    // Each on its own worker: the emoji list does not wait for a large dictionary.
    build(LookupTable::emoji, [] { EmojiIndex::warmUp(); });
    build(LookupTable::places, [] { TimeZoneLookup::warmUp(); });
    build(LookupTable::dictionary, [dictionary = m_dictionary] {
        if (dictionary)
            dictionary->warmUp();
    });
}

bool TableWarmUp::ready(LookupTable table)
{
    start();
    return m_ready[int(table)];
}

} // namespace pelko
