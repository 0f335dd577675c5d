/*
 * Builds the palette panel's column of widgets once (notice bar, three alternative headers, main
 * screens, dashboard, answer card, result list with detail pane, cards, status row, footer) and
 * then shows, hides and sizes them from the PaletteArrangement that arrange() derives from the
 * model and preferences. sync() is that pass; it runs on every model change, on every preferences
 * notification and when the viewport changes, and it calls syncHeader, syncStatus and syncFooter
 * for the shown parts. applyLook() sets fonts, fixed heights and colours and reruns only when the
 * style signature or the Qt palette changes. build() must run before applyLook() and sync(), since
 * both dereference the widgets it creates.
 */
#include "app/Panel/PaletteView.h"

#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/BusySpinner.h"
#include "app/Panel/CardLayout.h"
#include "app/Panel/PaletteStyle.h"
#include "app/Panel/SearchField.h"
#include "app/Panel/ViewActions.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace pelko {

namespace {

// Takes the colour by value and returns the copy with its alpha set; `alpha` is a fraction from 0
// to 1, not 0 to 255.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// The text cut to two lines at the width, the second ending in an ellipsis when more follows.
QString twoLines(const QString& text, const QFont& font, int width)
{
    // A width of zero or less cannot lay out lines, so the text comes back uncut.
    if (width <= 0)
        return text;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // When the layout yields no first line, the text comes back whole.
    if (!first.isValid()) {
        layout.endLayout();
        return text;
    }
    first.setLineWidth(width);
    QTextLine second = layout.createLine();
    // No second line means the text fits on one line at this width.
    if (!second.isValid()) {
        layout.endLayout();
        return text;
    }
    second.setLineWidth(width);
    // A third line is the only sign that the text overflows two lines; without it the text is
    // returned unchanged.
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (!more)
        return text;
    // textStart() of the second line is the index where the first line's text ends, so `head` is
    // exactly what the first line shows.
    const QString head = text.left(second.textStart());
    // The ellipsis is appended before eliding, so the second line always ends in one. If "rest…"
    // fits, it shows as is. If not, elidedText cuts it and puts its own ellipsis at the right
    // edge.
    const QString rest = QFontMetrics(font).elidedText(text.mid(second.textStart()) + QStringLiteral("…"), Qt::ElideRight, width);
    return head + rest;
}

void setVisibleIfChanged(QWidget* widget, bool visible)
{
    // Compares visibility relative to the parent, so the check still holds while the top-level
    // panel is hidden. Calling setVisible only on a real change avoids needless relayouts on each
    // sync. A null widget is ignored.
    if (widget && widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

void setHeight(QWidget* widget, double height)
{
    // Rounds half away from zero (33.5 becomes 34) and sets the fixed height only when the minimum
    // or maximum differs, so repeated syncs with the same value leave the layout untouched.
    const int h = int(std::lround(height));
    if (widget && (widget->minimumHeight() != h || widget->maximumHeight() != h))
        widget->setFixedHeight(h);
}

void setWidth(QWidget* widget, double width)
{
    const int w = int(std::lround(width));
    if (widget && (widget->minimumWidth() != w || widget->maximumWidth() != w))
        widget->setFixedWidth(w);
}

} // namespace

// A small symbol drawn in place: the search magnifier, the status row's information and
// hourglass marks. Drawn rather than looked up, so that showing the palette reads no icon file.
class PaletteView::Glyph final : public QWidget {
public:
    enum class Kind { search, info, hourglass };
    // The search glyph is 26 pixels wide and the status glyphs 16, all 20 high; the paint code
    // draws around the centre of this box.
    Glyph(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) { setFixedSize(kind == Kind::search ? 26 : 16, 20); }
    void setKind(Kind kind)
    {
        // Repaints only when the kind actually changes, since syncStatus calls this on every pass.
        if (kind != m_kind) {
            m_kind = kind;
            update();
        }
    }
    // Read at paint time to choose between the primary text colour (true) and the placeholder
    // colour (false).
    bool strong = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color = strong ? palette().color(QPalette::WindowText) : palette().color(QPalette::PlaceholderText);
        p.setPen(QPen(color, 1.6));
        const QPointF c = QRectF(rect()).center();
        switch (m_kind) {
        case Kind::search:
            // A ring of radius 6 set 2 pixels up and left of centre, with a handle running
            // diagonally from (+2.5, +2.5) to (+7, +7) toward the lower right.
            p.drawEllipse(QPointF(c.x() - 2, c.y() - 2), 6, 6);
            p.drawLine(QPointF(c.x() + 2.5, c.y() + 2.5), QPointF(c.x() + 7, c.y() + 7));
            break;
        case Kind::info:
            p.setPen(QPen(color, 1.2));
            p.drawEllipse(c, 6, 6);
            // The stem runs from just above the centre to 3.5 below it, and the dot sits 3.5 above
            // the centre, all inside the radius-6 ring.
            p.drawLine(QPointF(c.x(), c.y() - 1), QPointF(c.x(), c.y() + 3.5));
            p.drawPoint(QPointF(c.x(), c.y() - 3.5));
            break;
        case Kind::hourglass:
            p.setPen(QPen(color, 1.2));
            // Horizontal bars 6 pixels above and below the centre, joined by two diagonals that
            // cross at the centre.
            p.drawLine(QPointF(c.x() - 4, c.y() - 6), QPointF(c.x() + 4, c.y() - 6));
            p.drawLine(QPointF(c.x() - 4, c.y() + 6), QPointF(c.x() + 4, c.y() + 6));
            p.drawLine(QPointF(c.x() - 3.5, c.y() - 6), QPointF(c.x() + 3.5, c.y() + 6));
            p.drawLine(QPointF(c.x() + 3.5, c.y() - 6), QPointF(c.x() - 3.5, c.y() + 6));
            break;
        }
    }

private:
    Kind m_kind;
};

class PaletteView::Keycap final : public QWidget {
public:
    Keycap(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
    {
        // toSize() rounds the fractional keycap size; the extra pixel in each direction keeps a
        // fractional edge inside the widget.
        setFixedSize(PaletteStyle::keycapSize(text).toSize() + QSize(1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Drawn from the widget's top-left corner with its own palette, never in the high-contrast
        // form.
        PaletteStyle::paintKeycap(p, QPointF(0, 0), m_text, palette(), false);
    }

private:
    QString m_text;
};

// Stands in for the result list until its own view is plugged in: the rows' titles with the
// selected one marked, each row clickable.
class PaletteView::RowsPlaceholder final : public QWidget {
public:
    RowsPlaceholder(PaletteModel& model, Preferences& prefs, QWidget* parent)
        : QWidget(parent), m_model(model), m_prefs(prefs)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const PanelMetrics::Density density = PanelMetrics::density(m_prefs);
        const double rowHeight = PanelMetrics::rowHeight(density);
        const auto& rows = m_model.results();
        const QColor accent = PaletteStyle::accent(m_prefs, palette());
        const double radius = PaletteStyle::rowRadius(PaletteStyle::corners(m_prefs));
        const QFont title = PaletteStyle::font(m_prefs, 14 * PanelMetrics::textScale(density), QFont::Medium);
        const QFont subtitle = PaletteStyle::font(m_prefs, 12 * PanelMetrics::textScale(density), QFont::Normal);
        // Chooses the first drawn row so that a window of eight rows keeps the selection in view.
        // With 20 rows and selection 12: min(5, 12) = 5, so rows 5 onward show and the selection
        // is the eighth. With selection 3: min(-4, 12) = -4, which clamps to 0. With fewer than
        // eight rows the start is always 0.
        const int first = std::max(0, std::min(m_model.selectedIndex() - 7, int(rows.size()) - 8));
        // An 8-pixel top margin, then rows of rowHeight separated by 4-pixel gaps. The loop stops
        // at the last row or once a row would start below the widget.
        double y = 8;
        for (int i = first; i < int(rows.size()) && y < height(); ++i) {
            // Each row passes through PrivacyMode::present before drawing, so the titles and
            // accessories shown are the privacy-filtered ones.
            const ResultItem row = PrivacyMode::present(m_prefs, rows[size_t(i)]);
            const QRectF box(8, y, width() - 16, rowHeight);
            if (i == m_model.selectedIndex()) {
                QPainterPath shape;
                shape.addRoundedRect(box, radius, radius);
                // Only the selected row gets a ground: the accent at 18 per cent opacity inside
                // the corner setting's row radius.
                p.fillPath(shape, withAlpha(accent, 0.18));
            }
            p.setPen(palette().color(QPalette::WindowText));
            p.setFont(title);
            // Title and accessory share one box inset 14 pixels on each side, the title aligned
            // left and the accessory right.
            const QRectF text = box.adjusted(14, 0, -14, 0);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, row.title);
            if (row.accessory) {
                p.setFont(subtitle);
                p.setPen(palette().color(QPalette::PlaceholderText));
                p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, *row.accessory);
            }
            y += rowHeight + 4;
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const double rowHeight = PanelMetrics::rowHeight(PanelMetrics::density(m_prefs));
        const int count = int(m_model.results().size());
        const int first = std::max(0, std::min(m_model.selectedIndex() - 7, count - 8));
        // Repeats the paint pass's geometry: index = first + (y - 8) / (rowHeight + 4), truncated
        // toward zero. With rowHeight 40, y = 100 gives 92 / 44 ≈ 2.09, so the third shown row.
        // Clicks in a 4-pixel gap count to the row above, and clicks in the top margin truncate to
        // the first shown row.
        const int index = first + int((event->position().y() - 8) / (rowHeight + 4));
        if (index >= 0 && index < count) {
            // A click both selects and activates the row, passing false to activateSelected.
            m_model.select(index);
            m_model.activateSelected(false);
        }
    }

private:
    PaletteModel& m_model;
    Preferences& m_prefs;
};

PaletteView::PaletteView(PaletteModel& model, Preferences& prefs, SearchFieldHandle& handle, ViewActions& actions,
                         PanelContent content, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_model(model), m_prefs(prefs), m_handle(handle), m_actions(actions),
      m_content(std::move(content)), m_hooks(std::move(hooks))
{
    // Lets the corners outside the rounded shape drawn in paintEvent stay transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    // Creates every child widget; the calls below all dereference them.
    build();
    // Seeds the cached signature and privacy state, so the observer reacts only to real changes
    // from here on.
    m_signature = styleSignature(m_prefs);
    m_privacy = PrivacyMode::isOn(m_prefs);
    m_field->setMasked(m_privacy);
    applyLook();
    // Every model change reruns the full arrangement pass.
    connect(&m_model, &PaletteModel::changed, this, [this] { sync(); });
    // Look settings are followed as one signature: any change rebuilds the look once.
    m_prefsObserver = m_prefs.observe(QString(), [this](const QString&) {
        // The callback ignores which key changed and recomputes both the signature and the privacy
        // state against the cached values.
        const QString signature = styleSignature(m_prefs);
        const bool privacy = PrivacyMode::isOn(m_prefs);
        if (privacy != m_privacy) {
            m_privacy = privacy;
            m_field->setMasked(privacy);
            // Privacy changes mask the search field and are reported before any look change.
            m_actions.privacyModeChanged();
        }
        if (signature != m_signature) {
            m_signature = signature;
            applyLook();
            m_actions.lookChanged();
        }
        // Runs for every notification, because settings outside the signature can still alter the
        // arrangement.
        sync();
    });
    // The initial pass, so the first frame already has the right parts shown and sized.
    sync();
}

PaletteView::~PaletteView()
{
    // The observer's callback captures `this`, so it is removed before the view goes away.
    if (m_prefsObserver)
        m_prefs.removeObserver(m_prefsObserver);
}

QString PaletteView::styleSignature(const Preferences& prefs)
{
    // Fallbacks match the defaults, so an absent key and a key stored at its default give the same
    // signature and cause no rebuild.
    auto text = [&](const char* key, const char* fallback) {
        return prefs.stringValue(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback));
    };
    auto flag = [&](const char* key) {
        return prefs.boolValue(QString::fromLatin1(key)).value_or(true) ? QStringLiteral("true") : QStringLiteral("false");
    };
    // The tint strength in the Double's plain text form: 1.0, 0.75.
    QString tint = QString::number(prefs.doubleValue(QStringLiteral("paletteTintStrength")).value_or(1.0), 'g', 15);
    // The 'g' form drops the fraction of whole numbers, so 1 becomes "1" and gets ".0" appended to
    // read "1.0". Values like 0.75 already have a point and are left alone. Exponent forms such as
    // "1e-05" are left alone too, as are "nan" and "inf", which both contain an 'n'.
    if (!tint.contains(QLatin1Char('.')) && !tint.contains(QLatin1Char('e')) && !tint.contains(QLatin1Char('n')))
        tint += QStringLiteral(".0");
    // Eleven values joined by '|'; any difference in the joined string counts as a look change.
    return QStringList{text("paletteTheme", "neutral"), text("paletteMaterial", "glass"), text("paletteAccent", "copper"),
                       text("paletteAccentHex", ""), tint, text("paletteCorners", "rounded"),
                       text("paletteSelection", "fill"), text("paletteTypeface", "system"), flag("paletteKeycaps"),
                       flag("paletteFooter"), text("paletteDensity", "regular")}
        .join(QLatin1Char('|'));
}

QWidget* PaletteView::separator(bool vertical)
{
    // A one-pixel line, vertical or horizontal. It has no background until applyLook finds it by
    // its object name and gives it a fill.
    auto* line = new QWidget(this);
    line->setAutoFillBackground(false);
    line->setAttribute(Qt::WA_StyledBackground, false);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setObjectName(QStringLiteral("separator"));
    return line;
}

QWidget* PaletteView::slot(const std::function<QWidget*(QWidget*)>& factory, const QString& placeholder)
{
    // The factory receives the view as parent. A missing factory, or one that returns null, gets a
    // centred label with the placeholder text instead, so callers never receive null.
    QWidget* widget = factory ? factory(this) : nullptr;
    if (!widget) {
        auto* label = new QLabel(placeholder, this);
        label->setAlignment(Qt::AlignCenter);
        widget = label;
    }
    return widget;
}

void PaletteView::build()
{
    // Margins and spacing are zero, and parts are stacked in the order they are added here; the
    // surface drawn in paintEvent provides the padding.
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    auto flat = [this](const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setFlat(true);
        // With no focus policy, clicking these buttons does not pull focus away from the search
        // field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };

    // Notice bar.
    m_notice = new QWidget(this);
    // The notice bar's height is fixed; sync() hides the bar and each of its two buttons
    // separately.
    m_notice->setFixedHeight(30);
    auto* notice = new QHBoxLayout(m_notice);
    notice->setContentsMargins(16, 0, 16, 0);
    notice->setSpacing(10);
    m_storageButton = flat(Localization::string(QStringLiteral("History is temporary · Recover…")));
    m_storageButton->setParent(m_notice);
    connect(m_storageButton, &QPushButton::clicked, this, [this] { m_actions.recoverStorageClicked(); });
    m_privacyButton = flat(Localization::string(QStringLiteral("Privacy Mode on")));
    m_privacyButton->setParent(m_notice);
    m_privacyButton->setToolTip(Localization::string(
        QStringLiteral("Hides personal content on screen. Clipboard and screen-time recording follow their own settings.")));
    connect(m_privacyButton, &QPushButton::clicked, this, [this] { m_actions.privacyBadgeClicked(); });
    notice->addWidget(m_storageButton);
    notice->addStretch(1);
    notice->addWidget(m_privacyButton);
    m_column->addWidget(m_notice);

    // Standard header.
    m_header = new QWidget(this);
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(20, 0, 20, 0);
    header->setSpacing(10);
    header->addWidget(new Glyph(Glyph::Kind::search, m_header));
    m_chip = new QLabel(m_header);
    m_chip->setObjectName(QStringLiteral("chip"));
    header->addWidget(m_chip);
    m_field = new SearchField(m_header);
    m_field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->addWidget(m_field, 1);
    // An optional widget from the panel content, placed right after the search field.
    if (QWidget* leading = m_content.headerLeading ? m_content.headerLeading(m_header) : nullptr)
        header->addWidget(leading);
    m_grouping = new QWidget(m_header);
    // The two grouping buttons are checkable, but their checked state is set from the model in
    // syncHeader; a click only reports the choice to the actions.
    m_grouping->setFixedWidth(190);
    auto* grouping = new QHBoxLayout(m_grouping);
    grouping->setContentsMargins(0, 0, 0, 0);
    grouping->setSpacing(0);
    m_grouped = flat(Localization::string(QStringLiteral("Categories")));
    m_ungrouped = flat(Localization::string(QStringLiteral("All Apps")));
    for (QPushButton* b : {m_grouped, m_ungrouped}) {
        b->setParent(m_grouping);
        b->setCheckable(true);
        grouping->addWidget(b);
    }
    connect(m_grouped, &QPushButton::clicked, this, [this] { m_actions.appGroupingChosen(true); });
    connect(m_ungrouped, &QPushButton::clicked, this, [this] { m_actions.appGroupingChosen(false); });
    header->addWidget(m_grouping);
    if (QWidget* trailing = m_content.headerTrailing ? m_content.headerTrailing(m_header) : nullptr)
        header->addWidget(trailing);
    m_spinner = new BusySpinner(m_header);
    header->addWidget(m_spinner);
    m_column->addWidget(m_header);

    // The field's callbacks keep a plain pointer to the actions and forward each key. tab and
    // deleteCommand return the actions' result to the field.
    ViewActions* actions = &m_actions;
    m_field->onTextEdited = [actions](const QString& text) { actions->textEdited(text); };
    m_field->onMoveUp = [actions] { actions->moveUp(); };
    m_field->onMoveDown = [actions] { actions->moveDown(); };
    m_field->onTab = [actions] { return actions->tab(); };
    m_field->onSubmit = [actions] { actions->submit(); };
    m_field->onCancel = [actions] { actions->cancel(); };
    m_field->onDeleteCommand = [actions] { return actions->deleteCommand(); };
    // Hands the field to the shared handle, through which the screens built below can reach it.
    m_handle.setField(m_field);

    // Translate header.
    m_translateHeader = new QWidget(this);
    auto* translate = new QHBoxLayout(m_translateHeader);
    translate->setContentsMargins(16, 0, 16, 0);
    auto* back = flat(QStringLiteral("‹"));
    back->setParent(m_translateHeader);
    back->setFixedSize(28, 28);
    back->setToolTip(Localization::string(QStringLiteral("Back to search")));
    connect(back, &QPushButton::clicked, this, [this] { m_actions.translateBackClicked(); });
    translate->addWidget(back);
    translate->addWidget(new QLabel(Localization::string(QStringLiteral("Translate")), m_translateHeader));
    translate->addStretch(1);
    translate->addWidget(new QLabel(Localization::string(QStringLiteral("On-device")), m_translateHeader));
    m_column->addWidget(m_translateHeader);

    // The chat's header row, filled by its feature when it has one.
    m_chatHeader = new QWidget(this);
    auto* chatHeader = new QHBoxLayout(m_chatHeader);
    chatHeader->setContentsMargins(0, 0, 0, 0);
    // The chat header row is filled only when the content has a non-empty factory for the chat
    // header and that factory returns a widget; otherwise the row stays empty.
    if (const auto made = m_content.headerScreens.find(PaletteArrangement::Header::chat);
        made != m_content.headerScreens.end() && made->second) {
        if (QWidget* row = made->second(m_chatHeader, m_handle))
            chatHeader->addWidget(row);
    }
    m_column->addWidget(m_chatHeader);

    m_mainSeparator = separator();
    m_column->addWidget(m_mainSeparator);
    // Takes the stretch, so it fills the space whenever a main part other than results has no
    // screen of its own.
    m_mainPlaceholder = new QLabel(this);
    m_mainPlaceholder->setAlignment(Qt::AlignCenter);
    m_mainPlaceholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_column->addWidget(m_mainPlaceholder, 1);
    // Each main screen starts hidden and is recorded by its kind. Null results are skipped, which
    // leaves that kind to the placeholder in sync().
    for (const auto& [main, factory] : m_content.mainScreens) {
        QWidget* screen = factory ? factory(this, m_handle) : nullptr;
        if (!screen)
            continue;
        screen->hide();
        m_column->addWidget(screen);
        m_mainScreens[main] = screen;
    }

    m_dashboardSeparator = separator();
    m_column->addWidget(m_dashboardSeparator);
    m_dashboard = slot(m_content.dashboard, QString());
    // The dashboard is always 34 pixels high, whether it comes from the content or is the
    // placeholder label.
    m_dashboard->setFixedHeight(34);
    m_column->addWidget(m_dashboard);

    m_answerSeparator = separator();
    m_column->addWidget(m_answerSeparator);
    m_answer = slot(m_content.answerCard, QString());
    m_column->addWidget(m_answer);

    m_bodySeparator = separator();
    m_column->addWidget(m_bodySeparator);
    m_body = new QWidget(this);
    auto* body = new QHBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // The content's result list when it makes one, else RowsPlaceholder drawing straight from the
    // model.
    m_list = m_content.resultList ? m_content.resultList(m_body) : nullptr;
    if (!m_list)
        m_list = new RowsPlaceholder(m_model, m_prefs, m_body);
    m_list->setParent(m_body);
    body->addWidget(m_list, 1);
    m_detailSeparator = separator(true);
    m_detailSeparator->setParent(m_body);
    body->addWidget(m_detailSeparator);
    m_detail = slot(m_content.detailPane, QString());
    m_detail->setParent(m_body);
    body->addWidget(m_detail, 1);
    m_column->addWidget(m_body);
    // Left-aligned because sync() fixes the cards' width, which may be less than the panel's.
    m_cards = slot(m_content.cardLayout, QString());
    m_column->addWidget(m_cards, 0, Qt::AlignLeft);
    // Shown instead of the cards when the arrangement hides them for privacy.
    m_cardsHidden = new QLabel(Localization::string(QStringLiteral("Card details hidden in Privacy Mode")), this);
    m_cardsHidden->setAlignment(Qt::AlignCenter);
    m_cardsHidden->setFixedHeight(120);
    m_column->addWidget(m_cardsHidden);

    // Status row.
    m_status = new QWidget(this);
    auto* status = new QHBoxLayout(m_status);
    status->setContentsMargins(16, 0, 16, 0);
    status->setSpacing(8);
    m_statusGlyph = new Glyph(Glyph::Kind::info, m_status);
    status->addWidget(m_statusGlyph);
    m_statusText = new QLabel(m_status);
    // Ignored horizontal sizing keeps long status text from widening the row; syncStatus cuts the
    // text to two lines instead.
    m_statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(m_statusText, 1);
    m_statusButton = new QPushButton(m_status);
    m_statusButton->setFocusPolicy(Qt::NoFocus);
    connect(m_statusButton, &QPushButton::clicked, this, [this] { m_actions.statusButton(); });
    status->addWidget(m_statusButton);
    m_column->addWidget(m_status);

    // Footer.
    m_footerSeparator = separator();
    m_column->addWidget(m_footerSeparator);
    m_footer = new QWidget(this);
    m_footer->setFixedHeight(28);
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(16, 0, 16, 0);
    footer->setSpacing(12);
    m_wordmark = new QLabel(QStringLiteral("pelko."), m_footer);
    footer->addWidget(m_wordmark);
    m_position = new QLabel(m_footer);
    footer->addWidget(m_position);
    footer->addStretch(1);
    // A flat button followed by its keycap in one box, added to the footer. The button is handed
    // back through the reference. The box is returned because sync() shows and hides the pair as a
    // whole.
    auto pair = [&](QPushButton*& button, const QString& keycap, const std::function<void()>& run) {
        auto* box = new QWidget(m_footer);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(5);
        // The run button starts without text; syncFooter sets its label.
        button = flat(QString());
        button->setParent(box);
        connect(button, &QPushButton::clicked, this, run);
        row->addWidget(button);
        row->addWidget(new Keycap(keycap, box));
        footer->addWidget(box);
        return box;
    };
    m_run = pair(m_runButton, QStringLiteral("↵"), [this] { m_actions.footerPrimary(); });
    m_actionsDivider = separator(true);
    m_actionsDivider->setParent(m_footer);
    m_actionsDivider->setFixedHeight(12);
    footer->addWidget(m_actionsDivider);
    QPushButton* actionsButton = nullptr;
    // Unlike the run button, the actions button has a fixed label.
    m_actionsBox = pair(actionsButton, QStringLiteral("Ctrl+K"), [this] { m_actions.footerActions(); });
    actionsButton->setText(Localization::string(QStringLiteral("Actions")));
    m_column->addWidget(m_footer);
    m_column->addStretch(0);
}

void PaletteView::applyLook()
{
    const PanelMetrics::Density density = PanelMetrics::density(m_prefs);
    const double scale = PanelMetrics::textScale(density);
    // The field, status text and header heights scale with the density; the chip, captions and
    // wordmark keep fixed sizes.
    m_field->setFont(PaletteStyle::font(m_prefs, 20 * scale, QFont::Normal));
    m_chip->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, 13, QFont::Medium));
    m_statusText->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, 12 * scale, QFont::Normal));
    const QFont caption = PaletteStyle::font(PaletteStyle::Typeface::system, 11, QFont::Normal);
    // The caption font is applied to every descendant of the footer and the notice bar, including
    // the button labels.
    for (QWidget* w : m_footer->findChildren<QWidget*>())
        w->setFont(caption);
    m_notice->setFont(caption);
    for (QWidget* w : m_notice->findChildren<QWidget*>())
        w->setFont(caption);
    m_wordmark->setFont(PaletteStyle::font(PaletteStyle::Typeface::rounded, 12, QFont::Bold));
    m_header->setFixedHeight(int(PanelMetrics::headerHeight(density)));
    m_translateHeader->setFixedHeight(int(PanelMetrics::headerHeight(density)));
    m_chatHeader->setFixedHeight(int(PanelMetrics::headerHeight(density)));
    m_status->setFixedHeight(int(std::lround(PanelMetrics::statusHeight(density))));

    const QPalette pal = palette();
    const QColor primary = pal.color(QPalette::WindowText);
    const QColor secondary = pal.color(QPalette::PlaceholderText);
    // The chip's ground is the primary text colour at alpha 18 of 255, about 7 per cent.
    const QString chipStyle = QStringLiteral("QLabel#chip { background: rgba(%1,%2,%3,18); border-radius: 6px; padding: 4px 8px; }")
                                  .arg(primary.red()).arg(primary.green()).arg(primary.blue());
    m_chip->setStyleSheet(chipStyle);
    m_storageButton->setStyleSheet(QStringLiteral("color: #FF9500;"));
    m_wordmark->setStyleSheet(QStringLiteral("color: %1;").arg(secondary.name()));
    m_position->setStyleSheet(QStringLiteral("color: %1;").arg(secondary.name()));
    m_statusText->setStyleSheet(QStringLiteral("color: %1;").arg(secondary.name()));
    QPalette fieldPalette = m_field->palette();
    // A transparent base lets the panel surface show through the field, and the text selection
    // uses the accent at 35 per cent.
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::Highlight, withAlpha(PaletteStyle::accent(m_prefs, pal), 0.35));
    m_field->setPalette(fieldPalette);
    // Finds every line made by separator() through its object name and fills it with the primary
    // colour at 10 per cent. These colours come from palette(), which is why changeEvent reruns
    // this method.
    for (QWidget* line : findChildren<QWidget*>(QStringLiteral("separator"))) {
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, withAlpha(primary, 0.10));
        line->setPalette(p);
    }
    update();
}

