/*
 * Lets native code compare a script object through IComparable by forwarding to its `CompareTo`,
 * which is looked up at the first comparison and then kept in the adaptor object.
 */
#pragma once

#include "engine/reflect/Boxing.h"
#include "scripthost/adaptors/AdaptHelper.h"
#include "scripthost/adaptors/CrossBindingAdaptor.h"
#include "scripthost/adaptors/Interfaces.h"

namespace Zeph {

class ComparableAdaptor final : public AdaptorInstance, public IComparable {
public:
    using AdaptorInstance::AdaptorInstance;

    /// An object without a `CompareTo` equals everything.
    int CompareTo(const Any& obj) override
    {
        // A missing method gives no value, which becomes 0.
        return Engine::Unbox<int>(_compareTo.Invoke(ILInstance(), {&obj, 1}).value_or(0));
    }

private:
    // The second name is tried only if the class has no one-parameter `CompareTo`.
    AdaptHelper::OptionalMethod _compareTo = {"CompareTo", 1, "System.IComparable.CompareTo"};
};

/// Presents script objects as comparable.
class Adapt_IComparable final : public AdaptorOf<ComparableAdaptor, IComparable> {
public:
    using Adaptor = ComparableAdaptor;
};

} // namespace Zeph
