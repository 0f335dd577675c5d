/*
 * Chooses and builds the detail view for the palette's selected row. update() gathers what the
 * model offers, choose() ranks those offers down to one Kind, and show() rebuilds only when the
 * kind or the row's identity differs from what is shown. show() prefers a registered factory,
 * falls back to the built-in file, screen-time and placeholder views, and otherwise uses an empty
 * widget. Clearing m_identity forces the next show() to rebuild; this happens when a factory is
 * registered and when the screen-time app's icon arrives.
 */
#include "app/Panel/DetailPane.h"

#include "app/Model/PaletteModel.h"
#include "app/Panel/PaneHint.h"
#include "app/Panel/UsageDetailView.h"
#include "core/i18n/Localization.h"
#include "platform/IconCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace pelko {

DetailPane::Kind DetailPane::choose(const Offers& o)
{
    // Fixed priority, first true offer wins: a row offering both a note and a file shows the note.
    if (o.place)
        return Kind::place;
    if (o.note)
        return Kind::note;
    if (o.clipboard)
        return Kind::clipboard;
    if (o.file)
        return Kind::file;
    if (o.usage)
        return Kind::usage;
    if (o.processDetail)
        return Kind::process;
    return Kind::placeholder;
}

QString DetailPane::placeholderText(bool processInspected)
{
    return processInspected ? Localization::string(QStringLiteral("That process has gone"))
                            : Localization::string(QStringLiteral("Select a process"));
}

DetailPane::DetailPane(PaletteModel& model, IconCache& icons, QWidget* parent)
    : QWidget(parent), m_model(model), m_icons(icons)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    connect(&model, &PaletteModel::changed, this, [this](PaletteModel::Field field) {
        // Only selection, rows and mode are rechecked; other field changes leave the view as it
        // is.
        if (field == PaletteModel::Field::selectedIndex || field == PaletteModel::Field::results
            || field == PaletteModel::Field::mode)
            update();
    });
    // The screen-time view is built with its app's icon: built again once that icon is in.
    connect(&icons, &IconCache::iconReady, this, [this](const QString& path) {
        // m_usageIcon is the .desktop file found for the current screen-time view; only that
        // icon's arrival rebuilds it.
        if (m_kind == Kind::usage && path == m_usageIcon) {
            // With the identity cleared, show() rebuilds for the same kind and row, and appIcon is
            // asked again.
            m_identity.reset();
            update();
        }
    });
    update();
}

void DetailPane::setViewFactory(Kind kind, ViewFactory factory)
{
    m_factories[kind] = std::move(factory);
    // Forces a rebuild so the new factory applies even to the row already shown.
    m_identity.reset();
    update();
}

DetailPane::Offers DetailPane::offers() const
{
    Offers o;
    o.note = m_model.inspectedNote().has_value();
    o.clipboard = m_model.inspectedClipboard().has_value();
    o.file = m_model.inspectedFile();
    o.usage = m_model.usageDetail().has_value();
    o.inspectedPID = m_model.inspectedPID();
    // Places and process details have no source in the palette yet: never offered.
    return o;
}

void DetailPane::update()
{
    const Offers o = offers();
    const Kind kind = choose(o);
    QString identity;
    if (kind == Kind::file)
        identity = *o.file;
    else if (kind == Kind::placeholder)
        identity = placeholderText(o.inspectedPID.has_value());
    else if (const ResultItem* row = m_model.selectedRow())
        identity = row->id;
    show(kind, identity);
}

void DetailPane::show(Kind kind, const QString& identity)
{
    // Same kind and identity: the existing view is kept.
    if (m_view && kind == m_kind && m_identity == identity)
        return;
    m_kind = kind;
    m_identity = identity;
    if (m_view) {
        m_view->hide();
        m_view->deleteLater();
    }
    m_view = nullptr;
    const auto factory = m_factories.find(kind);
    // A registered factory wins over the built-in views, even for file and placeholder; an empty
    // function counts as unregistered.
    if (factory != m_factories.end() && factory->second)
        m_view = factory->second(this);
    else if (kind == Kind::file)
        m_view = fileView(identity);
    else if (const std::optional<UsageDetail> usage = kind == Kind::usage ? m_model.usageDetail() : std::nullopt)
        m_view = new UsageDetailView(*usage, appIcon(usage->bundleID), this);
    else if (kind == Kind::placeholder)
        m_view = placeholderView(identity);
    // A kind whose part has registered no view yet, or whose view had nothing to show.
    if (!m_view)
        m_view = new QWidget(this);
    layout()->addWidget(m_view);
    m_view->show();
}

QWidget* DetailPane::fileView(const QString& path)
{
    auto* view = new QWidget(this);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const QFileInfo info(path);
    auto* icon = new QLabel(view);
    // The icon is set through a callback and drawn at 64 by 64.
    m_icons.follow(path, icon, [icon](const QIcon& picture) { icon->setPixmap(picture.pixmap(64, 64)); });
    icon->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(info.fileName(), view);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    QFont bold = name->font();
    bold.setWeight(QFont::DemiBold);
    name->setFont(bold);
    const QLocale locale;
    // The MIME type's description, then the folder; the size only for regular files, the date only
    // when the path exists.
    QStringList lines{QMimeDatabase().mimeTypeForFile(info).comment(), info.absolutePath()};
    if (info.isFile())
        lines << locale.formattedDataSize(info.size());
    if (info.exists())
        lines << locale.toString(info.lastModified(), QLocale::ShortFormat);
    auto* details = new QLabel(lines.join(u'\n'), view);
    details->setTextFormat(Qt::PlainText);
    details->setAlignment(Qt::AlignCenter);
    details->setWordWrap(true);
    layout->addStretch(1);
    layout->addWidget(icon);
    layout->addWidget(name);
    layout->addWidget(details);
    layout->addStretch(1);
    return view;
}

QIcon DetailPane::appIcon(const std::optional<QString>& desktopId)
{
    if (!desktopId || desktopId->isEmpty())
        return {};
    // Looks for the id plus ".desktop" in the applications locations; empty when none is found.
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, *desktopId + QStringLiteral(".desktop"));
    // Remembered so the iconReady handler in the constructor knows which icon to wait for.
    m_usageIcon = file;
    return file.isEmpty() ? QIcon() : m_icons.icon(file);
}

QWidget* DetailPane::placeholderView(const QString& text)
{
    return new PaneHint(m_icons.symbol(QStringLiteral("cpu")), text, this);
}

} // namespace pelko