bool PaletteView::showsDetail() const
{
    // False when the content supplies no callback.
    return m_content.showsDetail && m_content.showsDetail();
}

void PaletteView::setViewport(QSizeF viewport)
{
    // List heights, card sizes and the answer height all depend on the viewport, so only a real
    // change triggers a pass.
    if (viewport == m_viewport)
        return;
    m_viewport = viewport;
    sync();
}

void PaletteView::setTranslucent(bool translucent)
{
    if (translucent == m_translucent)
        return;
    // Only the surface depends on this flag, so a repaint is enough.
    m_translucent = translucent;
    update();
}

void PaletteView::sync()
{
    ArrangementInput input = ArrangementInput::of(m_model, m_prefs);
    // A missing hook counts as no storage failure.
    input.storageFailed = m_hooks.storageFailed && m_hooks.storageFailed();
    input.showsDetail = showsDetail();
    const PaletteArrangement a = arrange(input);
    // The arrangement is kept after the pass.
    m_arrangement = a;
    using Main = PaletteArrangement::Main;
    using Body = PaletteArrangement::Body;
    const bool results = a.main == Main::results;
    const PanelMetrics::Density density = PanelMetrics::density(m_prefs);

    setVisibleIfChanged(m_notice, a.noticeBar);
    setVisibleIfChanged(m_storageButton, a.storageButton);
    setVisibleIfChanged(m_privacyButton, a.privacyButton);
    setVisibleIfChanged(m_header, a.header == PaletteArrangement::Header::standard);
    setVisibleIfChanged(m_translateHeader, a.header == PaletteArrangement::Header::translate);
    setVisibleIfChanged(m_chatHeader, a.header == PaletteArrangement::Header::chat);
    // The line under the header shows only when the main part is not the result list.
    setVisibleIfChanged(m_mainSeparator, !results);
    const auto screen = m_mainScreens.find(a.main);
    // At most one main screen is visible: the one whose kind matches the arrangement.
    for (const auto& [main, widget] : m_mainScreens)
        setVisibleIfChanged(widget, main == a.main);
    if (a.main == Main::chat && screen != m_mainScreens.end())
        setHeight(screen->second, PanelMetrics::kChatHeight);
    // The placeholder shows when the main part is neither results nor backed by a built screen.
    // Its text is set only for the privacy case and cleared otherwise.
    setVisibleIfChanged(m_mainPlaceholder, !results && screen == m_mainScreens.end());
    if (a.main == Main::privacyPlaceholder)
        m_mainPlaceholder->setText(Localization::string(QStringLiteral("Personal content is hidden in Privacy Mode")));
    else
        m_mainPlaceholder->clear();

    setVisibleIfChanged(m_dashboardSeparator, a.dashboard);
    setVisibleIfChanged(m_dashboard, a.dashboard);
    setVisibleIfChanged(m_answerSeparator, a.answerCard);
    setVisibleIfChanged(m_answer, a.answerCard);
    if (a.answerCard) {
        // The answer card's height comes from the answer text, whether a caption exists and the
        // panel width at this viewport.
        const double width = PanelMetrics::width(m_prefs, m_viewport);
        setHeight(m_answer, PanelMetrics::answerHeight(m_model.answerText().value_or(QString()),
                                                       m_model.answerCaption().has_value(), width, density));
    }
    const bool list = a.body == Body::list || a.body == Body::listWithDetail;
    setVisibleIfChanged(m_bodySeparator, a.body != Body::none);
    setVisibleIfChanged(m_body, list);
    setVisibleIfChanged(m_detailSeparator, a.body == Body::listWithDetail);
    setVisibleIfChanged(m_detail, a.body == Body::listWithDetail);
    if (list) {
        const int rows = int(m_model.results().size());
        // With the detail pane, the list is sized for at least eight rows so the pane has room.
        // Three results are measured as eight; twelve stay twelve.
        const int counted = a.body == Body::listWithDetail ? std::max(rows, 8) : rows;
        setHeight(m_body, PanelMetrics::listHeight(density, m_viewport, counted, m_model.visibleHeaderCount()));
        const double base = PanelMetrics::width(m_prefs, m_viewport);
        if (a.body == Body::listWithDetail)
            m_list->setFixedWidth(int(base));
        else
            m_list->setMinimumWidth(0), m_list->setMaximumWidth(QWIDGETSIZE_MAX);
        m_list->update();
    }
    setVisibleIfChanged(m_cards, a.body == Body::cards);
    if (a.body == Body::cards) {
        const double base = PanelMetrics::width(m_prefs, m_viewport);
        // Cards are sized from the result count and visible headers, and their width from the base
        // width and viewport.
        setHeight(m_cards, CardLayout::height(density, m_viewport, int(m_model.results().size()),
                                              m_model.visibleHeaderCount()));
        setWidth(m_cards, PanelMetrics::cardTotalWidth(base, m_viewport));
    }
    setVisibleIfChanged(m_cardsHidden, a.body == Body::cardsHidden);
    setVisibleIfChanged(m_status, a.statusRow);
    setVisibleIfChanged(m_footerSeparator, a.footer);
    setVisibleIfChanged(m_footer, a.footer);

    syncHeader();
    const bool nativeForm = m_model.showsNativeForm();
    // The actions hear about the native form only when its shown state flips.
    if (nativeForm != m_nativeForm) {
        m_nativeForm = nativeForm;
        m_actions.nativeFormShownChanged(nativeForm);
    }
    const NativeSession* session = m_model.showsNativeSession() ? m_model.nativeSession() : nullptr;
    // The field is disabled according to ViewActions::fieldEnabled, given the native form and
    // whether a shown native session is executing.
    m_field->setEnabled(ViewActions::fieldEnabled(nativeForm, session && session->executing()));
    // The status row and footer are refreshed only while shown, so a hidden one keeps its old text
    // until a later pass shows it again.
    if (a.statusRow)
        syncStatus();
    if (a.footer)
        syncFooter();
    update();
}

