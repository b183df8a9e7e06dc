#include "platform/local/CredentialStore.h"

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

struct Outcome {
    std::string Secret;
    std::string Failure;
};

/// Runs `request` on a thread that is left behind if it hangs, as it may on a dead session bus.
std::string AskKeyring(const std::function<std::string(GError**)>& request)
{
    if (keyringFailed)
        return {};
    std::packaged_task task([request] {
        GError* error = nullptr;
        Outcome outcome{request(&error)};
        if (error)
            outcome.Failure = error->message;
        g_clear_error(&error);
        return outcome;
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
    return AskKeyring([name = key.ToUtf8()](GError** error) {
        gchar* password = secret_password_lookup_sync(&Schema, nullptr, error, "key", name.c_str(), nullptr);
        std::string secret = password ? password : "";
        secret_password_free(password);
        return secret;
    });
}

bool Set(const String& key, const String& secret)
{
    inMemory[key] = secret;
    if (keyringFailed)
        return false;
    AskKeyring([name = key.ToUtf8(), password = secret.ToUtf8()](GError** error) {
        secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, name.c_str(), password.c_str(), nullptr, error,
            "key", name.c_str(), nullptr);
        return std::string();
    });
    return !keyringFailed;
}

} // namespace Zeph::CredentialStore
