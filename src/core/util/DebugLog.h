#pragma once

#include <QString>

namespace pelko::DebugLog {

// A plain log file for components whose history must survive in a file (the timer store, the
// ringing panel, the bookmark index): "debug.log" in the application-support folder.
//
// write() appends one line "<yyyy-MM-dd HH:mm:ss +0000> <message>\n" (UTC, UTF-8). It never
// throws and never reports an error: when the file does not exist it is created, but its folder
// never is (a missing folder means the line is lost); when the file exists but cannot be opened
// for appending, the line is dropped and the file is left as it is. Lines from several threads
// (and processes) never interleave, since each is one append-mode write.
//
// Never pass a secret (a key, a token, a password, clipboard contents) in a message.
void write(const QString& message);

// The file write() appends to: Paths::current().debugLog, read once, unless set here.
QString path();
// Points the log at another file (tests); an empty path goes back to the default.
void setPath(const QString& path);

} // namespace pelko::DebugLog
