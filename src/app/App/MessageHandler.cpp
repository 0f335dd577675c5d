/*
 * Sends every Qt message to standard error, formatted by Qt's message pattern, one line each,
 * flushed at once so lines appear immediately.
 */
#include "app/App/MessageHandler.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace pelko {
namespace {

void writeToStandardError(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void installStandardErrorMessageHandler()
{
    qInstallMessageHandler(writeToStandardError);
}

} // namespace pelko
