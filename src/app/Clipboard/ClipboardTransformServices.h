#pragma once

#include "app/Model/BuiltinServices.h"

namespace pelko {

class Clipboard;
class SearchDesktop;

// The clipboard's text and its transforms for the built-in "text.*" rows: the table of
// ClipboardTransforms, the text read from the platform's clipboard, and the transformed text
// pasted (or copied) through the desktop, so that it goes through the paster like every paste.
class ClipboardTransformServices final : public ClipboardServices {
public:
    ClipboardTransformServices(Clipboard& clipboard, SearchDesktop& desktop) : m_clipboard(clipboard), m_desktop(desktop) {}

    std::vector<Transform> transforms() override;
    std::optional<QString> apply(const QString& transformId, const QString& text) override;
    std::optional<QString> clipboardText() override;
    void pasteText(const QString& text) override;
    void copyText(const QString& text) override;

private:
    Clipboard& m_clipboard;
    SearchDesktop& m_desktop;
};

} // namespace pelko
