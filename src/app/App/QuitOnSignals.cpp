/*
 * Turns SIGTERM and SIGINT into a quit of the event loop through a self-pipe: the handler writes
 * one byte to the pipe's global write end, a socket notifier on the read end wakes the loop, and
 * readSignal drains it, emits received() and quits.
 */
#include "app/App/QuitOnSignals.h"

#include "core/util/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pelko {
namespace {

// Read and write ends; -1 while no instance holds the pipe, which the constructor uses to refuse a
// second instance.
int g_pipe[2] = {-1, -1};

void onSignal(int signal)
{
    // The handler may interrupt code that is about to read errno, so write() must not leave it
    // changed.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // With O_NONBLOCK a full pipe makes this return at once instead of blocking inside the
    // handler.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent)
{
    // On either failure the handlers are never installed.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(pelkoLog, "Cannot watch for SIGTERM: %s", std::strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::readSignal);
    // Installed only after the notifier watches the read end.
    setHandler(SIGTERM, onSignal);
    setHandler(SIGINT, onSignal);
}

QuitOnSignals::~QuitOnSignals()
{
    if (!m_notifier)
        return;
    // Default actions come back before the pipe closes, so a late signal never writes to a closed
    // descriptor.
    setHandler(SIGTERM, SIG_DFL);
    setHandler(SIGINT, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitOnSignals::readSignal()
{
    unsigned char byte = 0;
    bool any = false;
    // Several signals may arrive before the loop runs; the non-blocking read stops the loop once
    // the pipe is empty.
    while (::read(g_pipe[0], &byte, 1) == 1) {
        qCInfo(pelkoLog, "Received %s; quitting", byte == SIGINT ? "SIGINT" : "SIGTERM");
        any = true;
    }
    if (any)
        emit received();
    QCoreApplication::quit();
}

} // namespace pelko
