/*
 * Reads and writes secrets through libsecret's blocking calls, filing each under one string
 * attribute. Both functions pass their call to a shared wrapper, which supplies the cancellable
 * and the error slot, so a failure or a stop of the worker comes back as an empty or false result.
 */
#include "engine/net/Keyring.h"

#include <memory>

#include <libsecret/secret.h>

#include "engine/core/Log.h"
#include "engine/threads/Worker.h"

namespace engine::Keyring {
namespace {

constexpr auto kKeyAttribute = "key";
constexpr SecretSchema kSchema{
    "airline.Credential", SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Makes one libsecret call that a stop of the worker cancels, and logs why it failed.
template <class Call>
auto Cancellably(const Call& call) {
    const std::unique_ptr<GCancellable, void (*)(gpointer)> cancellable(g_cancellable_new(), g_object_unref);
    // Declared after the cancellable so that it is destroyed first. Its destructor waits for a
    // callback running on another thread, which therefore cannot touch a released object. If the
    // stop came earlier, the callback runs right here and the call starts out cancelled.
    const std::stop_callback cancel(StopToken(), [&cancellable] { g_cancellable_cancel(cancellable.get()); });
    GError* error = nullptr;
    const auto result = call(cancellable.get(), &error);
    if (error) log::Info("The keyring is not available: {}", error->message);
    g_clear_error(&error);
    return result;
}

}  // namespace

std::optional<std::string> Read(const std::string& key) {
    // A key that is not found gives null without an error, so nothing is logged for it.
    const std::unique_ptr<gchar, void (*)(gchar*)> secret(
        Cancellably([&](GCancellable* cancellable, GError** error) {
            return secret_password_lookup_sync(&kSchema, cancellable, error, kKeyAttribute, key.c_str(),
                                               nullptr);
        }),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

bool Write(const std::string& key, const std::string& secret) {
    const std::string label = "Airline: " + key;
    return Cancellably([&](GCancellable* cancellable, GError** error) {
        return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                          cancellable, error, kKeyAttribute, key.c_str(), nullptr) != FALSE;
    });
}

}  // namespace engine::Keyring
