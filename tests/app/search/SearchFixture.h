/*
 * Builds a self-contained search world for tests. Each row source is a fake whose public vectors
 * and sets the test fills before searching, and several fakes log what was asked of them
 * (launches, pin changes, request strings) so tests can check it afterwards. SearchWorld owns the
 * fakes alongside real usage, learning and customization stores, and wires them all into one
 * SearchEnvironment. The three stores share a single database and the fake clock. The environment
 * holds references and pointers to the world's own members, so the world must stay where it was
 * built while env is in use.
 */
#pragma once

// A small search world: fake sources for every kind of row, real stores on an in-memory
// database, in-memory preferences and a fixed clock.

#include "app/Search/CalculatorMemory.h"
#include "app/Search/SearchSources.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Customizations.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"
#include "support/FakeDesktop.h"

#include <QSet>

#include <memory>

namespace pelko::testing {

// The app index: its entries, and a record of what was asked of its apps ("pin:<path>", ...).
struct FakeApps : AppSource {
    // Returned as is by apps(), so searches see only the entries a test put here.
    std::vector<AppEntry> list;
    // Paths whose apps report actions. Membership is by path, so two entries sharing a path give
    // the same answer.
    QSet<QString> withActions;
    // Handed back unchanged by actionRows for every query.
    std::vector<ScoredRow> extra;
    // Paths of launched apps in call order, with duplicates kept.
    QStringList launched;
    QSet<QString> pinnedPaths;
    // Log of hide, quit, pin, hide-from-results and uninstall calls, each written as
    // "<verb>:<path>". togglePin only logs and never changes pinnedPaths, so isPinned keeps
    // answering from the test's own set.
    QStringList requests;
    const std::vector<AppEntry>& apps() override { return list; }
    bool hasActions(const AppEntry& app) override { return withActions.contains(app.path); }
    void launch(const AppEntry& app) override { launched.append(app.path); }
    std::vector<ScoredRow> actionRows(const QString&) override { return extra; }
    std::vector<ResultItem> appActions(const AppEntry&) override { return {}; }
    bool isRunning(const AppEntry&) override { return false; }
    const AppEntry* appOfProcess(qint64) override { return nullptr; }
    Availability runningAppsAvailability() override { return Availability::yes(); }
    void hideRunning(const AppEntry& app) override { requests << "hide:" + app.path; }
    void quitRunning(const AppEntry& app) override { requests << "quit:" + app.path; }
    bool isPinned(const AppEntry& app) override { return pinnedPaths.contains(app.path); }
    void togglePin(const AppEntry& app) override { requests << "pin:" + app.path; }
    void hideFromResults(const AppEntry& app) override { requests << "hideresult:" + app.path; }
    void uninstall(const AppEntry& app) override { requests << "uninstall:" + app.path; }
};

// Script commands the test lists. isListCommand answers by whether the command's path is in
// listCommands.
struct FakeCommands : CommandSource {
    std::vector<ScriptCommand> list;
    QSet<QString> listCommands;
    const std::vector<ScriptCommand>& commands() override { return list; }
    bool isListCommand(const ScriptCommand& command) override { return listCommands.contains(command.path); }
};

struct FakeSnippets : SnippetSource {
    std::vector<Snippet> list;
    const std::vector<Snippet>& snippets() override { return list; }
    // Fields are written "{name=default}".
    std::vector<SnippetField> fields(const QString& body) override
    {
        std::vector<SnippetField> out;
        qsizetype at = 0;
        // Each pass finds the next '{', takes the text up to the following '}' and splits it on
        // '='. "{name=Bob}" yields name "name" and default "Bob", while "{name}" yields an empty
        // default through value(1). at then moves to the closing brace, so the next search starts
        // past it.
        while ((at = body.indexOf(QLatin1Char('{'), at)) >= 0) {
            const qsizetype end = body.indexOf(QLatin1Char('}'), at);
            const QStringList parts = body.mid(at + 1, end - at - 1).split(QLatin1Char('='));
            out.push_back({parts.value(0), parts.value(1)});
            at = end;
        }
        return out;
    }
    QString fill(const QString& body, const QHash<QString, QString>& values) override
    {
        QString out = body;
        // Rebuilds each placeholder's exact text from the parsed name and default, then replaces
        // every occurrence with the value stored under that name. A name absent from values is
        // replaced by an empty string.
        for (const SnippetField& field : fields(body))
            out.replace(QLatin1Char('{') + field.name + QLatin1Char('=') + field.defaultValue + QLatin1Char('}'),
                        values.value(field.name));
        return out;
    }
    // Placeholders stay; the caret stays at the end.
    SnippetExpander::Expansion expand(const QString& body, const std::optional<QString>&) override { return {body, 0}; }
};

struct FakeBookmarks : BookmarkSource {
    std::vector<Bookmark> list;
    // Reported as is by browsers(). Tests may overwrite the two defaults.
    QStringList browserNames{"Firefox", "Chromium"};
    const std::vector<Bookmark>& bookmarks() override { return list; }
    QStringList browsers() override { return browserNames; }
};

struct FakeNotes : NoteSource {
    std::vector<NoteEntry> list;
    const std::vector<NoteEntry>& notes() override { return list; }
};

struct FakeQuicklinks : QuicklinkSource {
    std::vector<Quicklink> list;
    const std::vector<Quicklink>& quicklinks() override { return list; }
};

struct FakeEmoji : EmojiSource {
    std::vector<std::pair<QString, QString>> list; // character, name
    // Walks the list in order and keeps entries whose name contains the query, ignoring case. The
    // size check comes first, so once limit hits are found the later entries are skipped. A limit
    // of zero or less returns nothing.
    std::vector<Hit> search(const QString& query, int limit) override
    {
        std::vector<Hit> hits;
        for (const auto& [character, name] : list) {
            if (int(hits.size()) < limit && name.contains(query, Qt::CaseInsensitive))
                hits.push_back({character, *item(character)});
        }
        return hits;
    }
    std::optional<ResultItem> item(const QString& character) override
    {
        // The first entry with that character wins. The id and the usage key both read
        // "emoji:<character>".
        for (const auto& entry : list) {
            if (entry.first == character)
                return ResultItem{.id = "emoji:" + character, .title = entry.second, .usageKey = "emoji:" + character};
        }
        return std::nullopt;
    }
};

struct FakeClipboard : ClipboardSource {
    std::vector<ClipboardEntry> list; // pinned first, then newest first
    // When set, search returns nullopt, the failure case, as opposed to an empty result.
    bool fails = false;
    int lastLimit = 0;
    std::vector<std::pair<qint64, bool>> pinChanges;
    std::optional<std::vector<ClipboardEntry>> search(const QString& text, int limit) override
    {
        // Recorded before the failure check, so tests can read the limit asked for even when the
        // search fails.
        lastLimit = limit;
        if (fails)
            return std::nullopt;
        std::vector<ClipboardEntry> out;
        for (const ClipboardEntry& entry : list) {
            // Matches against the preview only, ignoring case, keeping list order and stopping at
            // limit.
            if (int(out.size()) < limit && entry.preview.contains(text, Qt::CaseInsensitive))
                out.push_back(entry);
        }
        return out;
    }
    bool setPinned(qint64 id, bool pinned) override
    {
        // Only logs the change and reports success; the entries in list keep their pin state.
        pinChanges.emplace_back(id, pinned);
        return true;
    }
    std::optional<ClipboardEntry> entry(qint64 id) override
    {
        for (const ClipboardEntry& entry : list) {
            if (entry.id == id)
                return entry;
        }
        return std::nullopt;
    }
};

struct FakeCompanions : CompanionSource {
    QSet<QString> installed;
    std::vector<Match> matches(const QString&) override { return {}; }
    std::optional<ResultItem> row(const QString& raw, const QString& query) override
    {
        // Only raw names in installed produce a row, and the query is echoed back as its subtitle.
        if (!installed.contains(raw))
            return std::nullopt;
        return ResultItem{.id = "companion:" + raw, .title = raw, .subtitle = query, .usageKey = "companion:" + raw};
    }
};

struct FakeAnswers : AnswerSource {
    QHash<QString, QString> topics; // query -> topic
    std::optional<QString> connectionTopic(const QString& query) override
    {
        // Exact query match only, with no trimming or case folding.
        if (topics.contains(query))
            return topics.value(query);
        return std::nullopt;
    }
    // A tip row is offered on every call.
    std::optional<ResultItem> tipRow() override { return ResultItem{.id = "tip", .title = "Tip"}; }
    std::optional<ResultItem> writingAction(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> integrationCommand(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> extensionSuggestion(const QString&) override { return std::nullopt; }
};

struct FakeFiles : FileSource {
    QSet<QString> present;
    // Existence is membership in present; nothing touches the file system.
    bool exists(const QString& path) override { return present.contains(path); }
    std::vector<ExtraAction> projectActions(const QString&) override { return {}; }
    std::vector<ExtraAction> fileActions(const QString&) override { return {}; }
    std::optional<TrashOutcome> trash(const QString&, const QString&) override { return std::nullopt; }
};

struct FakeBuiltins : BuiltinSource {
    std::vector<BuiltinCommands::Builtin> list;
    const std::vector<BuiltinCommands::Builtin>& all() override { return list; }
};

// The ids of rows, in order.
inline QStringList ids(const std::vector<ResultItem>& rows)
{
    QStringList out;
    for (const ResultItem& row : rows)
        out.append(row.id);
    return out;
}

// Builds a built-in with no subtitle, a "gear" symbol and a run action that does nothing, for
// tests that only care about how built-ins are listed.
inline BuiltinCommands::Builtin builtin(const QString& id, const QString& title, QStringList keywords = {})
{
    return BuiltinCommands::Builtin{.id = id, .title = title, .subtitle = std::nullopt, .symbol = "gear", .keywords = std::move(keywords),
                                    .action = ResultItem::Action::run([] {})};
}

struct SearchWorld {
    // prefs, clock and db come before the members whose initializers take them, since members are
    // built in declaration order.
    Preferences prefs;
    FakeClock clock;
    CalculatorMemory memory{prefs};
    // Shared by the usage, learning and customization stores below.
    std::shared_ptr<Database> db = std::make_shared<Database>();
    UsageStore usage{db, clock};
    QueryLearning learning{db};
    Customizations customizations{db, clock};
    FakeApps apps;
    FakeCommands commands;
    FakeSnippets snippets;
    FakeBookmarks bookmarks;
    FakeNotes notes;
    FakeQuicklinks quicklinks;
    FakeEmoji emoji;
    FakeClipboard clipboard;
    FakeCompanions companions;
    FakeAnswers answers;
    FakeFiles files;
    FakeBuiltins builtins;
    FakeDesktop desktop;
    // Fields are named, so they must appear in SearchEnvironment's declaration order, as
    // designated initializers require in C++.
    SearchEnvironment env{
        .prefs = prefs,
        .clock = clock,
        .memory = memory,
        .usage = &usage,
        .learning = &learning,
        .customizations = &customizations,
        .sources = {.apps = &apps, .bookmarks = &bookmarks, .notes = &notes, .snippets = &snippets,
                    .quicklinks = &quicklinks, .clipboard = &clipboard, .emoji = &emoji, .commands = &commands,
                    .companions = &companions, .answers = &answers, .files = &files, .builtins = &builtins},
        .desktop = &desktop,
    };

    // Records key `times` times, all at the current clock reading. Advance the clock between calls
    // to spread uses over time. A zero or negative count records nothing.
    void use(const QString& key, int times)
    {
        for (int i = 0; i < times; ++i)
            usage.record(key, clock.now());
    }
};

} // namespace pelko::testing
