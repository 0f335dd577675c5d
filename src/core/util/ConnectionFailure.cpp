/*
 * Keeps the message beside a UTF-8 copy, so that what() returns a pointer that stays valid as long
 * as the exception does.
 */
#include "core/util/ConnectionFailure.h"

#include <utility>

namespace pelko {

ConnectionFailure::ConnectionFailure(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

const QString& ConnectionFailure::message() const
{
    return m_message;
}

const char* ConnectionFailure::what() const noexcept
{
    return m_utf8.constData();
}

} // namespace pelko
