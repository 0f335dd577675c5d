#pragma once

#include "platform/SingleInstance.h"

#include <QDBusConnection>

#include <memory>

namespace pelko {

class ApplicationAdaptor;

// The single instance on a D-Bus connection (the session bus in the app, a private bus in tests).
class DBusSingleInstance final : public SingleInstance {
    Q_OBJECT
public:
    static constexpr const char* kServiceName = "com.tovrin.Pelko";
    static constexpr const char* kObjectPath = "/com/tovrin/Pelko";

    // `connection` null: the session bus, when one runs.
    explicit DBusSingleInstance(std::unique_ptr<QDBusConnection> connection = nullptr);
    ~DBusSingleInstance() override;

    Availability availability() const override;
    Claim claim(const QStringList& uris, QString* problem = nullptr) override;

private:
    QDBusConnection connection() const;

    std::unique_ptr<QDBusConnection> m_connection;
    std::unique_ptr<ApplicationAdaptor> m_adaptor;
    bool m_registered = false;
};

} // namespace pelko
