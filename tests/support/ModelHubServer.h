#pragma once

// A model hub on 127.0.0.1 over TLS for tests of the hub client: it answers a repository's
// revision "main" (its commit and file list, as the hub's API lists them with their sizes and
// SHA-256) and serves each file under resolve/<commit>/. Only for test executables that link
// Qt Network (those of tests/app).

#include "support/LocalWebServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace pelko::test {

class ModelHubServer {
public:
    struct File {
        QString name;
        QByteArray bytes;
        // Listed with its SHA-256, as the hub lists large files.
        bool withSha = false;
    };
    // One row of a file list as the hub sends it, which need not match what it serves.
    struct Listed {
        QString name;
        std::optional<qint64> size;
        std::optional<QByteArray> sha256; // hex
    };

    explicit ModelHubServer(const LoopbackCertificate& certificate) : m_server(certificate) {}

    bool listening() const { return m_server.listening(); }
    QUrl base() const { return m_server.url(QString()); }
    LocalWebServer& server() { return m_server; }

    static QString listingPath(const QString& id) { return "/api/models/" + id + "/revision/main?blobs=true"; }
    static QString filePath(const QString& id, const QString& commit, const QString& name)
    {
        return "/" + id + "/resolve/" + commit + "/" + name;
    }

    static QByteArray listing(const QString& commit, const std::vector<Listed>& files)
    {
        QJsonArray siblings;
        for (const Listed& file : files) {
            QJsonObject entry{{"rfilename", file.name}};
            if (file.size)
                entry.insert("size", double(*file.size));
            if (file.sha256)
                entry.insert("lfs", QJsonObject{{"sha256", QString::fromLatin1(*file.sha256)},
                                                {"size", double(file.size.value_or(0))}});
            siblings.append(entry);
        }
        return QJsonDocument(QJsonObject{{"sha", commit}, {"siblings", siblings}}).toJson(QJsonDocument::Compact);
    }

    // Serves the repository `id` at `commit` with these files, listed as they are.
    void serve(const QString& id, const QString& commit, const std::vector<File>& files)
    {
        std::vector<Listed> listed;
        for (const File& file : files) {
            listed.push_back({file.name, file.bytes.size(),
                              file.withSha ? std::optional<QByteArray>(
                                                 QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256).toHex())
                                           : std::nullopt});
            m_server.answer(filePath(id, commit, file.name), {.body = file.bytes});
        }
        m_server.answer(listingPath(id), {.body = listing(commit, listed)});
    }

private:
    LocalWebServer m_server;
};

} // namespace pelko::test
