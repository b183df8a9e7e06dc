#pragma once

#include "scripthost/adaptors/AdaptHelper.h"
#include "scripthost/adaptors/CrossBindingAdaptor.h"
#include "scripthost/adaptors/Interfaces.h"

namespace Zeph {

/// An operation that the script's class lacks does nothing, and gives false or null. So does every operation once
/// the domain is dropped, which ends the routines that were running.
class IteratorAdaptor final : public AdaptorInstance, public IEnumerator, public IDisposable {
public:
    using AdaptorInstance::AdaptorInstance;

    bool MoveNext() override;
    Any Current() override;
    void Reset() override;
    void Dispose() override;

    /// The script's own text if its class overrides `ToString`, otherwise the class's full name.
    String ToString() const;

private:
    std::optional<Any> Forward(AdaptHelper::OptionalMethod& method) const;

    AdaptHelper::OptionalMethod _current = {"get_Current", 0, "System.Collections.IEnumerator.get_Current"};
    AdaptHelper::OptionalMethod _dispose = {"Dispose", 0, "System.IDisposable.Dispose"};
    AdaptHelper::OptionalMethod _moveNext = {"MoveNext", 0, "System.Collections.IEnumerator.MoveNext"};
    AdaptHelper::OptionalMethod _reset = {"Reset", 0};
};

/// Presents script iterators as enumerators, which is how they run as the engine's routines.
class CoroutineAdapter final : public AdaptorOf<IteratorAdaptor, IEnumerator, IDisposable> {
public:
    using Adaptor = IteratorAdaptor;
};

} // namespace Zeph
