#pragma once

#include "platform/FileOperations.h"

namespace pelko {

// File operations on a Linux file system: renameat2 without replacing, a copy-sync-remove move
// between file systems, and tags in the extended attribute "user.xdg.tags".
class LinuxFileOperations final : public FileOperations {
public:
    bool exists(const QString& path) override;
    bool isSameFile(const QString& a, const QString& b) override;
    std::optional<QString> move(const QString& from, const QString& to) override;
    std::optional<FileStamp> stamp(const QString& path, QString* error) override;
    std::optional<QStringList> tags(const QString& path, QString* error) override;
    std::optional<QString> setTags(const QString& path, const QStringList& tags) override;
};

} // namespace pelko
