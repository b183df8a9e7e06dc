#pragma once

#include "scripthost/interface/CallTable.h"
#include "scripthost/marshal/Marshaller.h"

namespace Zeph::Interop {

/// Where a slot's result and arguments lie in its frame, and how each crosses.
struct FrameLayout {
    enum class Form {
        /// A void result.
        None,
        /// Native code uses the frame's own bytes.
        InPlace,
        /// `Values` converts it.
        Converted,
        /// A wrapper in the frame; natively a reference to an instance of `Class`.
        Reference,
        /// The same, natively a pointer that may be null.
        Pointer,
        /// A `System.Type` in the frame; natively a ClassInfo.
        Type,
    };

    struct Field {
        Form How = Form::None;
        ptrdiff_t Offset = 0;
        const Marshaller* Values = nullptr;
        const ClassInfo* Class = nullptr;
        Passing Direction = Passing::Value;
        bool IsMutable = false;
    };

    /// Needs a Scope.
    FrameLayout(Domain& domain, const CallTable::Slot& slot);

    size_t Size;
    Field Result;
    std::vector<Field> Arguments;
    /// In a delegate's frame: the native function's wrapper.
    ptrdiff_t FunctionOffset = 0;
};

} // namespace Zeph::Interop