void PaletteView::syncHeader()
{
    const HeaderItems items = headerItems(m_model, m_privacy);
    setVisibleIfChanged(m_chip, items.chip.has_value());
    // Labels and placeholders are written only when their text differs, since each write can
    // relayout the header.
    if (items.chip && m_chip->text() != *items.chip)
        m_chip->setText(*items.chip);
    if (m_field->placeholderText() != items.placeholder)
        m_field->setPlaceholderText(items.placeholder);
    m_field->setQuery(m_model.query());
    m_field->tabsToControls = items.tabsToControls;
    setVisibleIfChanged(m_spinner, items.spinner);
    setVisibleIfChanged(m_grouping, items.appGrouping);
    if (items.appGrouping) {
        // The checked states follow the model, so a click shows only after the model changes and a
        // sync runs.
        m_grouped->setChecked(m_model.appsGrouped());
        m_ungrouped->setChecked(!m_model.appsGrouped());
    }
}

void PaletteView::syncStatus()
{
    const QString text = m_model.displayStatus().value_or(QString());
    m_statusGlyph->setKind(m_model.isLoading() ? Glyph::Kind::hourglass : Glyph::Kind::info);
    // A floor of 100 pixels keeps twoLines cutting sensibly before the label has been laid out and
    // its width is still small.
    const int width = std::max(100, m_statusText->width());
    const QString shown = twoLines(text, m_statusText->font(), width);
    // Word wrap lets the two cut lines show. The tooltip carries the full text that the label may
    // truncate.
    if (m_statusText->text() != shown) {
        m_statusText->setWordWrap(true);
        m_statusText->setText(shown);
        m_statusText->setToolTip(text);
    }
    const auto& action = m_model.statusAction();
    setVisibleIfChanged(m_statusButton, action.has_value());
    // The status button is shown only when the model offers an action and takes that action's
    // title.
    if (action && m_statusButton->text() != action->title)
        m_statusButton->setText(action->title);
}

