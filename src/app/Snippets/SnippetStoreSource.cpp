/*
 * Wraps one SnippetStore behind the palette's snippet interface, and hands placeholder work on to
 * SnippetExpander.
 */
#include "app/Snippets/SnippetStoreSource.h"

#include "app/App/AppEnvironment.h"
#include "core/util/Clock.h"

namespace pelko {

// The hooks capture this, so this object has to outlive the environment's calls to them. Each call
// to createSnippetStore replaces any earlier store.
SnippetStoreSource::SnippetStoreSource(AppEnvironment& environment, Clock& clock) : m_clock(clock)
{
    AppEnvironment::Sources& hooks = environment.sources();
    hooks.createSnippetStore = [this](AppEnvironment& env) { m_store = std::make_unique<SnippetStore>(env.paths().snippets); };
    // Both later hooks do nothing while no store exists, whatever order the environment calls them
    // in.
    hooks.createDefaultSnippets = [this] {
        if (m_store)
            m_store->createDefaultIfMissing();
    };
    hooks.reloadSnippets = [this] {
        if (m_store)
            m_store->reload();
    };
}

SnippetStoreSource::SnippetStoreSource(const QString& path, Clock& clock)
    : m_clock(clock), m_store(std::make_unique<SnippetStore>(path))
{
    m_store->reload();
}

SnippetStoreSource::~SnippetStoreSource() = default;

const std::vector<Snippet>& SnippetStoreSource::snippets()
{
    // A static empty list, so the returned reference stays valid before the store exists.
    static const std::vector<Snippet> none;
    return m_store ? m_store->snippets() : none;
}

std::vector<SnippetField> SnippetStoreSource::fields(const QString& body)
{
    return SnippetExpander::fields(body);
}

QString SnippetStoreSource::fill(const QString& body, const QHash<QString, QString>& values)
{
    return SnippetExpander::fill(body, values);
}

// The clock given at construction is the one handed to the expander, so expansions read the time
// from it.
SnippetExpander::Expansion SnippetStoreSource::expand(const QString& body, const std::optional<QString>& clipboard)
{
    return SnippetExpander::expand(body, clipboard, m_clock);
}

} // namespace pelko
