#pragma once

// A small HTTP server on 127.0.0.1 for tests of code that fetches links: plain or over TLS with a
// throwaway certificate, answering canned responses by path. Only for test executables that
// link Qt Network (those of tests/app).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

namespace pelko::test {

// A self-signed certificate for 127.0.0.1 made by openssl, with its key; none when openssl is
// missing or failed.
struct LoopbackCertificate {
    QSslCertificate certificate;
    QSslKey key;
};

inline std::optional<LoopbackCertificate> makeLoopbackCertificate(const QString& folder)
{
    const QString certPath = QDir(folder).filePath(QStringLiteral("loopback-cert.pem"));
    const QString keyPath = QDir(folder).filePath(QStringLiteral("loopback-key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                   keyPath, QStringLiteral("-out"), certPath});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return std::nullopt;
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    LoopbackCertificate made{QSslCertificate(certFile.readAll(), QSsl::Pem),
                             QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem)};
    if (made.certificate.isNull() || made.key.isNull())
        return std::nullopt;
    return made;
}

class LocalWebServer {
public:
    struct Response {
        int status = 200;
        QByteArray body{};
        // Extra header lines, "Name: value".
        QList<QByteArray> headers{};
        // Without Content-Length the body ends when the connection closes.
        bool declareLength = true;
        // The request is read and never answered.
        bool silent = false;
        // Written after the body one at a time, `pieceDelayMs` apart, as a streamed answer comes.
        QList<QByteArray> pieces{};
        int pieceDelayMs = 5;
        // After the last byte the connection stays open: a body that never ends.
        bool holdOpen = false;
    };

    // Plain HTTP, or TLS with `certificate` when given.
    explicit LocalWebServer(const std::optional<LoopbackCertificate>& certificate = std::nullopt)
    {
        if (certificate) {
            auto tls = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(certificate->certificate);
            config.setPrivateKey(certificate->key);
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(config);
            QObject::connect(tls.get(), &QSslServer::pendingConnectionAvailable, tls.get(), [this] { accept(); });
            m_server = std::move(tls);
            m_tls = true;
        } else {
            m_server = std::make_unique<QTcpServer>();
            QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] { accept(); });
        }
        m_server->listen(QHostAddress::LocalHost);
    }

    bool listening() const { return m_server->isListening(); }
    quint16 port() const { return m_server->serverPort(); }
    // The server's link for `path` ("/x.sh"), with the scheme the server speaks.
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(port())
                        .arg(path));
    }

    void answer(const QString& path, Response response) { m_routes.insert(path, std::move(response)); }
    // The paths requested so far, in order (as sent, still percent-encoded).
    const QStringList& requests() const { return m_requests; }
    // The bodies of those requests (the Content-Length bytes after the head), in the same order.
    const QList<QByteArray>& bodies() const { return m_bodies; }
    // Their heads: the request line and the header lines, as sent.
    const QList<QByteArray>& heads() const { return m_heads; }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const qsizetype length = contentLength(buffer->left(end));
                if (buffer->size() < end + 4 + length)
                    return;
                const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
                m_bodies.append(buffer->mid(end + 4, length));
                m_heads.append(buffer->left(end));
                buffer->clear();
                const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
                m_requests.append(path);
                respond(socket, m_routes.value(path, Response{.status = 404, .body = "not here"}));
            });
            if (socket->bytesAvailable() > 0)
                emit socket->readyRead();
        }
    }

    static void respond(QTcpSocket* socket, const Response& response)
    {
        if (response.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\nConnection: close\r\n";
        if (response.declareLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        for (const QByteArray& header : response.headers)
            head += header + "\r\n";
        socket->write(head + "\r\n");
        socket->write(response.body);
        writePieces(socket, response, 0);
    }

    static void writePieces(QTcpSocket* socket, const Response& response, qsizetype next)
    {
        if (next < response.pieces.size()) {
            QTimer::singleShot(response.pieceDelayMs, socket, [socket, response, next] {
                socket->write(response.pieces[next]);
                writePieces(socket, response, next + 1);
            });
            return;
        }
        if (!response.holdOpen)
            socket->disconnectFromHost();
    }

    static qsizetype contentLength(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-length:"))
                return trimmed.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QMap<QString, Response> m_routes;
    QStringList m_requests;
    QList<QByteArray> m_bodies;
    QList<QByteArray> m_heads;
};

} // namespace pelko::test
