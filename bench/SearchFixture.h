/*
 * Supplies the fixture for root-search benchmarks. name() builds repeatable multi-word titles from
 * a word list, and the Apps, Bookmarks, Notes, Snippets and Commands structs serve plain vectors
 * through the source interfaces, with every action a no-op. LargeSources fills those vectors and
 * hands out pointers to them as SearchSources. SearchStores keeps a CalculatorMemory over the
 * caller's Preferences, plus usage, learning and customization stores sharing one Database, and
 * environment() bundles them with the sources. Both structs give out pointers to their own
 * members, so the object must outlive any SearchSources or SearchEnvironment taken from it.
 */
#pragma once

// In-memory sources and stores, and generated names, for benchmarks that run root search over a
// large fixture.

#include "app/Search/CalculatorMemory.h"
#include "app/Search/SearchSources.h"
#include "core/storage/Customizations.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace pelko::bench {

// A name of `count` words taken from `words` in a spread-out order, ending in the number.
inline QString name(const QStringList& words, int i, int count)
{
    // `words` must not be empty, or the modulo divides by zero. With 10 words, i = 3 and count =
    // 2, the picks are (21 % 10) = 1 and (21 + 13 + 3) % 10 = 7, giving "w1 w7 3".
    QStringList parts;
    for (int k = 0; k < count; ++k)
        parts.append(words.at((i * 7 + k * 13 + k * i) % words.size()));
    // The trailing index keeps names distinct even when two indices pick the same words.
    return parts.join(' ') + ' ' + QString::number(i);
}

// The app index's entries; nothing else of the apps is measured here.
struct Apps : AppSource {
    // The only state is `list`; every other override answers a fixed value, so nothing but
    // matching over the entries costs time.
    std::vector<AppEntry> list;
    const std::vector<AppEntry>& apps() override { return list; }
    bool hasActions(const AppEntry&) override { return false; }
    void launch(const AppEntry&) override {}
    std::vector<ScoredRow> actionRows(const QString&) override { return {}; }
    std::vector<ResultItem> appActions(const AppEntry&) override { return {}; }
    bool isRunning(const AppEntry&) override { return false; }
    const AppEntry* appOfProcess(qint64) override { return nullptr; }
    Availability runningAppsAvailability() override { return Availability::yes(); }
    void hideRunning(const AppEntry&) override {}
    void quitRunning(const AppEntry&) override {}
    bool isPinned(const AppEntry&) override { return false; }
    void togglePin(const AppEntry&) override {}
    void hideFromResults(const AppEntry&) override {}
    void uninstall(const AppEntry&) override {}
};
struct Bookmarks : BookmarkSource {
    std::vector<Bookmark> list;
    const std::vector<Bookmark>& bookmarks() override { return list; }
    // A single browser, the same one each generated bookmark names.
    QStringList browsers() override { return {QStringLiteral("Firefox")}; }
};
struct Notes : NoteSource {
    std::vector<NoteEntry> list;
    const std::vector<NoteEntry>& notes() override { return list; }
};
struct Snippets : SnippetSource {
    std::vector<Snippet> list;
    const std::vector<Snippet>& snippets() override { return list; }
    std::vector<SnippetField> fields(const QString&) override { return {}; }
    // fill and expand return the body untouched, so snippet rows add matching work and no
    // expansion work.
    QString fill(const QString& body, const QHash<QString, QString>&) override { return body; }
    SnippetExpander::Expansion expand(const QString& body, const std::optional<QString>&) override { return {body, 0}; }
};
struct Commands : CommandSource {
    std::vector<ScriptCommand> list;
    const std::vector<ScriptCommand>& commands() override { return list; }
    bool isListCommand(const ScriptCommand&) override { return false; }
};

// The large fixture's sources, named from `words`: 2,000 apps, 5,000 bookmarks, 1,500 notes,
// `snippetCount` snippets and 300 script commands.
struct LargeSources {
    Apps apps;
    Bookmarks bookmarks;
    Notes notes;
    Snippets snippets;
    Commands commands;

    // Notes, snippets and commands shift the index by 17, 5 and 3, so the item at index i does not
    // reuse the app's word picks at the same i.
    LargeSources(const QStringList& words, int snippetCount)
    {
        for (int i = 0; i < 2000; ++i)
            apps.list.push_back({.name = name(words, i, 2), .path = QString("/usr/share/applications/app%1.desktop").arg(i),
                                 .desktopId = QString("org.example.App%1").arg(i)});
        for (int i = 0; i < 5000; ++i)
            bookmarks.list.push_back({.id = QString::number(i), .title = name(words, i, 4),
                                      .url = QString("https://site%1.example/page").arg(i), .browser = "Firefox"});
        for (int i = 0; i < 1500; ++i)
            notes.list.push_back({.id = QString::number(i), .title = name(words, i + 17, 3)});
        for (int i = 0; i < snippetCount; ++i)
            snippets.list.push_back({.name = name(words, i + 5, 2), .body = "Body " + QString::number(i),
                                     .keyword = QString("k%1").arg(i)});
        for (int i = 0; i < 300; ++i)
            commands.list.push_back({.path = QString("/cmds/c%1.sh").arg(i),
                                     .manifest = {.name = name(words, i + 3, 2), .keyword = QString("c%1").arg(i)}});
    }

    // The sources of a search over the fixture; without snippets when it has none.
    SearchSources sources(BuiltinSource& builtins)
    {
        // With snippetCount 0 the snippet source is left out entirely, not given as an empty list.
        return {.apps = &apps, .bookmarks = &bookmarks, .notes = &notes,
                .snippets = snippets.list.empty() ? nullptr : &snippets, .commands = &commands, .builtins = &builtins};
    }
};

// The stores root search reads beside its sources, on an in-memory database.
struct SearchStores {
    Preferences& prefs;
    const Clock& clock;
    // Members initialize in declaration order: prefs and clock come before the stores that use
    // them, and db comes before usage, learning and customizations; moving db lower would hand
    // those stores an empty pointer.
    CalculatorMemory memory{prefs};
    std::shared_ptr<Database> db = std::make_shared<Database>();
    UsageStore usage{db, clock};
    QueryLearning learning{db};
    Customizations customizations{db, clock};

    SearchEnvironment environment(const SearchSources& sources)
    {
        // The result refers to this object's members and must not outlive it.
        return {.prefs = prefs, .clock = clock, .memory = memory, .usage = &usage, .learning = &learning,
                .customizations = &customizations, .sources = sources};
    }
};

} // namespace pelko::bench
