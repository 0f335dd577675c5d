/*
 * Keeps the last calculator answer in the preferences under one key, and a pending answer in
 * memory only. commitPending promotes the pending answer to the stored one. substitute rewrites
 * "ans" in a sum with the stored answer.
 */
#include "app/Search/CalculatorMemory.h"

#include "core/calc/Calculator.h"
#include "core/prefs/Preferences.h"

namespace pelko {

std::optional<double> CalculatorMemory::last() const
{
    return m_prefs.doubleValue(QString::fromLatin1(kLastAnswerKey));
}

void CalculatorMemory::setLast(std::optional<double> value)
{
    if (value)
        m_prefs.setDouble(QString::fromLatin1(kLastAnswerKey), *value);
    else
        m_prefs.remove(QString::fromLatin1(kLastAnswerKey));
}

void CalculatorMemory::commitPending()
{
    // Without a pending answer the stored one is left untouched rather than removed.
    if (m_pending)
        setLast(m_pending);
    m_pending.reset();
}

const QSet<QString>& CalculatorMemory::recallWords()
{
    static const QSet<QString> words{
        QStringLiteral("ans"),         QStringLiteral("last result"),     QStringLiteral("last answer"),
        QStringLiteral("previous result"), QStringLiteral("previous answer"), QStringLiteral("last sum"),
    };
    return words;
}

QString CalculatorMemory::substitute(const QString& text) const
{
    // A text without "ans" comes back unchanged even when nothing is stored. With a stored 42,
    // "ans*2" becomes the formatted 42 in parentheses followed by "*2".
    if (!text.contains(QLatin1String("ans"), Qt::CaseInsensitive))
        return text;
    const std::optional<double> answer = last();
    if (!answer)
        return QString();
    QString result = text;
    result.replace(QLatin1String("ans"), QLatin1Char('(') + Calculator::format(*answer, false) + QLatin1Char(')'),
                   Qt::CaseInsensitive);
    return result;
}

} // namespace pelko
