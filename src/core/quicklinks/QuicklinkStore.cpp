#include "core/quicklinks/QuicklinkStore.h"

#include "core/util/FileTime.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace pelko {

namespace {

// The contents of a regular file; absent for anything else, so that a pipe or a device at the path
// can never block the reader.
std::optional<QByteArray> regularFileContents(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

QuicklinkStore::QuicklinkStore(QString path) : m_path(std::move(path)), m_links(Quicklinks::defaults()) {}

void QuicklinkStore::reload()
{
    // The time is taken before the contents: a change while reading shows as a change next time.
    m_lastModified = FileTime::modifiedNanoseconds(m_path);
    std::optional<std::vector<Quicklink>> read;
    if (const std::optional<QByteArray> bytes = regularFileContents(m_path))
        read = Quicklinks::parse(*bytes);
    m_links = read ? std::move(*read) : Quicklinks::defaults();
}

void QuicklinkStore::reloadIfChanged()
{
    if (FileTime::modifiedNanoseconds(m_path) != m_lastModified)
        reload();
}

} // namespace pelko
