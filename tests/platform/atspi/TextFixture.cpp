/*
 * Runs a small Qt window of text fields in a child process and drives it one line at a time over
 * the child's stdin. The parent side (start, command and its wrappers, dump) writes a command line
 * and then blocks reading the child's stdout until an "ok" line comes back. serve is the child
 * side: it builds the window, reads stdin through a socket notifier, carries out each complete
 * line and answers "ok". start must succeed before any command, because it is what waits for the
 * child's "ready".
 */
#include "TextFixture.h"

#include "support/EventWait.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace pelko::test {

namespace {

// Percent-encoding leaves no space or newline in the text, so it stays one word on one line; "copy
// these" travels as "copy%20these".
QString encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Reverses encode; the encoded form is plain ASCII, so Latin-1 loses nothing.
QString decode(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toLatin1());
}

} // namespace

TextFixture::TextFixture() = default;

// A child still running is killed and waited on for up to 5 s, so it does not outlive the test.
TextFixture::~TextFixture()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool TextFixture::start(QString* problem)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The xcb platform puts the fixture on the X server named by DISPLAY even when the test
    // process itself runs offscreen.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.insert("QT_ACCESSIBILITY", "1");
    // Every test process starts without a session bus; the fixture takes this one's.
    env.insert("PELKO_FIXTURE_BUS", qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Starts this same test binary again, filtered to the disabled serve scenario, on the parent's
    // DISPLAY.
    m_process.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=TextFixtureApp.DISABLED_Serve", "-display",
                     qEnvironmentVariable("DISPLAY")});
    if (!m_process.waitForStarted(10000)) {
        *problem = "the fixture app did not start";
        return false;
    }
    // The test framework's own lines come first.
    QString line;
    // Lines are skipped until "ready". A timeout in readLine gives an empty string, which ends the
    // loop.
    do
        line = readLine();
    while (!line.isEmpty() && line != "ready");
    // The child's stderr is appended so the failure message shows why the child never got ready.
    if (line != "ready") {
        *problem = "the fixture app did not get ready: " + QString::fromLocal8Bit(m_process.readAllStandardError());
        return false;
    }
    return true;
}

QString TextFixture::readLine()
{
    // Waits for a whole line, up to 20 s for each burst of output. On a timeout it returns an
    // empty string, which callers never take for "ok" or "ready".
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(20000))
            return {};
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

// Sends one command and reads one answer. Anything but "ok", a timeout included, returns false.
bool TextFixture::command(const QString& line)
{
    m_process.write((line + "\n").toUtf8());
    return readLine() == "ok";
}

bool TextFixture::set(const QString& field, const QString& text)
{
    return command("set " + field + " " + encode(text));
}

bool TextFixture::select(const QString& field, int from, int to)
{
    // For a QLineEdit the child selects to - from characters starting at from, so (5, 10) in "copy
    // these words" selects "these".
    return command(QStringLiteral("select %1 %2 %3").arg(field).arg(from).arg(to));
}

bool TextFixture::ownPrimary(const QString& text)
{
    return command("primary " + encode(text));
}

// Reads name=value lines until the closing "ok", splitting at the first '='. Values are
// percent-encoded, so they cannot contain a raw '='.
std::map<QString, QString> TextFixture::dump()
{
    m_process.write("dump\n");
    std::map<QString, QString> fields;
    for (QString line = readLine(); !line.isEmpty() && line != "ok"; line = readLine()) {
        const qsizetype eq = line.indexOf('=');
        fields[line.left(eq)] = decode(line.mid(eq + 1));
    }
    return fields;
}

