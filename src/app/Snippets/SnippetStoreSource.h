#pragma once

#include "app/Search/SearchSources.h"
#include "core/snippets/SnippetStore.h"

#include <QString>

#include <memory>

namespace pelko {

class AppEnvironment;
class Clock;

// The palette's snippets, read from the user's snippets file through one SnippetStore, and their
// placeholders expanded with the app's clock.
class SnippetStoreSource final : public SnippetSource {
public:
    // The running app: the environment's launch creates the store, writes the starter file where
    // none exists and reads it, through the hooks this fills; the reload command, the tray menu
    // and the palette's refresh read it again through the same hook. Lists nothing before the
    // store exists.
    SnippetStoreSource(AppEnvironment& environment, Clock& clock);
    // The command-line mode, which has no environment: the store is created and read at once, and
    // no file is written.
    SnippetStoreSource(const QString& path, Clock& clock);
    ~SnippetStoreSource() override;

    const std::vector<Snippet>& snippets() override;
    std::vector<SnippetField> fields(const QString& body) override;
    QString fill(const QString& body, const QHash<QString, QString>& values) override;
    SnippetExpander::Expansion expand(const QString& body, const std::optional<QString>& clipboard) override;
    // Absent until the launch has created it.
    SnippetStore* store() const { return m_store.get(); }

private:
    Clock& m_clock;
    std::unique_ptr<SnippetStore> m_store;
};

} // namespace pelko
