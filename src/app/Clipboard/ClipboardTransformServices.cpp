/*
 * Adapts the static ClipboardTransforms table to the ClipboardServices interface. transforms()
 * copies each entry into the interface's form, and apply() runs a transform looked up by id.
 * Clipboard reads go through the held Clipboard, and pastes and copies go through the
 * SearchDesktop.
 */
#include "app/Clipboard/ClipboardTransformServices.h"

#include "app/Quick/ClipboardTransforms.h"
#include "app/Search/SearchSources.h"

namespace pelko {

std::vector<ClipboardServices::Transform> ClipboardTransformServices::transforms()
{
    std::vector<Transform> out;
    for (const ClipboardTransforms::Transform& transform : ClipboardTransforms::all())
        out.push_back({transform.id, transform.title,
                       transform.subtitle.isEmpty() ? std::nullopt : std::optional<QString>(transform.subtitle), transform.symbol});
    return out;
}

std::optional<QString> ClipboardTransformServices::apply(const QString& transformId, const QString& text)
{
    const ClipboardTransforms::Transform* transform = ClipboardTransforms::find(transformId);
    // An unknown id gives none, the same answer as a transform that itself returns none.
    return transform ? transform->apply(text) : std::nullopt;
}

std::optional<QString> ClipboardTransformServices::clipboardText()
{
    return ClipboardTransforms::clipboardText(m_clipboard);
}

void ClipboardTransformServices::pasteText(const QString& text)
{
    m_desktop.pasteText(text);
}

void ClipboardTransformServices::copyText(const QString& text)
{
    m_desktop.copyText(text);
}

} // namespace pelko
