#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko {

// One found file, from the file index, the developer folder walk or the recent files; the file
// row (FileResults::item) turns it into a palette row.
struct FileHit {
    QString path{};                       // absolute path as the index reports it
    QString name{};                       // the row title: the index's file name, else the last component
    std::optional<QDateTime> lastUsed{}; // when the user last opened it; none when the index has no date
};

} // namespace pelko
