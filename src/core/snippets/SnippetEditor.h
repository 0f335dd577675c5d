#pragma once

#include "core/snippets/Snippet.h"
#include "core/util/AtomicFile.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class Clock;
class ExpansionSwitch;
class Preferences;
class SnippetStore;

// The snippets half of the settings page "Snippets": the snippets of the file as a list, one of
// them edited at a time (name, keyword, body) with a preview of its placeholders, and the switch
// of expansion while typing. Every add, delete and save writes the whole file again, keeping its
// header, and makes the store read it back, so the palette always shows the file as read. The
// widget binds its controls to this state; nothing here draws. Main thread only.
class SnippetEditor final {
public:
    struct Context {
        SnippetStore& store;
        Preferences& prefs;
        ExpansionSwitch& expansion;
        // The preview's date, time, locale and zone.
        Clock& clock;
        // How the file's bytes are written; empty: all at once.
        AtomicFile::Writer writer = {};
    };

    static constexpr const char* kExpandKey = "expandSnippets";

    // The list as the store holds it now, nothing selected and the fields empty.
    explicit SnippetEditor(Context context);

    bool expandSnippets() const { return m_expandSnippets; }
    // The user flipped the switch: stores the value, then starts or stops the expansion.
    void setExpandSnippets(bool on);

    const std::vector<Snippet>& snippets() const { return m_snippets; }
    const std::optional<QString>& selected() const { return m_selected; }
    const QString& name() const { return m_name; }
    const QString& keyword() const { return m_keyword; }
    const QString& text() const { return m_text; }
    const std::optional<QString>& message() const { return m_message; }

    // The single-line fields take a pasted line break as a space, so that none reaches the file.
    void setName(const QString& name);
    void setKeyword(const QString& keyword);
    void setText(const QString& text) { m_text = text; }

    // The body with its placeholders filled, "(clipboard)" standing for the clipboard; fields stay
    // as written.
    QString preview() const;
    bool canSave() const;
    bool canDelete() const { return m_selected.has_value(); }

    // The user chose a snippet in the list (or none).
    void select(const std::optional<QString>& name);
    // The section is shown: the store reads the file if it changed; with nothing selected the
    // first snippet is.
    void reload();
    // A new empty snippet under the first free name of "New Snippet", "New Snippet 2", …
    void add();
    // Removes every snippet of the selected name.
    void remove();
    // The fields into the selected snippet: name and keyword trimmed, the body as typed.
    void save();

private:
    void load(const std::optional<QString>& name);
    void fill(const Snippet& snippet);
    void write();

    Context m_context;
    bool m_expandSnippets = true;
    std::vector<Snippet> m_snippets;
    std::optional<QString> m_selected;
    QString m_name;
    QString m_keyword;
    QString m_text;
    std::optional<QString> m_message;
};

} // namespace pelko
