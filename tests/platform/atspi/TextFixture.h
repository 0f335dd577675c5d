#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace pelko::test {

// A small Qt app in a child process (this test program again, running its DISABLED_ fixture
// scenario on the xcb platform with the accessibility bridge always on), holding text fields the
// test drives over the child's stdin: "line" (a QLineEdit), "area" (a QPlainTextEdit),
// "readonly" (a read-only QLineEdit) and "stubborn" (a QLineEdit that puts its text back after
// every change). Commands: "focus <field>", "set <field> <text>", "select <field> <from> <to>"
// (UTF-16 indices), "primary <text>" (owns PRIMARY with the text), "hang <ms>" (answers, then
// serves nothing that long), "dump"; texts travel
// percent-encoded. Each command is answered once it is done.
class TextFixture {
public:
    TextFixture();
    ~TextFixture();

    bool start(QString* problem);
    qint64 pid() const { return m_process.processId(); }

    bool command(const QString& line);
    bool focus(const QString& field) { return command("focus " + field); }
    bool set(const QString& field, const QString& text);
    bool select(const QString& field, int from, int to);
    bool ownPrimary(const QString& text);
    // The text of every field now.
    std::map<QString, QString> dump();

    // The fixture scenario's body, run in the child.
    static int serve();

private:
    QString readLine();
    QProcess m_process;
};

} // namespace pelko::test
