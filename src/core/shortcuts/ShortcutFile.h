#pragma once

#include "core/shortcuts/AppShortcutInfo.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko {

// The one-action workflow file that calls an app's intent directly, as an XML property list.
namespace ShortcutFile {

// The file's bytes; empty when a text cannot be written in XML 1.0 (a control character other
// than tab, line feed and carriage return, U+FFFE, U+FFFF, or a lone surrogate), since a reader
// would refuse the whole file. `teamIdentifier` fills the descriptor's "TeamIdentifier", which is
// left out without one.
QByteArray makePlist(const QString& bundleIdentifier, const std::optional<QString>& teamIdentifier,
                     const AppShortcutInfo& info);

// Whether every character of `text` may stand in an XML 1.0 document.
bool isXmlText(const QString& text);

} // namespace ShortcutFile

} // namespace pelko
