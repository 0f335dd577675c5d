/*
 * Stands in for SearchDesktop. Most actions append a short entry such as "open <target>" or
 * "delete 7" to `calls`, and questions about the clipboard, pasting, applications and confirmation
 * are answered from fields the test sets before the row acts. The flags `copies`,
 * `entryAvailable`, `confirms`, `cancelsFields` and `breaks` decide whether the matching call
 * succeeds, so one fake covers both outcomes. Entries given to writeClipboard gather in `written`,
 * and scripts gather in `scripts`; neither goes to `calls`, so a test checks them apart from the
 * ordered log.
 */
#pragma once

// A desktop for tests of the search rows: it records what rows do in `calls`, in order (the status
// line in `status`, the last confirmation's title in `confirmed`), and answers the questions from
// its fields. Copies land in `copied` (secrets in `concealed` as well).

#include "app/Clipboard/Paster.h"
#include "app/Search/SearchSources.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace pelko::testing {

struct FakeDesktop : SearchDesktop {
    QStringList calls;
    QString copied;
    QStringList concealed;
    std::optional<QString> status;
    QString confirmed;
    std::optional<QString> clipboard;
    // Both copy methods return this value. `copied` and `concealed` change only when it converts
    // to true, so setting a refused Availability tests the failure path.
    Availability copies = Availability::yes();
    bool paste = false;
    std::optional<QString> destination; // the previous app's name, for the paste label
    // When false, writeClipboard records nothing in `written` and returns false.
    bool entryAvailable = true;
    bool confirms = true;
    // When true, askFields returns no values, as if the user cancelled the form.
    bool cancelsFields = false;
    bool breaks = false;
    std::vector<Application> applications;
    std::vector<std::pair<QString, std::optional<QString>>> scripts;

    void hidePalette() override { calls.append("hide"); }
    void showPalette(const PaletteMode& mode, const QString& query) override { calls.append("show " + mode.name() + ":" + query); }
    void enter(const PaletteMode& mode, const QString& query) override { calls.append("enter " + mode.name() + ":" + query); }
    void setStatus(const QString& message) override { status = message; }
    // Logs "copy" even when the copy is refused, so `calls` shows the attempt; in that case
    // `copied` keeps its earlier text.
    Availability copyText(const QString& text) override
    {
        calls.append("copy");
        if (copies)
            copied = text;
        return copies;
    }
    // A successful call also appends to `concealed`, so a test tells a secret copy from a plain
    // one by checking both fields.
    Availability copyConcealedText(const QString& text) override
    {
        calls.append("copy concealed");
        if (copies) {
            copied = text;
            concealed.append(text);
        }
        return copies;
    }
    std::optional<QString> clipboardText() override { return clipboard; }
    void open(const QString& target) override { calls.append("open " + target); }
    void reveal(const QString& path) override { calls.append("reveal " + path); }
    void openWith(const QString& app, const QString& file) override { calls.append("openWith " + app + " " + file); }
    bool canPaste() override { return paste; }
    // Delegates to Paster::label, so a test changes the label by setting `paste` and
    // `destination`.
    QString pasteLabel() override { return Paster::label(paste, destination); }
    bool writeClipboard(const ClipboardEntry& entry) override
    {
        if (entryAvailable)
            written.push_back(entry);
        return entryAvailable;
    }
    // Entries accepted by writeClipboard, in order.
    std::vector<ClipboardEntry> written;
    void finishPaste() override { calls.append("paste"); }
    void deleteClipboard(qint64 id) override { calls.append("delete " + QString::number(id)); }
    bool confirm(const QString& title, const QString&, const QString&) override
    {
        calls.append("confirm");
        confirmed = title;
        return confirms;
    }
    // Fills each field with its own name in upper case, so a field "name" gets "NAME" and the
    // expanded text is predictable. Fields with duplicate names keep one entry.
    std::optional<QHash<QString, QString>> askFields(const QString& name, const std::vector<SnippetField>& fields) override
    {
        calls.append("ask " + name);
        if (cancelsFields)
            return std::nullopt;
        QHash<QString, QString> values;
        for (const SnippetField& field : fields)
            values.insert(field.name, field.name.toUpper());
        return values;
    }
    void toggleQuickLook(const QString& path) override { calls.append("preview " + path); }
    void copyFile(const QString& path) override { calls.append("copy file " + path); }
    void openSettings() override { calls.append("settings"); }
    std::vector<Application> applicationsFor(const QString&) override { return applications; }
    bool startBreak(bool strict, int minutes) override
    {
        // Logs, for example, "break strict 25" or "break soft 5", then returns `breaks`. It is
        // false by default, so a break fails unless the test sets it.
        calls.append(QStringLiteral("break %1 %2").arg(strict ? "strict" : "soft").arg(minutes));
        return breaks;
    }
    void runScript(const ScriptCommand& command, const std::optional<QString>& arg) override
    {
        // Records the script's path and argument without touching `calls`.
        scripts.emplace_back(command.path, arg);
    }
};

} // namespace pelko::testing
