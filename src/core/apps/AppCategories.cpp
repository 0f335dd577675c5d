/*
 * Maps a desktop entry's declared categories to one display title, and orders titles so that Other
 * comes last.
 */
#include "core/apps/AppCategories.h"

namespace pelko::AppCategories {

const std::vector<std::pair<QString, QString>>& table()
{
    // Row order decides when several categories are listed: for Categories=AudioVideo;Audio; the
    // Audio row is met first, giving Music rather than Entertainment.
    static const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Development"), QStringLiteral("Developer Tools")},
        {QStringLiteral("Office"), QStringLiteral("Productivity")},
        {QStringLiteral("Graphics"), QStringLiteral("Graphics & Design")},
        {QStringLiteral("Audio"), QStringLiteral("Music")},
        {QStringLiteral("Video"), QStringLiteral("Video")},
        {QStringLiteral("AudioVideo"), QStringLiteral("Entertainment")},
        {QStringLiteral("Game"), QStringLiteral("Games")},
        {QStringLiteral("Education"), QStringLiteral("Education")},
        {QStringLiteral("Science"), QStringLiteral("Education")},
        {QStringLiteral("Network"), QStringLiteral("Productivity")},
        {QStringLiteral("Utility"), QStringLiteral("Utilities")},
        {QStringLiteral("Settings"), QStringLiteral("Utilities")},
        {QStringLiteral("System"), QStringLiteral("Utilities")},
    };
    return rows;
}

namespace {

QString capitalised(const QString& declared)
{
    // "text-editor" becomes "Text Editor" and "GTK" becomes "Gtk"; empty words from doubled
    // separators are kept, so the spacing survives the join.
    QStringList words = QString(declared).replace(QLatin1Char('-'), QLatin1Char(' ')).split(QLatin1Char(' '));
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

QString title(const QStringList& categories)
{
    for (const auto& [category, title] : table()) {
        if (categories.contains(category))
            return title;
    }
    for (const QString& declared : categories) {
        // Blank entries are skipped and the first real one is trimmed, so ["", " x-foo "] gives "X
        // Foo".
        if (!declared.trimmed().isEmpty())
            return capitalised(declared.trimmed());
    }
    return kOther;
}

bool titleLess(const QString& a, const QString& b)
{
    const bool aOther = a == kOther;
    const bool bOther = b == kOther;
    // When exactly one side is Other, a sorts first only if b is Other; two Others compare equal,
    // which keeps a strict weak order.
    if (aOther != bOther)
        return bOther;
    return a < b;
}

} // namespace pelko::AppCategories
