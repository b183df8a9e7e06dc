#pragma once

#include "scripthost/marshal/FrameLayout.h"

namespace Zeph::Engine {
class Temporary;
}

namespace Zeph::Interop {

class Wrappers;

/// Answers the calls of one slot in one domain: takes the arguments from the frame, runs the handler and puts the
/// result back.
class NativeCall {
public:
    /// Throws an invalid-operation error when the domain has no handler for the slot.
    NativeCall(Domain& domain, int slot);

    void Run(void* frame) const;

private:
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
