#pragma once

#include "app/Search/SearchSources.h"
#include "support/FakeDesktop.h"
#include "platform/linux/LinuxFileOperations.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <vector>

namespace pelko::test {

// The real file operations with a hook that runs just before each move, so that a test can make
// a name appear or a source vanish at the worst moment, and a switch that makes moves fail.
class FaultyFiles final : public FileOperations {
public:
    LinuxFileOperations real;
    std::function<void(const QString& from, const QString& to)> beforeMove{};
    std::optional<QString> failMoves{};
    int moves = 0;

    bool exists(const QString& path) override { return real.exists(path); }
    bool isSameFile(const QString& a, const QString& b) override { return real.isSameFile(a, b); }
    std::optional<QString> move(const QString& from, const QString& to) override
    {
        ++moves;
        if (beforeMove)
            beforeMove(from, to);
        if (failMoves)
            return failMoves;
        return real.move(from, to);
    }
    std::optional<FileStamp> stamp(const QString& path, QString* error) override { return real.stamp(path, error); }
    std::optional<QStringList> tags(const QString& path, QString* error) override { return real.tags(path, error); }
    std::optional<QString> setTags(const QString& path, const QStringList& tags) override { return real.setTags(path, tags); }
};

// What the palette was asked to do, in order: "hide", "enter:<query>", "status:<text>".
class RecordingDesktop final : public testing::FakeDesktop {
public:
    QStringList calls;
    void hidePalette() override { calls << QStringLiteral("hide"); }
    void enter(const PaletteMode&, const QString& query) override { calls << QStringLiteral("enter:") + query; }
    void setStatus(const QString& message) override { calls << QStringLiteral("status:") + message; }
};

// Every entry of a folder, hidden ones included, sorted.
inline QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace pelko::test
