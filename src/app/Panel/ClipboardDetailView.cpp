/*
 * Builds the detail pane of one clipboard entry: a fixed header with the source app's icon, name,
 * age, size and pinned state, a faint divider, and a contents area that buildContents throws away
 * and rebuilds whenever editing starts or stops or privacy mode flips. The contents depend on the
 * entry's kind: text in a plain-text box with edit controls, an image read from the images folder
 * with its recognised text, or a scrolling list of file paths. Editing works on m_text, a copy of
 * the stored content, and m_editor points at the live editor only while editing, so text() always
 * returns the latest edits. A preferences observer registered in the constructor drives the
 * privacy rebuilds, and the destructor removes it.
 */
#include "app/Panel/ClipboardDetailView.h"

#include "app/Model/PrivacyMode.h"
#include "app/Panel/PaletteStyle.h"
#include "app/Quick/QuickText.h"
#include "app/Search/ClipboardResults.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/text/ByteCount.h"
#include "core/text/RelativeTime.h"
#include "core/util/Clock.h"
#include "platform/IconCache.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace pelko {

namespace {

constexpr double kCaption = 11;
constexpr double kSmallCaption = 10;
constexpr double kMonospace = 12;
// Maximum height in pixels of the recognised-text box under an image, so the picture keeps most of
// the column.
constexpr int kImageTextHeight = 90;

QFont monospace()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kMonospace);
    return font;
}

// Untranslated word for the accessible label; the empty return after the switch is reached only by
// a value outside the three kinds.
QString kindWord(ClipboardEntry::Kind kind)
{
    switch (kind) {
    case ClipboardEntry::Kind::text:
        return QStringLiteral("text");
    case ClipboardEntry::Kind::image:
        return QStringLiteral("image");
    case ClipboardEntry::Kind::files:
        return QStringLiteral("files");
    }
    return {};
}

QPushButton* smallButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    // The button never takes keyboard focus, so clicking it leaves focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kCaption, QFont::Normal));
    return button;
}

} // namespace

QString ClipboardDetailView::counts(const QString& text)
{
    int characters = 0;
    // Counts grapheme clusters rather than UTF-16 units, so "e" plus a combining accent counts as
    // one character; toNextBoundary returns -1 once it passes the last boundary.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    while (graphemes.toNextBoundary() != -1)
        ++characters;
    // Matches every Unicode line break; skipping empty pieces leaves out blank lines and a
    // trailing break, so "a\n\nb\n" gives 2 lines, and "\r\n" counts as one break.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    const qsizetype lines = text.split(lineBreaks, Qt::SkipEmptyParts).size();
    return Localization::string(QStringLiteral("%1 characters · %2 lines")).arg(characters).arg(lines);
}

QStringList ClipboardDetailView::filePaths(const QString& content)
{
    // Invalid JSON also gives a non-array document, so it falls into the empty result too.
    const QJsonDocument document = QJsonDocument::fromJson(content.toUtf8());
    if (!document.isArray())
        return {};
    QStringList paths;
    for (const QJsonValue& value : document.array()) {
        // A single non-string element rejects the whole content: `["a", 1]` gives no paths, not
        // one.
        if (!value.isString())
            return {};
        paths << value.toString();
    }
    return paths;
}

QString ClipboardDetailView::shownPath(const QString& path, bool privacy)
{
    // Only the last component is kept: "/home/u/notes.txt" becomes "notes.txt".
    if (privacy)
        return QFileInfo(path).fileName();
    return QuickText::abbreviatedHome(path, QDir::homePath());
}

QString ClipboardDetailView::accessibleLabel(const ClipboardEntry& entry)
{
    // An absent source app and an empty one both read "an app".
    const QString app = entry.sourceApp && !entry.sourceApp->isEmpty() ? *entry.sourceApp
                                                                       : Localization::string(QStringLiteral("an app"));
    return Localization::string(QStringLiteral("Clipboard entry from %1, %2")).arg(app, kindWord(entry.kind));
}

