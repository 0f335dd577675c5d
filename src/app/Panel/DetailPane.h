#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QLabel;

namespace pelko {

class IconCache;
class PaletteModel;

// The pane beside the result list that previews what the selected row points at. The first
// thing the palette offers for the row decides the view: a place, a note, a clipboard entry, a
// file, an app's screen time, a process; with none of them, the process placeholder. Views of
// the other parts of the app are registered by kind; the file view and the placeholder are
// built in.
class DetailPane final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { place, note, clipboard, file, usage, process, placeholder };

    // What the palette offers for the selected row, in the order that decides.
    struct Offers {
        bool place = false;
        bool note = false;
        bool clipboard = false;
        std::optional<QString> file;
        bool usage = false;
        bool processDetail = false;
        std::optional<qint32> inspectedPID;
    };

    static Kind choose(const Offers& offers);
    // "Select a process" with nothing inspected, "That process has gone" once it exited.
    static QString placeholderText(bool processInspected);

    // Builds the view of one kind for the selected row; called again when the row's identity changes.
    using ViewFactory = std::function<QWidget*(QWidget* parent)>;

    DetailPane(PaletteModel& model, IconCache& icons, QWidget* parent = nullptr);

    void setViewFactory(Kind kind, ViewFactory factory);
    // Looks at the model's selected row again.
    void update();
    Kind shownKind() const { return m_kind; }

private:
    Offers offers() const;
    void show(Kind kind, const QString& identity);
    QWidget* fileView(const QString& path);
    QWidget* placeholderView(const QString& text);
    // The icon of the app with this desktop id, none when no such app is installed.
    QIcon appIcon(const std::optional<QString>& desktopId);

    PaletteModel& m_model;
    IconCache& m_icons;
    std::map<Kind, ViewFactory> m_factories;
    QWidget* m_view = nullptr;
    Kind m_kind = Kind::placeholder;
    std::optional<QString> m_identity;
    QString m_usageIcon; // the app file whose icon the screen-time view shows
};

} // namespace pelko
