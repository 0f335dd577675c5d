#include "platform/fake/FakeClipboard.h"

namespace pelko {

QString FakeClipboard::text() const
{
    if (m_copies.empty())
        return {};
    const auto it = m_copies.back().find(kPlainTextMime);
    return it == m_copies.back().end() ? QString() : QString::fromUtf8(it->second);
}

Availability FakeClipboard::setText(const QString& text)
{
    return setData({{kPlainTextMime, text.toUtf8()}});
}

Availability FakeClipboard::setData(const ClipboardData& data)
{
    if (m_availability)
        m_copies.push_back(data);
    return m_availability;
}

} // namespace pelko
