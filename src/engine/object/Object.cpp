/*
 * Ends objects in stages. Destroy queues an object with its time; DestroyImmediate calls TearDown,
 * which tells the object and empties its handle; FinishDestruction deletes it later. The handle is
 * counted apart from the object, so a Ref can outlast its target and test false.
 */
#include "engine/object/Object.h"

#include "engine/host/Log.h"
#include "engine/host/Time.h"

namespace Zeph::Engine {
namespace {

struct Sentence {
    Ref<Object> Target;
    double Time;
};

/// Never destroyed, since static references end in any order.
struct Queues {
    std::vector<Sentence> Sentenced;
    /// Each entry holds one count of its handle.
    std::vector<ObjectHandle*> Unreferenced;
    std::vector<Object*> Expired;
};

Queues& GetQueues()
{
    static auto& queues = *new Queues();
    return queues;
}

int lastId = 0;

bool DestroyDue(std::vector<Sentence>& sentenced)
{
    // Collected first and destroyed after the sweep, because an OnDestroy may call Destroy, which
    // adds to the same vector.
    std::vector<Ref<Object>> due;
    std::erase_if(sentenced, [&](const Sentence& sentence) {
        const bool isDue = sentence.Time <= Time::PreciseNow();
        if (isDue)
            due.push_back(sentence.Target);
        return isDue || !sentence.Target;
    });
    for (const Ref<Object>& object : due)
        DestroyImmediate(object);
    return !due.empty();
}

} // namespace

void RefBase::ThrowUnusable() const
{
    throw NullReferenceError(_handle ? "The object has been destroyed." : "The object reference is null.");
}

void RefBase::Released(ObjectHandle* handle)
{
    // The object holds one count itself, so zero means that it has been deleted as well.
    if (handle->Count == 0) {
        delete handle;
    } else if (handle->IsCollectable && handle->Target) {
        ++handle->Count;
        GetQueues().Unreferenced.push_back(handle);
    }
}

Object::Object() : _handle(new ObjectHandle{this}), _id(++lastId) {}

Object::~Object()
{
    _handle->Target = nullptr;
    if (--_handle->Count == 0)
        delete _handle;
}

Ref<Object> Object::Collectable(Object* object)
{
    object->_handle->IsCollectable = true;
    return object;
}

void Object::FinishDestruction()
{
    Queues& queues = GetQueues();
    // Each step may give the others more to do.
    while (DestroyDue(queues.Sentenced) || !queues.Unreferenced.empty() || !queues.Expired.empty()) {
        for (ObjectHandle* handle : std::exchange(queues.Unreferenced, {})) {
            // Takes over the queue's count without adding one, and gives it up at the end of the
            // turn.
            RefBase queued;
            queued._handle = handle;
            // Two counts are the object's own and the queue's. A third is a reference made since,
            // which keeps the object alive.
            if (handle->Count == 2)
                DestroyImmediate(handle->Target);
        }
        for (const Object* object : std::exchange(queues.Expired, {}))
            delete object;
    }
}

void Object::TearDown()
{
    _isDying = true;
    Log::Guard([this] { OnDestroy(); });
    Expire();
}

void Object::Expire()
{
    _handle->Target = nullptr;
    GetQueues().Expired.push_back(this);
}

void Destroy(const Ref<Object>& object, float delay)
{
    // A negative delay counts as 0.
    if (object)
        GetQueues().Sentenced.push_back({object, Time::PreciseNow() + (delay > 0 ? delay : 0)});
}

void DestroyImmediate(const Ref<Object>& object)
{
    // A second call, even from within OnDestroy, does nothing.
    if (object && !object->_isDying)
        object->TearDown();
}

} // namespace Zeph::Engine