ClipboardDetailView::ClipboardDetailView(const ClipboardEntry& entry, const SearchEnvironment& env, IconCache& icons,
                                         QWidget* parent)
    : QWidget(parent), m_entry(entry), m_env(env), m_icons(icons), m_text(entry.content)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(10);
    setAccessibleName(accessibleLabel(entry));

    // Header: the source app's icon and name, the age, the size and whether it is pinned.
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The icon label is added only when an installed app matches the source name; the callback
    // paints it at 20×20 each time the cache delivers the icon.
    if (const QString path = appPath(); !path.isEmpty()) {
        auto* icon = new QLabel(header);
        m_icons.follow(path, icon, [icon](const QIcon& picture) { icon->setPixmap(picture.pixmap(20, 20)); });
        row->addWidget(icon);
    }
    auto* lines = new QVBoxLayout;
    lines->setSpacing(1);
    auto* app = new QLabel(entry.sourceApp ? *entry.sourceApp : Localization::string(QStringLiteral("Unknown app")), header);
    app->setTextFormat(Qt::PlainText);
    app->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kCaption, QFont::DemiBold));
    // Age relative to the environment's clock, then the size formatted in the clock's locale; the
    // " · Pinned" suffix is not passed through Localization.
    QString metadata = RelativeTime::string(entry.createdAt, m_env.clock) + QStringLiteral(" · ")
                       + ByteCount::file(entry.byteCount, m_env.clock.locale());
    if (entry.pinned)
        metadata += QStringLiteral(" · Pinned");
    auto* meta = new QLabel(metadata, header);
    meta->setTextFormat(Qt::PlainText);
    meta->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kSmallCaption, QFont::Normal));
    meta->setForegroundRole(QPalette::PlaceholderText);
    lines->addWidget(app);
    lines->addWidget(meta);
    row->addLayout(lines, 1);
    m_layout->addWidget(header);

    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    // The divider is filled with the window text colour at 10% opacity, so it follows light and
    // dark palettes.
    QPalette faint = divider->palette();
    QColor line = faint.color(QPalette::WindowText);
    line.setAlphaF(0.10f);
    faint.setColor(QPalette::Window, line);
    divider->setPalette(faint);
    m_layout->addWidget(divider);

    // Privacy is read before the first build so the first contents already match it.
    m_privacy = PrivacyMode::isOn(m_env.prefs);
    buildContents();
    m_privacyObserver = m_env.prefs.observe(QString::fromLatin1(PrivacyMode::kKey), [this](const QString&) {
        const bool privacy = PrivacyMode::isOn(m_env.prefs);
        // Comparing with the cached flag means a preferences write that leaves privacy unchanged
        // does not rebuild the contents.
        if (privacy != m_privacy) {
            m_privacy = privacy;
            buildContents();
        }
    });
}

ClipboardDetailView::~ClipboardDetailView()
{
    // Without this the observer could call into the view after it is destroyed.
    m_env.prefs.removeObserver(m_privacyObserver);
}

QString ClipboardDetailView::text() const
{
    // While editing, the editor holds the newest text; otherwise m_text, which is either the
    // stored content or the edits saved at the last rebuild.
    return m_editor && m_editing ? m_editor->toPlainText() : m_text;
}

void ClipboardDetailView::setText(const QString& text)
{
    m_text = text;
    // Outside editing only m_text changes, and startEditing later resets it to the stored content.
    if (m_editor && m_editing)
        m_editor->setPlainText(text);
}

void ClipboardDetailView::startEditing()
{
    // Each start of editing begins again from the stored content, dropping any earlier edits.
    m_text = m_entry.content;
    m_editing = true;
    buildContents();
}

void ClipboardDetailView::cancelEditing()
{
    // Clearing the flag before the rebuild stops buildContents from copying the editor's text back
    // over the reset m_text.
    m_editing = false;
    m_text = m_entry.content;
    buildContents();
}

void ClipboardDetailView::pasteEdited()
{
    // Uses text() so the editor's current contents are pasted without needing a rebuild first.
    m_env.ui().pasteText(text());
}

void ClipboardDetailView::copyEdited()
{
    m_env.ui().copyAndHide(text());
}

QString ClipboardDetailView::appPath() const
{
    if (!m_entry.sourceApp)
        return {};
    // Exact name match against the installed apps; the first match's path wins.
    for (const AppEntry& app : m_env.apps().apps())
        if (app.name == *m_entry.sourceApp)
            return app.path;
    return {};
}

QLabel* ClipboardDetailView::caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kCaption, QFont::Normal));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

void ClipboardDetailView::buildContents()
{
    // Saves the open editor's text before its widget goes, so a privacy rebuild during editing
    // keeps the edits.
    if (m_editor && m_editing)
        m_text = m_editor->toPlainText();
    // The editor belongs to the contents being discarded, so the pointer must not outlive them.
    m_editor = nullptr;
    if (m_contents) {
        // Hidden at once but deleted later through the event loop, so a button whose click
        // triggered this rebuild (Edit, Cancel) is not destroyed while its handler is still
        // running.
        m_contents->hide();
        m_contents->deleteLater();
    }
    switch (m_entry.kind) {
    case ClipboardEntry::Kind::text:
        m_contents = textContents();
        break;
    case ClipboardEntry::Kind::image:
        m_contents = imageContents();
        break;
    case ClipboardEntry::Kind::files:
        m_contents = filesContents();
        break;
    }
    // Stretch 1 gives the contents all height left under the header.
    m_layout->addWidget(m_contents, 1);
}

