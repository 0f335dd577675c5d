#pragma once

#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>

#include <functional>

class QPushButton;

namespace pelko {

class Clipboard;
class Clock;
class IconCache;
class NativeCommandSession;
class PaletteModel;
class Preferences;

// The pane an extension's section shows in place of the palette's result list: a scroll area
// 400 pixels high holding, by priority, the section's QR-code preview, its edit form, its
// running shell job with "Back to Results", or a command's confirmation question with "Cancel"
// and "Continue". It follows the palette model's current session and rebuilds its content only
// when what it shows changed (a new form starts with fresh state).
class NativeCommandEmbeddedView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kHeight = 400;

    struct Services {
        PaletteModel& model;
        Preferences& prefs;
        Clock& clock;
        Clipboard& clipboard;
        IconCache& icons;
        // The session the palette model holds now, when it is an extension's; null otherwise.
        std::function<NativeCommandSession*()> session;
        // The QR-code view for an image, closing through `onClose`; empty: the image is shown as
        // it is, with "Back to Results".
        std::function<QWidget*(const QImage& image, std::function<void()> onClose, QWidget* parent)> qrPreview{};
    };

    explicit NativeCommandEmbeddedView(Services services, QWidget* parent = nullptr);
    ~NativeCommandEmbeddedView() override;

    // What the pane shows now.
    enum class Content { nothing, qrPreview, form, job, confirmation };
    Content content() const { return m_shown.content; }

    // Brings the content in line with the current session.
    void sync();

private:
    struct Shown {
        Content content = Content::nothing;
        const void* session = nullptr;
        QUuid id;           // the form's or the confirmed command's
        const void* job = nullptr;
        qint64 image = 0;   // the preview's cache key
        bool operator==(const Shown&) const = default;
    };
    Shown wanted(NativeCommandSession* session) const;
    QWidget* build(NativeCommandSession& session, const Shown& shown);
    QPushButton* backButton(NativeCommandSession& session, QWidget* parent) const;

    Services m_services;
    Shown m_shown;
    QPointer<NativeCommandSession> m_followed;
};

} // namespace pelko
