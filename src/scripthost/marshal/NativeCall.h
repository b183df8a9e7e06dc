#pragma once

#include "scripthost/marshal/FrameLayout.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/ScriptRuntime.h"

namespace Zeph::Engine {
class Temporary;
}

namespace Zeph::Interop {

/// Answers the calls of one slot in one domain: takes the arguments from the frame, runs the handler and puts the
/// result back.
class NativeCall {
public:
    /// Throws an invalid-operation error when the domain has no handler for the slot.
    NativeCall(Domain& domain, int slot);

    /// Inline, since a further function call is a tenth of what a direct call costs.
    [[gnu::always_inline]] void Run(void* frame) const
    {
        if (!ScriptRuntime::IsMainThread() && !_slot.AnyThread)
            RequireMainThread();
        if (!_isDirect)
            return RunConverting(frame);

        void* arguments[CallTable::MaxParameters];
        void** next = arguments;
        for (const FrameLayout::Field& field : _layout.Arguments) {
            void* place = &At<char>(frame, field.Offset);
            *next++ = field.How == FrameLayout::Form::InPlace ? place : _wrappers.Resolve(Load(place), *field.Class);
        }
        _handler(arguments, &At<char>(frame, _layout.Result.Offset));
    }

private:
    void RequireMainThread() const;
    void RunConverting(void* frame) const;
    void* TakeArgument(const FrameLayout::Field& field, void* frame, Engine::Temporary& temporary) const;
    void PutResult(const void* value, void* frame) const;
    void PutBorrowedResult(void* instance, void* frame) const;

    Domain& _domain;
    Wrappers& _wrappers;
    const CallTable::Slot& _slot;
    const FrameLayout _layout;
    const Engine::Callable _handler;
    /// Whether nothing needs converting, so that the call needs no temporaries.
    bool _isDirect;
};

} // namespace Zeph::Interop