int TextFixture::serve()
{
    // Before the first widget, which starts the accessibility bridge on the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv("PELKO_FIXTURE_BUS"));
    QWidget window;
    window.setWindowTitle("Text fixture");
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(&window);
    auto* area = new QPlainTextEdit(&window);
    auto* readonly = new QLineEdit(&window);
    readonly->setReadOnly(true);
    auto* stubborn = new QLineEdit(&window);
    // These keys are the field names that commands use. The map is sorted, so dump lists area,
    // line, readonly, stubborn in that order.
    std::map<QString, QWidget*> fields = {{"line", line}, {"area", area}, {"readonly", readonly}, {"stubborn", stubborn}};
    for (auto& [name, widget] : fields) {
        widget->setObjectName(name);
        widget->setAccessibleName(name);
        layout->addWidget(widget);
    }
    // Takes every edit and puts its own text straight back, as an app that ignores writes does.
    QString kept;
    // kept changes only through "set stubborn". The signal blocker keeps the restoring setText
    // from running this handler again.
    QObject::connect(stubborn, &QLineEdit::textChanged, stubborn, [stubborn, &kept](const QString& text) {
        if (text != kept) {
            const QSignalBlocker block(stubborn);
            stubborn->setText(kept);
        }
    });
    window.resize(500, 400);
    window.show();
    window.activateWindow();
    window.raise();
    // Waits up to 10 s for the window to become active, so that later focus commands can land.
    processEventsUntil([&] { return window.isActiveWindow(); }, 10000);

    // Anything that is not a QLineEdit is cast to QPlainTextEdit, which holds for the four fields
    // above.
    const auto textOf = [&](const QString& name) {
        QWidget* w = fields.at(name);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    };
    // read returns 0 at end of input, when the parent has closed the pipe or exited; the child
    // then quits its event loop.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string buffer;
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&] {
        char chunk[4096];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        // Input can arrive in partial lines. Each complete line is handled and removed, and any
        // unfinished rest waits for the next read.
        buffer.append(chunk, size_t(n));
        for (size_t end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
            const QStringList parts = QString::fromUtf8(buffer.substr(0, end)).split(' ');
            buffer.erase(0, end + 1);
            // parts.value gives an empty string for a missing word, so a short command does not
            // index past the list.
            const QString verb = parts.value(0);
            const QString name = parts.value(1);
            if (verb == "focus") {
                window.activateWindow();
                // fields.at throws std::out_of_range for an unknown field name.
                fields.at(name)->setFocus(Qt::OtherFocusReason);
                processEventsUntil([&] { return fields.at(name)->hasFocus(); }, 10000);
            } else if (verb == "set") {
                const QString text = decode(parts.value(2));
                // kept is updated before setText, so the stubborn handler accepts this new value
                // instead of reverting it.
                if (name == "stubborn")
                    kept = text;
                if (auto* edit = qobject_cast<QLineEdit*>(fields.at(name)))
                    edit->setText(text);
                else
                    static_cast<QPlainTextEdit*>(fields.at(name))->setPlainText(text);
            } else if (verb == "select") {
                const int from = parts.value(2).toInt();
                const int to = parts.value(3).toInt();
                if (auto* edit = qobject_cast<QLineEdit*>(fields.at(name))) {
                    edit->setSelection(from, to - from);
                } else {
                    auto* plain = static_cast<QPlainTextEdit*>(fields.at(name));
                    // The anchor stays at from and the position moves to to, which selects the
                    // range between them.
                    QTextCursor cursor(plain->document());
                    cursor.setPosition(from);
                    cursor.setPosition(to, QTextCursor::KeepAnchor);
                    plain->setTextCursor(cursor);
                }
            } else if (verb == "primary") {
                // The one argument of "primary" sits in the name slot. On X11,
                // QClipboard::Selection is the PRIMARY selection.
                QGuiApplication::clipboard()->setText(decode(name), QClipboard::Selection);
            } else if (verb == "hang") {
                // Answers first, then stops serving anyone for the given milliseconds.
                std::cout << "ok" << std::endl;
                ::usleep(useconds_t(name.toInt()) * 1000);
                // Skips the trailing "ok", since this command has already answered.
                continue;
            } else if (verb == "dump") {
                for (const auto& [field, widget] : fields)
                    std::cout << field.toStdString() << "=" << encode(textOf(field)).toStdString() << "\n";
            }
            // Lets the widgets handle the change before the answer goes out, so the parent sees
            // the new state once it reads "ok".
            QCoreApplication::processEvents();
            std::cout << "ok" << std::endl;
        }
    });
    // Printed only once the notifier is connected. Earlier commands would simply wait in the pipe.
    std::cout << "ready" << std::endl;
    return QCoreApplication::exec();
}

} // namespace pelko::test