QWidget* ClipboardDetailView::textContents()
{
    if (m_privacy) {
        auto* hidden = caption(Localization::string(QStringLiteral("Text hidden in Privacy Mode")), this);
        // Top-left alignment keeps the caption at the top of the stretched area instead of
        // centred.
        hidden->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return hidden;
    }
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* body = new QPlainTextEdit(box);
    body->setFont(monospace());
    column->addWidget(body, 1);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(6);
    // Read-only mode shows the stored content with its counts and an Edit button; editing mode
    // shows m_text with paste, copy and cancel.
    if (!m_editing) {
        body->setPlainText(m_entry.content);
        body->setReadOnly(true);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        body->setFrameShape(QFrame::NoFrame);
        // Read-only text sits on the pane itself; only the editor looks like a field.
        QPalette clear = body->palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        body->setPalette(clear);
        auto* counted = caption(counts(m_entry.content), box);
        counted->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kSmallCaption, QFont::Normal));
        controls->addWidget(counted, 1);
        QPushButton* edit = smallButton(Localization::string(QStringLiteral("Edit Before Pasting")), box);
        connect(edit, &QPushButton::clicked, this, [this] { startEditing(); });
        controls->addWidget(edit);
    } else {
        body->setPlainText(m_text);
        // m_editor is set only here, so text() and buildContents read an editor only while this
        // editable view exists.
        m_editor = body;
        QPushButton* paste = smallButton(m_env.ui().pasteLabel(), box);
        // Makes paste the default button of the row.
        paste->setDefault(true);
        connect(paste, &QPushButton::clicked, this, [this] { pasteEdited(); });
        QPushButton* copy = smallButton(Localization::string(QStringLiteral("Copy Edited")), box);
        connect(copy, &QPushButton::clicked, this, [this] { copyEdited(); });
        QPushButton* cancel = smallButton(Localization::string(QStringLiteral("Cancel")), box);
        connect(cancel, &QPushButton::clicked, this, [this] { cancelEditing(); });
        controls->addWidget(paste);
        controls->addWidget(copy);
        controls->addWidget(cancel);
        controls->addStretch(1);
    }
    column->addLayout(controls);
    return box;
}

QWidget* ClipboardDetailView::imageContents()
{
    if (m_privacy)
        return caption(Localization::string(QStringLiteral("Image hidden in Privacy Mode")), this);
    // The entry's content is a file name inside the images folder; a missing or unreadable file
    // reads as a null image and shows a caption instead.
    const QImage image = QImageReader(QDir(m_env.imagesFolder).filePath(m_entry.content)).read();
    if (image.isNull())
        return caption(Localization::string(QStringLiteral("The image is no longer available.")), this);
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* picture = new QLabel(box);
    picture->setAlignment(Qt::AlignCenter);
    // The 1×1 minimum and ignored size policy let the layout shrink the label below the pixmap's
    // size instead of the pixmap forcing the pane wider.
    picture->setMinimumSize(1, 1);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture->setStyleSheet(QStringLiteral("background: rgba(127,127,127,20); border-radius: 8px;"));
    const QPixmap pixmap = QPixmap::fromImage(image);
    // Scaled once to fit 280×280 with its aspect kept: 1120×560 becomes 280×140; it is not
    // rescaled when the pane resizes.
    picture->setPixmap(pixmap.scaled(QSize(280, 280), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column->addWidget(picture, 1);
    if (m_entry.imageText && !m_entry.imageText->isEmpty()) {
        auto* recognised = new QPlainTextEdit(*m_entry.imageText, box);
        recognised->setReadOnly(true);
        recognised->setFrameShape(QFrame::NoFrame);
        recognised->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kCaption, QFont::Normal));
        recognised->setMaximumHeight(kImageTextHeight);
        column->addWidget(recognised);
    }
    return box;
}

QWidget* ClipboardDetailView::filesContents()
{
    // Files stay listed in privacy mode; only the paths are shortened to names and the tooltips
    // dropped.
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* list = new QWidget(area);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Content that is not a JSON array of strings yields no rows, leaving only the stretch.
    for (const QString& path : filePaths(m_entry.content)) {
        auto* row = new QWidget(list);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto* icon = new QLabel(row);
        m_icons.follow(path, icon, [icon](const QIcon& picture) { icon->setPixmap(picture.pixmap(16, 16)); });
        line->addWidget(icon);
        auto* name = new QLabel(row);
        name->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kCaption, QFont::Normal));
        name->setTextFormat(Qt::PlainText);
        // The ignored horizontal policy lets the name shrink with the pane; the text itself is
        // elided once, here, to 260 pixels.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        const QString shown = shownPath(path, m_privacy);
        // Middle elision keeps both the start of the path and the file name visible.
        name->setText(name->fontMetrics().elidedText(shown, Qt::ElideMiddle, 260));
        name->setToolTip(m_privacy ? QString() : shown);
        line->addWidget(name, 1);
        column->addWidget(row);
    }
    column->addStretch(1);
    area->setWidget(list);
    return area;
}

} // namespace pelko
