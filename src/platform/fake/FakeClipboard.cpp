/*
 * Keeps each copy as a map from MIME type to bytes. text(), readOffer() and the change count all
 * look only at the latest copy, and reads can be held back and released later by
 * answerHeldReads().
 */
#include "platform/fake/FakeClipboard.h"

#include <limits>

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
    // While unavailable the copy is dropped and the change count stays, but the unavailability is
    // returned.
    if (m_availability)
        copyFromElsewhere(data);
    return m_availability;
}

void FakeClipboard::copyFromElsewhere(const ClipboardData& data)
{
    m_copies.push_back(data);
    ++m_changeCount;
}

void FakeClipboard::readOffer(ClipboardTargetChoice choose, std::function<void(std::optional<ClipboardOffer>)> done,
                              std::optional<ClipboardReadLimits> limits)
{
    ++m_reads;
    m_lastLimits = limits;
    std::optional<ClipboardOffer> answer;
    if (!m_copies.empty()) {
        ClipboardOffer offer;
        for (const auto& [type, bytes] : m_copies.back())
            offer.targets << type;
        // Like the real reader, data past the size bound is lost rather than cut.
        qint64 left = limits ? limits->maxBytes : std::numeric_limits<qint64>::max();
        // Targets are taken in the order choose gives, and one missing from the copy is skipped.
        // With maxBytes 10 and chosen targets of 6 and 5 bytes, the first is kept, leaving 4, and
        // the second goes to lost.
        for (const QString& target : choose(offer.targets)) {
            const auto it = m_copies.back().find(target);
            if (it == m_copies.back().end())
                continue;
            if (it->second.size() > left) {
                offer.lost << target;
                continue;
            }
            left -= it->second.size();
            offer.data.emplace(target, it->second);
        }
        answer = std::move(offer);
    }
    // A held read keeps the answer built at read time, so later copies don't change it.
    if (m_holding) {
        m_held.push_back([done = std::move(done), answer = std::move(answer)] { done(answer); });
        return;
    }
    done(std::move(answer));
}

void FakeClipboard::answerHeldReads()
{
    std::vector<std::function<void()>> held;
    // Swapping the list out first means that reads started inside an answer are not walked here;
    // they wait for the next call.
    held.swap(m_held);
    for (const auto& answer : held)
        answer();
}

} // namespace pelko
