#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace pelko {

// The error of every built-in extension: a helper, a row producer or a row's action throws it with
// a message ready for the user (already translated where the text is translated), and the
// extension's session shows that message exactly as it stands.
class ConnectionFailure : public std::exception {
public:
    explicit ConnectionFailure(QString message);

    const QString& message() const;
    // The message in UTF-8, for code that only knows std::exception.
    const char* what() const noexcept override;

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace pelko
