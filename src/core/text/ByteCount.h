#pragma once

#include <QLocale>
#include <QString>

namespace pelko::ByteCount {

// A size of files, drives or copied data, in decimal units as file managers write it: "500 bytes",
// "1.5 kB", "3.2 GB", with the locale's digits and decimal point. Every file-size text of the app
// is written here, so that a row and its detail pane never disagree.
QString file(qint64 bytes, const QLocale& locale);

} // namespace pelko::ByteCount
