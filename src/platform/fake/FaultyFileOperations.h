#pragma once

#include "platform/linux/LinuxFileOperations.h"

#include <QFile>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace pelko {

// The real file operations on a test's own tree, with faults injected where a test asks: the
// nth move fails, or runs `beforeMove` first (which can make a file vanish mid-batch), and the
// tag writes of chosen paths fail.
class FaultyFileOperations final : public FileOperations {
public:
    LinuxFileOperations real;
    std::set<int> failingMoves;                        // 1-based count of move() calls
    std::map<int, std::function<void()>> beforeMove;   // run just before that move
    std::set<QString> failingTagWrites;
    int moves = 0;

    bool exists(const QString& path) override { return real.exists(path); }
    bool isSameFile(const QString& a, const QString& b) override { return real.isSameFile(a, b); }
    std::optional<QString> move(const QString& from, const QString& to) override
    {
        ++moves;
        if (auto hook = beforeMove.find(moves); hook != beforeMove.end())
            hook->second();
        if (failingMoves.count(moves))
            return QStringLiteral("injected failure of move %1").arg(moves);
        return real.move(from, to);
    }
    std::optional<FileStamp> stamp(const QString& path, QString* error) override { return real.stamp(path, error); }
    std::optional<QStringList> tags(const QString& path, QString* error) override { return real.tags(path, error); }
    std::optional<QString> setTags(const QString& path, const QStringList& tags) override
    {
        if (failingTagWrites.count(path))
            return QStringLiteral("injected failure of a tag write");
        return real.setTags(path, tags);
    }
};

} // namespace pelko
