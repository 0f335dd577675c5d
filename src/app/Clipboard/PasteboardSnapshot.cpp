#include "app/Clipboard/PasteboardSnapshot.h"

#include <memory>

namespace pelko {

bool PasteboardSnapshot::isBookkeepingTarget(const QString& target)
{
    static const QStringList kBookkeeping = {QStringLiteral("TARGETS"), QStringLiteral("TIMESTAMP"),
                                             QStringLiteral("MULTIPLE"), QStringLiteral("SAVE_TARGETS")};
    return kBookkeeping.contains(target);
}

void PasteboardSnapshot::capture(Clipboard& clipboard, Scheduler& scheduler,
                                 std::function<void(std::optional<PasteboardSnapshot>)> done)
{
    struct Pending {
        std::function<void(std::optional<PasteboardSnapshot>)> done;
        Scheduler::Handle deadline = 0;
    };
    auto pending = std::make_shared<Pending>(Pending{.done = std::move(done)});
    // Whichever comes first, the answer or the deadline, answers; the other finds nothing to do.
    auto answer = [pending](std::optional<PasteboardSnapshot> snapshot) {
        if (!pending->done)
            return;
        auto finish = std::move(pending->done);
        pending->done = nullptr;
        finish(std::move(snapshot));
    };
    pending->deadline = scheduler.after(kCaptureDeadline, [answer] { answer(std::nullopt); });
    clipboard.readOffer(
        [](const QStringList& offered) {
            QStringList wanted;
            for (const QString& target : offered)
                if (!isBookkeepingTarget(target))
                    wanted << target;
            return wanted;
        },
        [answer, pending, &scheduler](std::optional<ClipboardOffer> offer) {
            if (!pending->done)
                return;
            scheduler.cancel(pending->deadline);
            PasteboardSnapshot snapshot;
            if (offer) {
                snapshot.formats = std::move(offer->data);
                snapshot.lost = offer->lost;
            }
            answer(std::move(snapshot));
        },
        kReadLimits);
}

std::optional<QString> PasteboardSnapshot::text() const
{
    for (const QString& type : {kPlainTextMime, QStringLiteral("UTF8_STRING"), QStringLiteral("text/plain;charset=utf-8")})
        if (const auto it = formats.find(type); it != formats.end())
            return QString::fromUtf8(it->second);
    if (const auto it = formats.find(QStringLiteral("STRING")); it != formats.end())
        return QString::fromLatin1(it->second);
    return std::nullopt;
}

Availability PasteboardSnapshot::restore(Clipboard& clipboard) const
{
    ClipboardData data = formats;
    if (!data.count(kPlainTextMime))
        if (const std::optional<QString> plain = text())
            data.emplace(kPlainTextMime, plain->toUtf8());
    return clipboard.setData(data);
}

} // namespace pelko
