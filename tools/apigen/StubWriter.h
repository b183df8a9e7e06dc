#pragma once

#include "scripthost/interface/CallTable.h"

namespace Zeph::Interop {

/// The pieces of C# that declare a slot's function and call it.
class StubWriter {
public:
    /// With `isGeneric`, the engine objects that the function gives back are of the type argument T.
    StubWriter(const CallTable& table, int slot, bool isGeneric = false);

    std::string ResultType() const;
    /// The type of what a setter or an event accessor is given.
    std::string ValueType() const;
    /// The declarations, without parentheses.
    std::string Parameters() const;
    /// " where T : ..." or nothing.
    std::string Constraint() const;
    /// The block that makes the call.
    std::string Body() const;

    /// The members through which a delegate's slot is used in both directions.
    std::string DelegateGlue() const;

private:
    const TypeInfo* GenericElement(const TypeInfo& type) const;
    std::string DeclaredType(const TypeInfo& type) const;
    std::string FromFrame(const TypeInfo& type, const std::string& field) const;
    std::string DefaultOf(const CallTable::Parameter& parameter) const;
    std::string FrameType() const;

    const ManagedTypes& _types;
    const CallTable::Slot& _slot;
    std::string _number;
    bool _isGeneric;
};

} // namespace Zeph::Interop