void PaletteView::syncFooter()
{
    const FooterItems items = footerItems(m_model, m_privacy);
    if (m_position->text() != items.position)
        m_position->setText(items.position);
    // The run pair hides entirely when no run label is given; the actions divider and box follow
    // the actionsButton flag together.
    setVisibleIfChanged(m_run, items.runLabel.has_value());
    if (items.runLabel && m_runButton->text() != *items.runLabel)
        m_runButton->setText(*items.runLabel);
    setVisibleIfChanged(m_actionsDivider, items.actionsButton);
    setVisibleIfChanged(m_actionsBox, items.actionsButton);
}

void PaletteView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The look's colours are read from the palette, so a palette change reapplies them.
    if (event->type() == QEvent::PaletteChange)
        applyLook();
}

void PaletteView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();
    const bool dark = PaletteStyle::isDark(pal);
    const double radius = PaletteStyle::radius(PaletteStyle::corners(m_prefs));
    // The view always asks for the surface without high contrast or reduced transparency; only
    // darkness and translucency vary.
    const PaletteStyle::Surface surface = PaletteStyle::surface(m_prefs, dark, false, false, m_translucent);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    // Clipping to the rounded shape keeps every fill, including the footer band, inside the
    // corners.
    p.setClipPath(shape);
    p.fillPath(shape, surface.base);
    // Layers are painted base first, then the optional sheen, then the tint; a tint with zero
    // alpha is skipped.
    if (surface.sheen)
        p.fillPath(shape, *surface.sheen);
    if (surface.tint.alpha() > 0)
        p.fillPath(shape, surface.tint);
    // The footer gets its own faint band of the primary colour at 2.5 per cent, over its geometry
    // inside the panel.
    if (m_footer->isVisible())
        p.fillRect(m_footer->geometry(), withAlpha(pal.color(QPalette::WindowText), 0.025));
    p.setClipping(false);
    QPainterPath border;
    // The rectangle is inset by 0.375, half the 0.75 pen width, so the whole stroke falls inside
    // the widget and survives the transparent edges.
    border.addRoundedRect(QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375), radius, radius);
    p.setPen(QPen(withAlpha(pal.color(QPalette::WindowText), 0.14), 0.75));
    p.drawPath(border);
}

} // namespace pelko
