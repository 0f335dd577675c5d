#pragma once

#include <QWidget>

#include <functional>

class QListView;

namespace pelko {

class ShelfView;

// The top-level window of the shelf's panel and of its tab. Escape runs onCancel; a close by the
// user (the floating window's close button) runs onClose. Its input shape follows the outline of
// its content view, so that clicks outside the outline pass through.
class ShelfPanel final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { floating, edge, tab };

    explicit ShelfPanel(Kind kind);

    Kind kind() const { return m_kind; }
    void setContent(ShelfView* content);
    ShelfView* content() const { return m_content; }

    std::function<void()> onCancel;
    std::function<void()> onClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followOutline();

    Kind m_kind;
    ShelfView* m_content = nullptr;
};

} // namespace pelko
