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
        copyFromElsewhere(data);
    return m_availability;
}

void FakeClipboard::copyFromElsewhere(const ClipboardData& data)
{
    m_copies.push_back(data);
    ++m_changeCount;
}

void FakeClipboard::readOffer(ClipboardTargetChoice choose, std::function<void(std::optional<ClipboardOffer>)> done)
{
    ++m_reads;
    if (m_copies.empty()) {
        done(std::nullopt);
        return;
    }
    ClipboardOffer offer;
    for (const auto& [type, bytes] : m_copies.back())
        offer.targets << type;
    for (const QString& target : choose(offer.targets)) {
        const auto it = m_copies.back().find(target);
        if (it != m_copies.back().end())
            offer.data.emplace(target, it->second);
    }
    done(std::move(offer));
}

} // namespace pelko
