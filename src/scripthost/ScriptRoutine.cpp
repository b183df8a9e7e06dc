/*
 * Drives a script iterator as an engine coroutine, keeping nested iterators on an explicit stack.
 * Each yielded value is either pushed, if it is an iterator, or turned into a Wait by WaitFor.
 */
#include "scripthost/ScriptRoutine.h"

#include "scripthost/ScriptObject.h"

namespace Zeph {
namespace {

using namespace Engine;

template <class T>
std::shared_ptr<T> Yielded(const Any& value)
{
    // Is must come before Unbox: a yielded null, number or foreign script object then gives null
    // and the caller can try the next type.
    const auto* object = dynamic_cast<const ScriptObject*>(value.Object());
    return object && object->Is(*TypeOf<std::shared_ptr<T>>) ? Unbox<std::shared_ptr<T>>(value) : nullptr;
}

Wait WaitFor(const Any& yielded)
{
    if (const auto routine = Yielded<RoutineHandle>(yielded))
        return Until([routine] { return !routine->IsRunning(); });
    const auto wait = Yielded<Wait>(yielded);
    return wait ? *wait : NextFrame();
}

} // namespace

Routine RunIterator(std::shared_ptr<IEnumerator> iterator)
{
    std::vector<std::shared_ptr<IEnumerator>> nested = {std::move(iterator)};
    while (!nested.empty()) {
        // A finished inner iterator is popped and its outer one advances at once, without an extra
        // frame between them.
        if (!nested.back()->MoveNext()) {
            nested.pop_back();
            continue;
        }
        const Any yielded = nested.back()->Current();
        if (auto inner = Yielded<IEnumerator>(yielded))
            nested.push_back(std::move(inner));
        else
            co_await WaitFor(yielded);
    }
}

} // namespace Zeph
