/*
 * Stacks the snippet editor view above the quicklink editor view. Each gets the stores it edits,
 * and both share the process runner. The trailing stretch keeps them at the top of the page.
 */
#include "app/Settings/SnippetSettingsView.h"

#include "app/Settings/QuicklinkEditorView.h"
#include "app/Settings/SnippetEditorView.h"

#include <QVBoxLayout>

namespace pelko {

SnippetSettingsView::SnippetSettingsView(const Context& context, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_snippets = new SnippetEditorView(
        SnippetEditor::Context{.store = context.snippets, .prefs = context.prefs, .expansion = context.expansion,
                               .clock = context.clock},
        context.runner, this);
    m_quicklinks = new QuicklinkEditorView(QuicklinkEditor::Context{.store = context.quicklinks}, context.runner, this);
    layout->addWidget(m_snippets);
    layout->addWidget(m_quicklinks);
    layout->addStretch(1);
}

} // namespace pelko
