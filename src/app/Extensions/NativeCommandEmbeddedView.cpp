/*
 * Implements the embedded pane. sync() takes the current session from the services and follows its
 * changed signal. It reduces the session's state to a Shown snapshot with wanted() and rebuilds
 * the child widget with build() only when that snapshot differs from the last one. wanted()
 * chooses one content by priority: QR preview, then form, then job, then confirmation. Every
 * button that leaves the pane reaches the session through a QPointer, so a click after the session
 * is gone does nothing.
 */
#include "app/Extensions/NativeCommandEmbeddedView.h"

#include "app/Extensions/ExtensionEditView.h"
#include "app/Extensions/NativeCommandSession.h"
#include "app/Model/PaletteModel.h"
#include "app/Tools/ShellJobRow.h"
#include "core/i18n/Localization.h"
#include "platform/IconCache.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace pelko {

NativeCommandEmbeddedView::NativeCommandEmbeddedView(Services services, QWidget* parent)
    : QScrollArea(parent), m_services(std::move(services))
{
    setFixedHeight(kHeight);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A model change can switch the current session, so each one resyncs. The sync() after it
    // shows the state the pane starts in.
    connect(&m_services.model, &PaletteModel::changed, this, [this] { sync(); });
    sync();
}

NativeCommandEmbeddedView::~NativeCommandEmbeddedView() = default;

NativeCommandEmbeddedView::Shown NativeCommandEmbeddedView::wanted(NativeCommandSession* session) const
{
    Shown shown;
    // A missing session, or a model that does not show a native session, gives the default Shown,
    // whose content is nothing.
    if (!session || !m_services.model.showsNativeSession())
        return shown;
    shown.session = session;
    const ExtensionWorkspace& workspace = session->workspace();
    if (workspace.qrPreview()) {
        shown.content = Content::qrPreview;
        // The image's cache key stands for the preview, so a different image rebuilds the pane
        // while the same image leaves it alone.
        shown.image = workspace.qrPreview()->cacheKey();
    } else if (session->editing()) {
        shown.content = Content::form;
        // The form is compared by its id, so republishing the same form does not rebuild it and
        // lose what the user typed.
        shown.id = session->editing()->id;
    } else if (workspace.job()) {
        shown.content = Content::job;
        shown.job = workspace.job();
    } else if (session->confirmation()) {
        shown.content = Content::confirmation;
        shown.id = session->confirmation()->id;
    } else {
        // The session pointer is cleared too, so every empty state compares equal whichever
        // session it came from.
        shown.session = nullptr;
    }
    return shown;
}

