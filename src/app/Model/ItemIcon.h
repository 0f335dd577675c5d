#pragma once

#include <QIcon>
#include <QString>

namespace pelko {

// A row's icon: a named symbol (mapped to the icon theme by SymbolIcons), a ready image, the
// icon of a file or app at a path (looked up through IconCache), or an emoji drawn as text.
class ItemIcon {
public:
    enum class Kind { symbol, image, file, emoji };

    ItemIcon() = default; // the symbol "questionmark.square"; rows always set their own
    static ItemIcon symbol(QString name) { return ItemIcon(Kind::symbol, std::move(name)); }
    static ItemIcon image(QIcon image)
    {
        ItemIcon icon(Kind::image, {});
        icon.m_image = std::move(image);
        return icon;
    }
    static ItemIcon file(QString path) { return ItemIcon(Kind::file, std::move(path)); }
    static ItemIcon emoji(QString text) { return ItemIcon(Kind::emoji, std::move(text)); }

    Kind kind() const { return m_kind; }
    // The symbol name, the file path or the emoji text; empty for an image.
    const QString& text() const { return m_text; }
    const QIcon& image() const { return m_image; }

    bool operator==(const ItemIcon& other) const
    {
        return m_kind == other.m_kind && m_text == other.m_text
               && (m_kind != Kind::image || m_image.cacheKey() == other.m_image.cacheKey());
    }

private:
    ItemIcon(Kind kind, QString text) : m_kind(kind), m_text(std::move(text)) {}

    Kind m_kind = Kind::symbol;
    QString m_text = QStringLiteral("questionmark.square");
    QIcon m_image;
};

} // namespace pelko
