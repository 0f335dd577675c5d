#include "core/prefs/Preferences.h"

#include <QMetaObject>
#include <QThread>

#include <cmath>
#include <vector>

namespace pelko {

// File persistence lives in the backend; this first version keeps values in memory only.
class Preferences::Backend {};

Preferences::Preferences(QString filePath, QObject* parent) : QObject(parent), m_filePath(std::move(filePath)) {}

Preferences::~Preferences() = default;

QVariant Preferences::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.value(key);
}

bool Preferences::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

std::optional<bool> Preferences::boolValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> Preferences::intValue(const QString& key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return qint64(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> Preferences::doubleValue(const QString& key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return v.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<QString> Preferences::stringValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QStringList> Preferences::stringListValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        for (const QVariant& item : v.toList()) {
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            out << item.toString();
        }
        return out;
    }
    return std::nullopt;
}

std::optional<QByteArray> Preferences::dataValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QVariantList> Preferences::listValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QVariantList)
        return v.toList();
    if (v.typeId() == QMetaType::QStringList) {
        QVariantList out;
        for (const QString& s : v.toStringList())
            out << s;
        return out;
    }
    return std::nullopt;
}

std::optional<QVariantMap> Preferences::mapValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return v.toMap();
}

void Preferences::setBool(const QString& key, bool value) { setValue(key, QVariant(value)); }
void Preferences::setInt(const QString& key, qint64 value) { setValue(key, QVariant(value)); }
void Preferences::setDouble(const QString& key, double value) { setValue(key, QVariant(value)); }
void Preferences::setString(const QString& key, const QString& value) { setValue(key, QVariant(value)); }
void Preferences::setStringList(const QString& key, const QStringList& value) { setValue(key, QVariant(value)); }
void Preferences::setData(const QString& key, const QByteArray& value) { setValue(key, QVariant(value)); }
void Preferences::setList(const QString& key, const QVariantList& value) { setValue(key, QVariant(value)); }
void Preferences::setMap(const QString& key, const QVariantMap& value) { setValue(key, QVariant(value)); }

void Preferences::setValue(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        auto it = m_values.find(key);
        if (it != m_values.end() && it->typeId() == value.typeId() && *it == value)
            return;
        m_values.insert(key, value);
    }
    changed({key});
}

void Preferences::remove(const QString& key)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_values.remove(key) == 0)
            return;
    }
    changed({key});
}

QVariantMap Preferences::all() const
{
    std::lock_guard lock(m_mutex);
    return m_values;
}

void Preferences::replaceAll(const QVariantMap& values)
{
    QStringList keys;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            if (!values.contains(it.key()))
                keys << it.key();
        }
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (m_values.value(it.key()) != it.value())
                keys << it.key();
        }
        m_values = values;
    }
    if (!keys.isEmpty())
        changed(keys);
}

int Preferences::observe(const QString& key, std::function<void(const QString&)> callback)
{
    std::lock_guard lock(m_mutex);
    const int token = m_nextToken++;
    m_observers.emplace(token, std::make_pair(key, std::make_shared<std::function<void(const QString&)>>(std::move(callback))));
    return token;
}

void Preferences::removeObserver(int token)
{
    std::lock_guard lock(m_mutex);
    m_observers.erase(token);
}

void Preferences::flush() {}

void Preferences::changed(const QStringList& keys)
{
    auto deliver = [this, keys] {
        for (const QString& key : keys) {
            std::vector<std::shared_ptr<std::function<void(const QString&)>>> targets;
            {
                std::lock_guard lock(m_mutex);
                for (const auto& [token, entry] : m_observers) {
                    if (entry.first.isEmpty() || entry.first == key)
                        targets.push_back(entry.second);
                }
            }
            for (const auto& callback : targets)
                (*callback)(key);
        }
    };
    if (QThread::currentThread() == thread())
        deliver();
    else
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

} // namespace pelko
