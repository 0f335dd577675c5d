/*
 * Answers every translation request with a fixed unavailable error, and calls onChange only when
 * the error actually changes, so repeated requests notify once and clear notifies only if an error
 * was set.
 */
#include "app/Translation/UnavailableTranslation.h"

#include "core/i18n/Localization.h"

#include <QLocale>

namespace pelko {

QString UnavailableTranslation::target() const
{
    // The override wins; otherwise the resolved app language.
    return m_override.value_or(Localization::resolved());
}

void UnavailableTranslation::clear()
{
    setError(std::nullopt);
}

void UnavailableTranslation::request(const QString&)
{
    setError(Localization::string(QStringLiteral("Translation is not available on this system.")));
}

void UnavailableTranslation::loadSupportedIfNeeded(std::function<void()> done)
{
    // There is nothing to load, so done runs at once.
    if (done)
        done();
}

QString UnavailableTranslation::name(const QString& language) const
{
    return QLocale::languageToString(QLocale(language).language());
}

void UnavailableTranslation::setError(const std::optional<QString>& error)
{
    if (m_error == error)
        return;
    m_error = error;
    if (onChange)
        onChange();
}

} // namespace pelko