void NativeCommandEmbeddedView::sync()
{
    NativeCommandSession* session = m_services.session ? m_services.session() : nullptr;
    // The signal is reconnected only when the session changes; disconnecting the old session stops
    // its changed signal from resyncing this pane.
    if (session != m_followed.data()) {
        if (m_followed)
            disconnect(m_followed, nullptr, this, nullptr);
        m_followed = session;
        if (session)
            connect(session, &NativeCommandSession::changed, this, [this] { sync(); });
    }
    const Shown next = wanted(session);
    // Shown equality is the rebuild guard: a change signal that alters nothing in the snapshot
    // keeps the current widgets and their state.
    if (next == m_shown)
        return;
    m_shown = next;
    // The old content goes once the event that replaced it (often a click on one of its own
    // buttons) has ended; a form that still saves then answers into nothing.
    if (QWidget* old = takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    // The old widget has already been taken, so a switch to nothing leaves the scroll area empty.
    if (!session || next.content == Content::nothing)
        return;
    setWidget(build(*session, next));
    // The question's default button takes the focus once the pane is on screen (the search field
    // is disabled meanwhile), so that Return answers it and Escape leaves it.
    if (auto* proceed = widget()->findChild<QPushButton*>(QStringLiteral("continue")))
        QTimer::singleShot(0, proceed, [proceed] {
            // Passing proceed as the timer's context drops the call if the button is deleted
            // first. The visibility check skips focusing a pane that was hidden meanwhile.
            if (proceed->isVisible())
                proceed->setFocus(Qt::OtherFocusReason);
        });
}

QPushButton* NativeCommandEmbeddedView::backButton(NativeCommandSession& session, QWidget* parent) const
{
    auto* back = new QPushButton(Localization::string(QStringLiteral("Back to Results")), parent);
    // The weak pointer lets the button outlive the session: a click after the session is destroyed
    // does nothing.
    QPointer<NativeCommandSession> weak(&session);
    connect(back, &QPushButton::clicked, back, [weak] {
        if (weak)
            weak->closeEmbedded();
    });
    return back;
}

QWidget* NativeCommandEmbeddedView::build(NativeCommandSession& session, const Shown& shown)
{
    QPointer<NativeCommandSession> weak(&session);
    auto close = [weak] {
        if (weak)
            weak->closeEmbedded();
    };
    const ExtensionWorkspace& workspace = session.workspace();
    switch (shown.content) {
    case Content::qrPreview: {
        // A supplied QR view builds the whole pane and closes through close. Without one, the raw
        // image is shown below a back button. Both rely on wanted() having found a preview.
        if (m_services.qrPreview)
            return m_services.qrPreview(*workspace.qrPreview(), close, this);
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);
        column->addWidget(backButton(session, box), 0, Qt::AlignLeft);
        auto* image = new QLabel(box);
        image->setPixmap(QPixmap::fromImage(*workspace.qrPreview()));
        column->addWidget(image, 0, Qt::AlignHCenter);
        column->addStretch(1);
        return box;
    }
    case Content::form:
        // The busy callback feeds setFormBusy, which makes closeEmbedded refuse to close while a
        // save runs.
        return new ExtensionEditView(*session.editing(), close,
                                     [weak](bool busy) {
                                         if (weak)
                                             weak->setFormBusy(busy);
                                     },
                                     this);
    case Content::job: {
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);
        column->addWidget(backButton(session, box), 0, Qt::AlignLeft);
        column->addWidget(new ShellJobRow(workspace.sharedJob(), m_services.prefs, m_services.clock,
                                          m_services.clipboard, box));
        column->addStretch(1);
        return box;
    }
    case Content::confirmation: {
        // The command is copied, so the Continue handler still holds it after execute() resets the
        // session's confirmation.
        const ExtensionCommand command = *session.confirmation();
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(16);
        auto* heading = new QWidget(box);
        auto* headingRow = new QHBoxLayout(heading);
        headingRow->setContentsMargins(0, 0, 0, 0);
        auto* symbol = new QLabel(heading);
        symbol->setPixmap(m_services.icons.symbol(QStringLiteral("questionmark.circle")).pixmap(22, 22));
        headingRow->addWidget(symbol);
        auto* title = new QLabel(command.title, heading);
        // Plain text keeps an extension's title and question from being read as rich text.
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        // Example: a 10-point font becomes 12.5 points.
        bold.setPointSizeF(bold.pointSizeF() * 1.25);
        title->setFont(bold);
        headingRow->addWidget(title, 1);
        column->addWidget(heading);
        auto* question = new QLabel(command.confirmation.value_or(QString()), box);
        question->setTextFormat(Qt::PlainText);
        question->setWordWrap(true);
        column->addWidget(question);
        auto* buttons = new QHBoxLayout;
        auto* cancel = new QPushButton(Localization::string(QStringLiteral("Cancel")), box);
        cancel->setObjectName(QStringLiteral("cancel"));
        // box is the connection's context, so the connection ends when the content is deleted.
        connect(cancel, &QPushButton::clicked, box, close);
        buttons->addWidget(cancel);
        buttons->addStretch(1);
        auto* proceed = new QPushButton(Localization::string(QStringLiteral("Continue")), box);
        // sync() looks this object name up to give the button the focus.
        proceed->setObjectName(QStringLiteral("continue"));
        proceed->setDefault(true);
        // The question has been answered, so execute() is called rather than run(), which would
        // ask again.
        auto run = [weak, command] {
            if (weak)
                weak->execute(command);
        };
        connect(proceed, &QPushButton::clicked, box, run);
        buttons->addWidget(proceed);
        column->addLayout(buttons);
        column->addStretch(1);
        // Return is the default action of the question, wherever the focus is inside the pane.
        for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
            auto* shortcut = new QShortcut(key, box);
            // The shortcut fires only while the focus is inside box, so Return elsewhere in the
            // window is not taken.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            // Both the main Return key and the keypad Enter click Continue.
            connect(shortcut, &QShortcut::activated, box, [proceed] { proceed->click(); });
        }
        return box;
    }
    case Content::nothing:
        break;
    }
    // sync() never calls build for nothing; the empty widget only gives the function a result on
    // every path.
    return new QWidget(this);
}

} // namespace pelko
