// The GLib headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
// The service-level calls (search, store, clear) are the ones that tell a locked item from a
// missing one; libsecret still files them as subject to change.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "platform/linux/LibsecretStore.h"

#include <memory>

namespace pelko {

namespace {

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using ServicePtr = std::unique_ptr<SecretService, ObjectUnref>;

std::unique_ptr<GHashTable, HashTableUnref> attributeTable(const SecretStore::Attributes& attributes)
{
    std::unique_ptr<GHashTable, HashTableUnref> table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    for (const auto& [name, value] : attributes)
        g_hash_table_insert(table.get(), g_strdup(name.toUtf8().constData()), g_strdup(value.toUtf8().constData()));
    return table;
}

QString secretErrorText(const GError* error, const char* fallback)
{
    return error ? QString::fromUtf8(error->message) : QString::fromLatin1(fallback);
}

struct BusUnref {
    void operator()(GDBusConnection* bus) const { g_object_unref(bus); }
};
using BusPtr = std::unique_ptr<GDBusConnection, BusUnref>;

BusPtr secretSessionBus(QString& failure)
{
    GError* raw = nullptr;
    BusPtr bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw));
    ErrorPtr error(raw);
    if (!bus)
        failure = secretErrorText(error.get(), "no session bus");
    return bus;
}

// The shared Secret Service proxy, or why there is none. GLib's shared session-bus connection
// would end the whole process when the bus goes away; the app outlives its bus connection
// instead. Once that connection has closed, the proxy on it is dropped and the next call
// connects to the session bus anew.
ServicePtr secretService(QString& failure)
{
    BusPtr bus = secretSessionBus(failure);
    if (bus && g_dbus_connection_is_closed(bus.get())) {
        bus.reset();
        secret_service_disconnect();
        bus = secretSessionBus(failure);
    }
    if (!bus)
        return nullptr;
    g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    GError* raw = nullptr;
    ServicePtr proxy(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw));
    ErrorPtr error(raw);
    if (!proxy)
        failure = secretErrorText(error.get(), "no Secret Service");
    return proxy;
}

} // namespace

SecretStore::Lookup LibsecretStore::read(const Attributes& attributes)
{
    Lookup lookup;
    const ServicePtr proxy = secretService(lookup.failure);
    if (!proxy) {
        lookup.outcome = Lookup::Outcome::failed;
        return lookup;
    }
    GError* raw = nullptr;
    GList* items = secret_service_search_sync(
        proxy.get(), nullptr, attributeTable(attributes).get(),
        SecretSearchFlags(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr, &raw);
    ErrorPtr error(raw);
    if (error) {
        lookup.outcome = Lookup::Outcome::failed;
        lookup.failure = secretErrorText(error.get(), "the search failed");
        g_list_free_full(items, g_object_unref);
        return lookup;
    }
    if (!items)
        return lookup;
    SecretItem* item = SECRET_ITEM(items->data);
    // An item the user did not unlock (the prompt was refused or no prompter runs) is there
    // but unreadable: that is a failure, never a missing key.
    SecretValue* value = secret_item_get_locked(item) ? nullptr : secret_item_get_secret(item);
    if (!value) {
        lookup.outcome = Lookup::Outcome::failed;
        lookup.failure = QStringLiteral("the item is locked");
    } else {
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        lookup.outcome = Lookup::Outcome::found;
        lookup.secret = QByteArray(bytes, qsizetype(length));
        secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    return lookup;
}

std::optional<QString> LibsecretStore::save(const QString& label, const Attributes& attributes, const QByteArray& secret)
{
    QString failure;
    const ServicePtr proxy = secretService(failure);
    if (!proxy)
        return failure;
    SecretValue* value = secret_value_new(secret.constData(), secret.size(), "text/plain");
    GError* raw = nullptr;
    const gboolean stored = secret_service_store_sync(proxy.get(), nullptr, attributeTable(attributes).get(),
                                                      SECRET_COLLECTION_DEFAULT, label.toUtf8().constData(), value,
                                                      nullptr, &raw);
    secret_value_unref(value);
    ErrorPtr error(raw);
    if (!stored)
        return secretErrorText(error.get(), "the item was not stored");
    return std::nullopt;
}

std::optional<QString> LibsecretStore::remove(const Attributes& attributes)
{
    QString failure;
    const ServicePtr proxy = secretService(failure);
    if (!proxy)
        return failure;
    GError* raw = nullptr;
    // False without an error: there was nothing to remove.
    secret_service_clear_sync(proxy.get(), nullptr, attributeTable(attributes).get(), nullptr, &raw);
    ErrorPtr error(raw);
    if (error)
        return secretErrorText(error.get(), "the item was not removed");
    return std::nullopt;
}

} // namespace pelko
