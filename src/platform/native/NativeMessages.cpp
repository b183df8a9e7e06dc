/*
 * Queues messages from any thread under a mutex, and on Deliver sends them to the scene objects
 * they name.
 */
#include "platform/native/NativeMessages.h"

#include "base/Format.h"
#include "engine/host/Log.h"
#include "engine/object/SceneObject.h"
#include "platform/native/Shell.h"

#include <mutex>

namespace Zeph::NativeMessages {
namespace {

struct Message {
    String ObjectName;
    String Name;
    String Argument;
};

std::mutex mutex;
// Never destroyed: the SDK's threads may post while the process exits.
std::vector<Message>& waiting = *new std::vector<Message>();

// Takes the whole queue and releases the lock before any receiver runs. A receiver may therefore
// call Post itself without a deadlock; its message waits for the next Deliver.
std::vector<Message> TakeWaiting()
{
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

} // namespace

void Post(String objectName, String message, String argument)
{
    const std::lock_guard lock(mutex);
    waiting.push_back({std::move(objectName), std::move(message), std::move(argument)});
}

void Deliver()
{
    for (const Message& message : TakeWaiting()) {
        const auto object = Engine::SceneObject::Find(message.ObjectName);
        if (!object || !object->SendMessage(message.Name, message.Argument))
            Engine::Log::Error(Format("The message {0} to {1} has no receiver.", message.Name, message.ObjectName));
    }
}

} // namespace Zeph::NativeMessages

// A null pointer counts as an empty text.
void ZephSendMessage(const char* objectName, const char* message, const char* argument)
{
    Zeph::NativeMessages::Post(objectName ? objectName : "", message ? message : "", argument ? argument : "");
}
