#include "scripthost/marshal/Dispatcher.h"

#include "scripthost/marshal/NativeCall.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Exceptions.h"
#include "scripthost/runtime/StackGuard.h"

#include <mono/metadata/loader.h>

namespace Zeph::Interop {
namespace {

int IsUsable(const Cell* cell) noexcept
{
    return cell && !cell->Term.HasEnded();
}

} // namespace

Dispatcher::Dispatcher(Domain& domain) : _domain(domain), _calls(CallTable::Global().Slots().size()) {}

Dispatcher::~Dispatcher() = default;

void Dispatcher::AddInternalCalls()
{
    // A raw call leaves out the two changes of thread state that only cooperative suspension needs, which we turn off.
    mono_dangerous_add_raw_internal_call("Zeph.Interop.Native::Call", reinterpret_cast<const void*>(Call));
    mono_dangerous_add_raw_internal_call("Zeph.Interop.Native::Release", reinterpret_cast<const void*>(Release));
    mono_dangerous_add_raw_internal_call("Zeph.Interop.Native::IsUsable", reinterpret_cast<const void*>(IsUsable));
    mono_dangerous_add_raw_internal_call("Zeph.Interop.Native::Posted", reinterpret_cast<const void*>(Posted));
}

void Dispatcher::Call(Dispatcher* self, int* frame) noexcept
{
    // A recursion through native code would otherwise run out of stack in frames that the runtime cannot unwind.
    if (StackGuard::IsLow())
        return StackGuard::RaiseInScript();
    // The runtime's frames cannot be unwound by a C++ exception.
    try {
        const NativeCall* call = self->_calls[static_cast<size_t>(*frame)].load(std::memory_order_acquire);
        (call ? *call : self->Prepare(*frame)).Run(frame);
    } catch (...) {
        RaiseInScript(self->_domain);
    }
}

void Dispatcher::Release(Dispatcher* self, Cell* cell) noexcept
{
    self->_domain.GetWrappers().QueueRelease(cell);
}

void Dispatcher::Posted(Dispatcher* self) noexcept
{
    self->_domain.NotePosted();
}

const NativeCall& Dispatcher::Prepare(int slot)
{
    auto call = std::make_unique<NativeCall>(_domain, slot);
    const std::scoped_lock lock(_mutex);
    _calls[static_cast<size_t>(slot)] = call.get();
    return *_prepared.emplace_back(std::move(call));
}

} // namespace Zeph::Interop
