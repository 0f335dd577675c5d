/*
 * Writes the concealed text and its hint in one setData call.
 */
#include "platform/Clipboard.h"

namespace pelko {

Availability Clipboard::setConcealedText(const QString& text)
{
    return setData({{kPlainTextMime, text.toUtf8()}, {kPasswordManagerHintMime, QByteArrayLiteral("secret")}});
}

} // namespace pelko
