/*
 * Builds the rows for three palette modes. rows assembles the actions panel in a fixed order:
 * primary, alternate, app actions, the subject's extra actions, file or app-management rows, and
 * hotkey and alias rows; the query then filters these by title. aliasRows gives the set-alias
 * mode's single remove row. openWithRows lists and ranks the apps that can open a file. Actions
 * capture raw pointers to the environment and the model, so both must outlive the returned rows.
 */
#include "app/Search/ActionRows.h"

#include "app/Model/Features.h"
#include "app/Model/PaletteModel.h"
#include "app/Search/ItemCatalog.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Customizations.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"
#include "platform/Trash.h"

#include <QFileInfo>

#include <algorithm>

namespace pelko {

namespace {

// A translated text with its "%@" filled in.
QString filled(const char* english, const QString& value)
{
    // Every "%@" is replaced by the one value, so "Hide %@" with "Files" gives "Hide Files".
    return Localization::string(QString::fromUtf8(english)).replace(QStringLiteral("%@"), value);
}

// Only spaces and tabs are stripped, not newlines or other whitespace; "  fo\t" becomes "fo".
QString trimmedQuery(const QString& query)
{
    qsizetype start = 0;
    qsizetype end = query.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    return query.mid(start, end - start);
}

ResultItem actionRow(QString id, QString title, std::optional<QString> subtitle, const char* symbol, std::function<void()> run,
                     std::optional<QString> accessory = std::nullopt)
{
    return ResultItem{.id = std::move(id), .title = std::move(title), .subtitle = std::move(subtitle),
                      .icon = ItemIcon::symbol(QString::fromUtf8(symbol)), .accessory = std::move(accessory),
                      .action = ResultItem::Action::run(std::move(run))};
}

// An app row's app: the index's entry for its .desktop file, else one named after the file.
AppEntry appFor(const ResultItem& subject, const SearchEnvironment& env)
{
    // Callers reach this only through appendFileRows, which runs only when filePath is set and
    // non-empty.
    const QString path = *subject.filePath;
    // The index entry for the usage key is used only when its path matches. Otherwise every app is
    // scanned by path. As a last resort an entry is named after the file, so "my.editor.desktop"
    // gives "my.editor".
    if (subject.usageKey) {
        if (const AppEntry* app = env.apps().app(*subject.usageKey); app && app->path == path)
            return *app;
    }
    for (const AppEntry& app : env.apps().apps()) {
        if (app.path == path)
            return app;
    }
    return AppEntry{.name = QFileInfo(path).completeBaseName(), .path = path};
}

bool isRevealLabel(const std::optional<QString>& label)
{
    static const QString english = QStringLiteral("Reveal in Files");
    // Both the English and the translated label count, so a subject whose alternate action already
    // reveals the file gets no second reveal row.
    return label && (*label == english || *label == Localization::string(QStringLiteral("Reveal in Files")));
}

void moveToTrash(const QString& path, const SearchEnvironment& env, PaletteModel& model)
{
    const QString name = QFileInfo(path).fileName();
    std::optional<TrashOutcome> outcome = env.files().trash(path, filled(Localization::translatable("Moved %@ to Trash"), name));
    if (!outcome) {
        // When the files service returns no outcome, the path goes to env.trash. Without a trash,
        // the result is a failure carrying a message.
        outcome = env.trash ? env.trash->moveToTrash(path)
                            : TrashOutcome::failure(Localization::string(QStringLiteral("This needs a trash folder, and none is set up.")));
    }
    // On success the palette returns to its root mode; on failure it stays where it is and reports
    // the error.
    if (outcome->ok()) {
        model.enter(PaletteMode::root, QStringLiteral("file activity"));
        return;
    }
    model.report(filled(Localization::translatable("Could not move to Trash: %@"), outcome->error));
}

void removeAlias(const QString& alias, const SearchEnvironment& env, PaletteModel& model)
{
    // model.back runs even when there is no customizations store.
    if (env.customizations)
        env.customizations->removeAlias(alias);
    model.back();
}

void assignHotkey(const QString& key, const QString& title, const SearchEnvironment& env)
{
    if (env.customizations)
        env.customizations->addHotkeyItem(key, title);
    if (env.itemHotkeys)
        env.itemHotkeys->registerItem(key);
    // The settings tab preference is written before openSettings, so settings open on the hotkeys
    // tab.
    env.prefs.setString(QStringLiteral("settingsTab"), QStringLiteral("hotkeys"));
    env.ui().hidePalette();
    env.ui().openSettings();
}

void appendFileRows(std::vector<ResultItem>& rows, const ResultItem& subject, const SearchEnvironment& env, PaletteModel& model)
{
    const QString path = *subject.filePath;
    const QString fileName = QFileInfo(path).fileName();
    const SearchEnvironment* e = &env;
    PaletteModel* m = &model;

    // An app's path is its desktop file: neither a preview of it nor the apps that open it are
    // of any use, so an app row offers neither.
    const bool isApp = ActionRows::isAppPath(path);
    // Quick Look, Open With, the file service's actions and Move to Trash are for files only. Copy
    // Path and Copy File are offered for apps too.
    if (!isApp)
        rows.push_back(actionRow(QStringLiteral("act.quicklook"), Localization::string(QStringLiteral("Quick Look")), fileName,
                                 "eye", [e, path] { e->ui().toggleQuickLook(path); }, QStringLiteral("Ctrl+Y")));
    if (!isRevealLabel(subject.alternateLabel)) {
        rows.push_back(actionRow(QStringLiteral("act.reveal"), Localization::string(QStringLiteral("Reveal in Files")), path, "folder", [e, path] {
            e->ui().hidePalette();
            e->ui().reveal(path);
        }));
    }
    rows.push_back(actionRow(QStringLiteral("act.copypath"), Localization::string(QStringLiteral("Copy Path")), path, "doc.on.doc", [e, path] {
        e->ui().copyAndHide(path);
    }));
    rows.push_back(actionRow(QStringLiteral("act.copyfile"), Localization::string(QStringLiteral("Copy File")), Localization::string(QStringLiteral("Put the file itself on the clipboard")),
                             "doc.on.clipboard", [e, path] {
                                 e->ui().copyFile(path);
                                 e->ui().hidePalette();
                             }));
    if (!isApp)
        rows.push_back(actionRow(QStringLiteral("act.openwith"), Localization::string(QStringLiteral("Open With…")),
                                 Localization::string(QStringLiteral("Pick an app")), "square.and.arrow.up",
                                 [m, path] { m->push(PaletteMode::openWithPath(path), QString()); }));

    if (!isApp) {
        for (const ExtraAction& entry : env.files().fileActions(path)) {
            rows.push_back(ResultItem{.id = QStringLiteral("act.file.") + entry.id, .title = entry.title, .subtitle = entry.subtitle,
                                      .icon = ItemIcon::symbol(entry.symbol), .action = ResultItem::Action::run(entry.action)});
        }
        rows.push_back(actionRow(QStringLiteral("act.trash"), Localization::string(QStringLiteral("Move to Trash")),
                                 fileName + QStringLiteral(" · ") + Localization::string(QStringLiteral("Undo available during this session")), "trash",
                                 [e, m, path] { moveToTrash(path, *e, *m); }));
        // A file row stops here, so app-management rows are never added to it.
        return;
    }

    const AppEntry app = appFor(subject, env);
    // Hide and Quit are offered only while the app is running.
    if (env.apps().isRunning(app)) {
        rows.push_back(actionRow(QStringLiteral("act.hideapp"), filled(Localization::translatable("Hide %@"), app.name), Localization::string(QStringLiteral("Send it behind everything")),
                                 "eye.slash", [e, app] {
                                     e->ui().hidePalette();
                                     e->apps().hideRunning(app);
                                 }));
        rows.push_back(actionRow(QStringLiteral("act.quitapp"), filled(Localization::translatable("Quit %@"), app.name), Localization::string(QStringLiteral("Ask it to close")),
                                 "xmark.circle", [e, app] {
                                     e->ui().hidePalette();
                                     e->apps().quitRunning(app);
                                 }));
    }
    // The pin row's title, subtitle and symbol follow the app's current pinned state.
    const bool pinned = env.apps().isPinned(app);
    rows.push_back(actionRow(QStringLiteral("act.pin"),
                             pinned ? QStringLiteral("Unpin from Results") : QStringLiteral("Pin to Top of Results"),
                             pinned ? QStringLiteral("Rank it normally again") : QStringLiteral("Always rank it first"),
                             pinned ? "pin.slash" : "pin", [e, app] {
                                 e->apps().togglePin(app);
                                 e->ui().hidePalette();
                             }));
    rows.push_back(actionRow(QStringLiteral("act.hideresult"), Localization::string(QStringLiteral("Hide from Results")),
                             filled(Localization::translatable("Never show %@ in search again"), app.name), "minus.circle", [e, app] {
                                 e->apps().hideFromResults(app);
                                 e->ui().hidePalette();
                             }));
    rows.push_back(actionRow(QStringLiteral("act.uninstall"), filled(Localization::translatable("Uninstall %@…"), app.name),
                             Localization::string(QStringLiteral("Move the app and its leftovers to the Trash")), "trash.slash", [e, app] {
                                 e->ui().hidePalette();
                                 e->apps().uninstall(app);
                             }));
}

void appendKeyRows(std::vector<ResultItem>& rows, const ResultItem& subject, const SearchEnvironment& env, PaletteModel& model)
{
    const QString key = *subject.usageKey;
    const SearchEnvironment* e = &env;
    PaletteModel* m = &model;

    // Only "builtin:" and "cmd:" keys can be hidden; the hiding is stored through HiddenItems over
    // the preferences and the builtin cache.
    if (key.startsWith(QLatin1String("builtin:")) || key.startsWith(QLatin1String("cmd:"))) {
        rows.push_back(actionRow(QStringLiteral("act.hideitem"), Localization::string(QStringLiteral("Hide from Results")), Localization::string(QStringLiteral("Settings › Features brings it back")),
                                 "minus.circle", [e, key] {
                                     HiddenItems(e->prefs, e->builtinCache).hide(key);
                                     e->ui().hidePalette();
                                 }));
    }

    // A hotkey or an alias is offered only for a key the catalog turns back into a row: one
    // stored for any other key would never do anything.
    const bool resolvable = ItemCatalog::item(key, env).has_value();
    // The alias is looked up even for keys the catalog cannot resolve, so an alias stored earlier
    // can still be removed below.
    const std::optional<QString> alias = env.customizations ? env.customizations->aliasFor(key) : std::nullopt;
    if (resolvable) {
        bool hasHotkey = false;
        if (env.customizations) {
            const auto items = env.customizations->hotkeyItems();
            // hasHotkey changes only the row's title, Assign or Change.
            hasHotkey = std::any_of(items.begin(), items.end(), [&](const Customizations::HotkeyItem& i) { return i.itemKey == key; });
        }
        rows.push_back(actionRow(QStringLiteral("act.hotkey"), hasHotkey ? QStringLiteral("Change Hotkey…") : QStringLiteral("Assign Hotkey…"),
                                 filled(Localization::translatable("Press it anywhere to run %@"), subject.title), "keyboard",
                                 [e, key, title = subject.title] { assignHotkey(key, title, *e); }));
        rows.push_back(actionRow(QStringLiteral("act.alias"), alias ? QStringLiteral("Change Alias…") : QStringLiteral("Set Alias…"),
                                 alias ? QStringLiteral("Currently “") + *alias + QStringLiteral("”")
                                       : QStringLiteral("A short word that jumps straight to this"),
                                 "textformat.abc", [m, subject] { m->push(PaletteMode::setAliasFor(subject), QString()); }));
    }
    // The remove row depends only on an alias existing, not on the key being resolvable.
    if (alias) {
        rows.push_back(actionRow(QStringLiteral("act.alias.remove"), filled(Localization::translatable("Remove Alias “%@”"), *alias), std::nullopt, "xmark.circle",
                                 [e, m, a = *alias] { removeAlias(a, *e, *m); }));
    }
}

} // namespace

bool ActionRows::isAppPath(const QString& path)
{
    // The check is case-sensitive, so "x.DESKTOP" is not treated as an app.
    return path.endsWith(QLatin1String(".desktop"));
}

std::vector<ResultItem> ActionRows::rows(const ResultItem& subject, const QString& query, const SearchEnvironment& env,
                                         PaletteModel& model)
{
    std::vector<ResultItem> rows;
    const SearchEnvironment* e = &env;
    PaletteModel* m = &model;

    QString primary;
    // An explicit primary label wins. Otherwise the label is "Open" for enter-kind actions and for
    // any file row, and "Run" for all other rows.
    if (subject.primaryLabel)
        primary = *subject.primaryLabel;
    else
        primary = subject.action.kind() == ResultItem::Action::Kind::enter || subject.filePath ? QStringLiteral("Open") : QStringLiteral("Run");
    rows.push_back(ResultItem{.id = QStringLiteral("act.primary"), .title = primary, .subtitle = subject.title,
                              .icon = subject.icon, .accessory = QStringLiteral("↵"),
                              .action = ResultItem::Action::run([m, subject] { m->perform(subject); })});

    if (subject.alternateAction) {
        rows.push_back(actionRow(QStringLiteral("act.alternate"), subject.alternateLabel.value_or(QStringLiteral("Secondary Action")),
                                 subject.title, "arrow.turn.down.right",
                                 [e, key = subject.usageKey, alternate = subject.alternateAction] {
                                     // Usage is recorded with the clock's current time before the
                                     // alternate action runs, and only when the subject has a
                                     // usage key and a usage store exists.
                                     if (key && e->usage)
                                         e->usage->record(*key, e->clock.now());
                                     alternate();
                                 },
                                 QStringLiteral("Ctrl+↵")));
    }

    // App actions come only for "app:" keys that the index knows. Only the first of them carries
    // the "App Actions" section, so the group gets one heading.
    if (subject.usageKey && subject.usageKey->startsWith(QLatin1String("app:"))) {
        if (const AppEntry* app = env.apps().app(*subject.usageKey)) {
            std::vector<ResultItem> appRows = env.apps().appActions(*app);
            if (!appRows.empty())
                appRows.front().section = QStringLiteral("App Actions");
            std::move(appRows.begin(), appRows.end(), std::back_inserter(rows));
        }
    }

    for (const ExtraAction& entry : subject.extraActions) {
        rows.push_back(ResultItem{.id = QStringLiteral("act.extra.") + entry.id, .title = entry.title, .subtitle = entry.subtitle,
                                  .icon = ItemIcon::symbol(entry.symbol), .action = ResultItem::Action::run(entry.action)});
    }

    // A subject with both a file path and a usage key gets both groups, file rows first.
    if (subject.filePath && !subject.filePath->isEmpty())
        appendFileRows(rows, subject, env, model);
    if (subject.usageKey && !subject.usageKey->isEmpty())
        appendKeyRows(rows, subject, env, model);

    const QString trimmed = trimmedQuery(query);
    // With an empty query every row is kept unfiltered.
    if (trimmed.isEmpty())
        return rows;
    const Fuzzy::Pattern folded(trimmed);
    std::vector<ResultItem> kept;
    // Rows whose title does not match are dropped. The kept rows stay in built order, unlike
    // openWithRows, and get their match positions as highlights.
    for (ResultItem& row : rows) {
        if (std::optional<FuzzyMatch> match = folded.match(row.title)) {
            row.highlights = std::move(match->positions);
            kept.push_back(std::move(row));
        }
    }
    return kept;
}

std::vector<ResultItem> ActionRows::aliasRows(const ResultItem& subject, const SearchEnvironment& env, PaletteModel& model)
{
    // There is no row without a usage key, without a customizations store or without an alias.
    if (!subject.usageKey || !env.customizations)
        return {};
    const std::optional<QString> alias = env.customizations->aliasFor(*subject.usageKey);
    if (!alias)
        return {};
    const SearchEnvironment* e = &env;
    PaletteModel* m = &model;
    return {actionRow(QStringLiteral("alias.remove"), filled(Localization::translatable("Remove alias “%@”"), *alias), subject.title, "xmark.circle",
                      [e, m, a = *alias] { removeAlias(a, *e, *m); })};
}

std::vector<ResultItem> ActionRows::openWithRows(const QString& path, const QString& query, const SearchEnvironment& env)
{
    const QString trimmed = trimmedQuery(query);
    // An empty query means no pattern, so every app is kept with score 0.
    const std::optional<Fuzzy::Pattern> folded = trimmed.isEmpty() ? std::nullopt : std::optional<Fuzzy::Pattern>(trimmed);
    const SearchEnvironment* e = &env;

    std::vector<ScoredRow> scored;
    for (const SearchDesktop::Application& application : env.ui().applicationsFor(path)) {
        QString name = application.name;
        double score = 0;
        std::vector<int> highlights;
        if (folded) {
            std::optional<FuzzyMatch> match = folded->match(name);
            // With a query, apps whose name does not match are skipped.
            if (!match)
                continue;
            score = match->score;
            highlights = std::move(match->positions);
        }
        // The id includes the app's path, so each app's row has its own id.
        scored.push_back({ResultItem{.id = QStringLiteral("openwith:") + application.path, .title = name,
                                     .subtitle = application.path, .icon = ItemIcon::file(application.path),
                                     .accessory = QStringLiteral("Open"),
                                     .action = ResultItem::Action::run([e, app = application.path, path] {
                                         e->ui().hidePalette();
                                         e->ui().openWith(app, path);
                                     }),
                                     .highlights = std::move(highlights)},
                          score});
    }
    // Higher scores come first. The sort is stable, so equal scores, including every row of an
    // empty query, keep the desktop's order.
    std::stable_sort(scored.begin(), scored.end(), [](const ScoredRow& a, const ScoredRow& b) { return a.score > b.score; });
    std::vector<ResultItem> rows;
    rows.reserve(scored.size());
    for (ScoredRow& row : scored)
        rows.push_back(std::move(row.item));
    return rows;
}

} // namespace pelko
