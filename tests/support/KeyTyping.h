#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

namespace pelko::test {

// Replaces the field's text by typing, one key press a character, as the user's edits arrive.
inline void typeOver(QLineEdit* field, const QString& text)
{
    field->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
}

} // namespace pelko::test
