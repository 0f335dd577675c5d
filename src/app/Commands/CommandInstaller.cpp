#include "app/Commands/CommandInstaller.h"

#include "app/App/WebFetch.h"
#include "app/Commands/ExampleCommands.h"
#include "core/commands/CommandManifest.h"
#include "core/commands/CommandRegistry.h"
#include "core/prefs/Preferences.h"
#include "core/process/Utf8.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {

namespace {

using Failure = ScriptRunner::Failure;

const QString kNotAUrl = QStringLiteral("That is not a URL.");
const QString kOnlyHttps = QStringLiteral("Only https links can be installed.");
const QString kDownloadFailed = QStringLiteral("The command download failed. Check the URL and try again.");
const QString kNotText = QStringLiteral("The file is not text.");
const QString kNoManifest = QStringLiteral("No “pelko:” manifest found in the file, so it is not a Pelko command.");
const QString kHiddenName = QStringLiteral("Choose a command with a visible filename.");

Failure installFailure(const QString& description)
{
    return Failure(description, Failure::Kind::execution);
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isLoopbackHost(const QUrl& url)
{
    const QString host = url.host();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

// The last path component with its percent escapes decoded, so that "%2F" counts as the slash
// it stands for.
QString installedFileName(const QUrl& url)
{
    const QByteArray path = url.path(QUrl::FullyEncoded).toUtf8();
    return QUrl::fromPercentEncoding(path.mid(path.lastIndexOf('/') + 1));
}

bool isVisibleFileName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(QChar(0));
}

QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

// A file link's bytes: only a regular file, read up to one byte past the limit.
std::variant<QByteArray, Failure> readLinkedFile(const QString& path)
{
    // O_NONBLOCK: a FIFO must not stall the palette while it is told apart.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return installFailure(errnoText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return installFailure(kDownloadFailed);
    }
    QByteArray data;
    char chunk[65536];
    while (data.size() <= CommandInstaller::kMaxBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return installFailure(errnoText(error));
        }
        if (n == 0)
            break;
        data.append(chunk, n);
    }
    ::close(fd);
    if (data.size() > CommandInstaller::kMaxBytes)
        return installFailure(kDownloadFailed);
    return data;
}

// Everything after the bytes are in hand, on the main thread.
CommandInstaller::Outcome installBytes(const QByteArray& bytes, const QString& fileName,
                                       const CommandInstaller::Context& context)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8.decode(bytes));
    if (utf8.hasError())
        return installFailure(kNotText);
    // The same head the registry reads: a marker it would not see installs nothing.
    const QString head = decodeUtf8Lossy(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), CommandRegistry::kHeadBytes)));
    const std::optional<CommandManifest> manifest = CommandManifest::parse(head, withoutExtension(fileName));
    if (!manifest)
        return installFailure(kNoManifest);
    if (std::optional<Failure> failure =
            CommandInstaller::writeNewCommand(bytes, context.commandsFolder + QLatin1Char('/') + fileName))
        return *failure;
    const QString removedKey = QLatin1String(ExampleCommands::kRemovedPreference);
    if (std::optional<QStringList> removed = context.prefs.stringListValue(removedKey); removed && removed->contains(fileName)) {
        removed->removeAll(fileName);
        context.prefs.setStringList(removedKey, *removed);
    }
    if (context.reloadCommands)
        context.reloadCommands();
    return manifest->name;
}

} // namespace

std::optional<QUrl> CommandInstaller::normalize(const QString& text)
{
    QString link = text.trimmed();
    const QString webHost = QLatin1String(kWebHost);
    if (link.contains(webHost) && link.contains(QLatin1String("/blob/"))) {
        link.replace(webHost, QLatin1String(kRawHost));
        link.replace(QLatin1String("/blob/"), QLatin1String("/"));
    }
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // The scheme as typed: QUrl lowers its case, and "HTTPS:" is not accepted.
    const QString scheme = link.left(link.indexOf(u':'));
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http") && scheme != QLatin1String("file"))
        return std::nullopt;
    if (url.scheme() != scheme)
        return std::nullopt;
    return url;
}

void CommandInstaller::install(const QString& text, const Context& context, std::function<void(const Outcome&)> done)
{
    const std::optional<QUrl> normalized = normalize(text);
    if (!normalized) {
        done(installFailure(kNotAUrl));
        return;
    }
    const QUrl url = *normalized;
    // A script fetched in the clear could be swapped on the way and then runs on a keystroke;
    // only this machine's own server is trusted without TLS.
    if (url.scheme() == QLatin1String("http") && !isLoopbackHost(url)) {
        done(installFailure(kOnlyHttps));
        return;
    }
    // Decided before anything is fetched or written: a crafted name must not leave the folder.
    const QString fileName = context.fileName ? *context.fileName : installedFileName(url);
    if (!isVisibleFileName(fileName)) {
        done(installFailure(kHiddenName));
        return;
    }

    if (url.isLocalFile()) {
        std::variant<QByteArray, Failure> read = readLinkedFile(url.toLocalFile());
        if (const Failure* failure = std::get_if<Failure>(&read)) {
            done(*failure);
            return;
        }
        done(installBytes(std::get<QByteArray>(read), fileName, context));
        return;
    }

    WebFetchRequest request{.url = url, .maxBytes = kMaxBytes};
    request.allowRedirect = [origin = url](const QUrl& from, const QUrl& to) {
        if (to.scheme() == QLatin1String("https"))
            return true;
        return from.scheme() == QLatin1String("http") && to.scheme() == QLatin1String("http") && to.host() == origin.host();
    };
    context.fetch.get(request, [context, fileName, done = std::move(done)](const WebFetchReply& reply) {
        switch (reply.outcome) {
        case WebFetchReply::Outcome::failed:
            done(installFailure(reply.error.isEmpty() ? kDownloadFailed : reply.error));
            return;
        case WebFetchReply::Outcome::tooLarge:
            done(installFailure(kDownloadFailed));
            return;
        case WebFetchReply::Outcome::answered:
            break;
        }
        if (reply.status < 200 || reply.status > 299) {
            done(installFailure(kDownloadFailed));
            return;
        }
        done(installBytes(reply.body, fileName, context));
    });
}

std::optional<ScriptRunner::Failure> CommandInstaller::writeNewCommand(const QByteArray& bytes, const QString& destination)
{
    const QString fileName = destination.mid(destination.lastIndexOf(u'/') + 1);
    if (fileName.startsWith(u'.'))
        return installFailure(kHiddenName);
    const QString exists = fileName + QStringLiteral(" already exists. Your script was kept. Move it out of the commands folder before installing a replacement.");
    const QByteArray path = QFile::encodeName(destination);
    // lstat sees a symbolic link itself, so one that points nowhere counts as taken too.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0)
        return installFailure(exists);

    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0755);
    if (fd < 0)
        return installFailure(errno == EEXIST ? exists : errnoText(errno));
    qsizetype written = 0;
    int error = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            break;
        }
        written += n;
    }
    if (error != 0) {
        ::close(fd);
        // The file is ours (the create was exclusive): a half-written script must not be listed.
        ::unlink(path.constData());
        return installFailure(errnoText(error));
    }
    // The create's mode went through the umask. A file whose mode cannot be set stays written.
    const int modeError = ::fchmod(fd, 0755) == 0 ? 0 : errno;
    if (::close(fd) != 0 && modeError == 0) {
        const int closeError = errno;
        ::unlink(path.constData());
        return installFailure(errnoText(closeError));
    }
    if (modeError != 0)
        return installFailure(errnoText(modeError));
    return std::nullopt;
}

} // namespace pelko
