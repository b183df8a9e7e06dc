#include "platform/local/CredentialStore.h"

#include "base/Error.h"
#include "base/SharedLibrary.h"
#include "base/StringMap.h"
#include "engine/host/Log.h"

#include <future>
#include <libsecret/secret.h>
#include <thread>

namespace Zeph::CredentialStore {
namespace {

constexpr std::chrono::seconds Patience(3);
const SecretSchema Schema{"com.zephworks.Credential", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool keyringFailed = false;
StringMap<String> inMemory;

/// The functions of libsecret, which is opened at the first question, so that the program starts without it and the
/// libraries that it brings.
struct Secret {
    SharedLibrary Library{"libsecret-1.so.0"};
    decltype(&::secret_password_lookup_sync) PasswordLookupSync =
        ZEPH_LIBRARY_FUNCTION(Library, secret_password_lookup_sync);
    decltype(&::secret_password_store_sync) PasswordStoreSync =
        ZEPH_LIBRARY_FUNCTION(Library, secret_password_store_sync);
    decltype(&::secret_password_free) PasswordFree = ZEPH_LIBRARY_FUNCTION(Library, secret_password_free);
    decltype(&::g_clear_error) ClearError = ZEPH_LIBRARY_FUNCTION(Library, g_clear_error);
};

/// Never closed: a question that hangs may still be using it.
const Secret& Api()
{
    static const Secret& secret = *new Secret;
    return secret;
}

struct Outcome {
    std::string Secret;
    std::string Failure;
};

/// Runs `request` on a thread that is left behind if it hangs, as it may on a dead session bus.
std::string AskKeyring(const std::function<std::string(const Secret&, GError**)>& request)
{
    if (keyringFailed)
        return {};
    std::packaged_task task([request]() -> Outcome {
        try {
            const Secret& secret = Api();
            GError* error = nullptr;
            Outcome outcome{request(secret, &error)};
            if (error)
                outcome.Failure = error->message;
            secret.ClearError(&error);
            return outcome;
        } catch (const Error& error) {
            return {{}, error.Message().ToUtf8()};
        }
    });
    std::future<Outcome> future = task.get_future();
    std::thread(std::move(task)).detach();

    const bool answered = future.wait_for(Patience) == std::future_status::ready;
    const Outcome outcome = answered ? future.get() : Outcome{{}, "it does not answer"};
    keyringFailed = !outcome.Failure.empty();
    if (keyringFailed)
        Engine::Log::Warning("No keyring (" + outcome.Failure + "): passwords are kept for this run only.");
    return outcome.Secret;
}

} // namespace

String Get(const String& key)
{
    if (const auto known = inMemory.find(key); known != inMemory.end())
        return known->second;
    return AskKeyring([name = key.ToUtf8()](const Secret& api, GError** error) {
        gchar* password = api.PasswordLookupSync(&Schema, nullptr, error, "key", name.c_str(), nullptr);
        std::string secret = password ? password : "";
        api.PasswordFree(password);
        return secret;
    });
}

bool Set(const String& key, const String& secret)
{
    inMemory[key] = secret;
    if (keyringFailed)
        return false;
    AskKeyring([name = key.ToUtf8(), password = secret.ToUtf8()](const Secret& api, GError** error) {
        api.PasswordStoreSync(&Schema, SECRET_COLLECTION_DEFAULT, name.c_str(), password.c_str(), nullptr, error, "key",
            name.c_str(), nullptr);
        return std::string();
    });
    return !keyringFailed;
}

} // namespace Zeph::CredentialStore
