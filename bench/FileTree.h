#pragma once

// A generated tree of files for the file-search benchmarks.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::bench {

// `folders` folders of `perFolder` files each, below root = "<temporary folder>/home"
// (home/projectN/partM), every file holding `content`; the names come from a fixed seed, about
// one in a thousand named like a report.
struct FileTree {
    QTemporaryDir dir;
    QString root;
    qint64 files = 0;
    qint64 entries = 0; // the files and the part folders

    FileTree(int folders, int perFolder, const QByteArray& content = {})
    {
        root = dir.path() + QStringLiteral("/home");
        const char* words[] = {"notes", "photo", "invoice", "main", "config", "draft", "summary", "data", "index",
                               "readme", "budget", "slides", "letter", "backup", "script", "module"};
        const char* extensions[] = {".txt", ".pdf", ".png", ".cpp", ".md", ".json", ".odt", ".jpg"};
        std::mt19937 random(7);
        ::mkdir(QFile::encodeName(root).constData(), 0700);
        for (int f = 0; f < folders; ++f) {
            const QByteArray folder = QFile::encodeName(root) + "/project" + QByteArray::number(f / 100);
            ::mkdir(folder.constData(), 0700);
            const QByteArray sub = folder + "/part" + QByteArray::number(f % 100);
            ::mkdir(sub.constData(), 0700);
            entries += 1;
            for (int i = 0; i < perFolder; ++i) {
                QByteArray name = random() % 1000 == 0 ? QByteArray("report") : QByteArray(words[random() % 16]);
                name += '-' + QByteArray::number(i) + extensions[random() % 8];
                const int fd = ::open((sub + '/' + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
                if (fd >= 0) {
                    if (!content.isEmpty())
                        (void)!::write(fd, content.constData(), size_t(content.size()));
                    ::close(fd);
                }
                ++files;
                ++entries;
            }
        }
    }
};

} // namespace pelko::bench
