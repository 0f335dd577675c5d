#pragma once

#include <QComboBox>
#include <QString>

#include <gtest/gtest.h>

namespace pelko::test {

// Chooses the picker's entry with this text as a user does: the picker shows it, then reports it
// activated. A missing entry fails the calling test.
inline void choose(QComboBox* picker, const QString& text)
{
    const int index = picker->findText(text);
    if (index < 0) {
        ADD_FAILURE() << "no entry " << text.toStdString();
        return;
    }
    picker->setCurrentIndex(index);
    emit picker->activated(index);
}

} // namespace pelko::test
