#pragma once

#include "app/Search/SearchRecords.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace pelko {

class IconCache;
struct SearchEnvironment;

// The detail pane of a clipboard history entry: where it came from, when, how large, and its
// whole contents (the text, the image with the text recognised in it, or the copied files). A
// text can be edited here and the edited copy pasted or copied instead; the stored entry never
// changes. Privacy mode hides the text and the image and shortens the paths to file names.
class ClipboardDetailView final : public QWidget {
    Q_OBJECT
public:
    // "5 characters · 2 lines": user-perceived characters, and the lines that hold anything.
    static QString counts(const QString& text);
    // The paths of a files entry; none unless the content is a JSON array of strings.
    static QStringList filePaths(const QString& content);
    // The file's path with the home folder as "~", or only its name in privacy mode.
    static QString shownPath(const QString& path, bool privacy);
    // "Clipboard entry from Editor, text"; "an app" without a source app.
    static QString accessibleLabel(const ClipboardEntry& entry);

    // The environment gives the installed apps (the source app's icon), the images folder and
    // the clipboard and paste of the desktop; it must outlive the view.
    ClipboardDetailView(const ClipboardEntry& entry, const SearchEnvironment& env, IconCache& icons,
                        QWidget* parent = nullptr);
    ~ClipboardDetailView() override;

    bool editing() const { return m_editing; }
    // The editable copy of a text entry.
    QString text() const;
    void setText(const QString& text);
    void startEditing();
    void cancelEditing();
    void pasteEdited();
    void copyEdited();

private:
    void buildContents();
    QWidget* textContents();
    QWidget* imageContents();
    QWidget* filesContents();
    QLabel* caption(const QString& text, QWidget* parent);
    // The .desktop file of the installed app named as the entry's source; empty when none.
    QString appPath() const;

    ClipboardEntry m_entry;
    const SearchEnvironment& m_env;
    IconCache& m_icons;
    QString m_text;
    bool m_editing = false;
    bool m_privacy = false;
    int m_privacyObserver = 0;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_contents = nullptr;
    QPlainTextEdit* m_editor = nullptr;
};

} // namespace pelko
