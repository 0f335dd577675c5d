#pragma once

#include "platform/Trash.h"

#include <QDateTime>
#include <QTimeZone>

#include <map>
#include <vector>

namespace pelko {

// A trash that touches no file: every move succeeds and is recorded, unless a path was told to
// fail, in which case the outcome carries that text. Restores take the record back out.
class FakeTrash final : public Trash {
public:
    using Trash::moveToTrash;
    TrashOutcome moveToTrash(const QByteArray& path) override;
    TrashOutcome restore(const TrashedItem& item) override;
    std::vector<TrashedItem> items() const override { return items_; }

    // The next moves of `path` fail with `message`.
    void refuse(const QString& path, const QString& message) { refusals_[QFile::encodeName(path)] = message; }
    // The deletion date the next moves record.
    void setNow(const QDateTime& now) { now_ = now; }

    // Every path handed to moveToTrash and restore, in order, whether it succeeded or not.
    std::vector<QByteArray> moveRequests;
    std::vector<QByteArray> restoreRequests;

private:
    std::vector<TrashedItem> items_;
    std::map<QByteArray, QString> refusals_;
    QDateTime now_ = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
};

} // namespace pelko
