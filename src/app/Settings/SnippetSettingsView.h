#pragma once

#include <QWidget>

namespace pelko {

class Clock;
class ExpansionSwitch;
class Preferences;
class ProcessRunner;
class QuicklinkEditorView;
class QuicklinkStore;
class SnippetEditorView;
class SnippetStore;

// The settings page "Snippets": the snippet editor's sections "Expansion" and "Snippets", then
// the quicklink editor's "Quicklinks". It holds no state of its own; each editor starts from its
// store when the page is built.
class SnippetSettingsView final : public QWidget {
    Q_OBJECT
public:
    struct Context {
        Preferences& prefs;
        SnippetStore& snippets;
        QuicklinkStore& quicklinks;
        ExpansionSwitch& expansion;
        Clock& clock;
        // Opens the snippets file and the quicklinks' test addresses.
        ProcessRunner& runner;
    };

    explicit SnippetSettingsView(const Context& context, QWidget* parent = nullptr);

    SnippetEditorView* snippetEditor() const { return m_snippets; }
    QuicklinkEditorView* quicklinkEditor() const { return m_quicklinks; }

private:
    SnippetEditorView* m_snippets = nullptr;
    QuicklinkEditorView* m_quicklinks = nullptr;
};

} // namespace pelko
