#pragma once

#include "platform/PreviewService.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace pelko {

class IconCache;

// The palette's own preview window, for desktops without a previewer service: a picture for
// images, the beginning of the text for text files, else the file's icon, name, size and date.
// Up and Down go back to the palette's list; Escape and Space close it.
class PreviewWindow final : public QWidget, public PreviewService {
    Q_OBJECT
public:
    static constexpr qint64 kTextLimit = 64 * 1024;

    explicit PreviewWindow(IconCache& icons, QWidget* parent = nullptr);

    bool isAvailable() override { return true; }
    void show(const QString& path, quint64 windowId) override;
    void close() override;
    bool isVisible() const override { return QWidget::isVisible(); }

    // What the window shows for the file: "image", "text" or "details".
    QString shownKind() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load(const QString& path);

    IconCache& m_icons;
    QString m_path; // the file shown
    QLabel* m_title = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_image = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_details = nullptr;
};

} // namespace pelko
