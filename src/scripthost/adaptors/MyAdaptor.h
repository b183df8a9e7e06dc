#pragma once

#include "scripthost/adaptors/AdaptHelper.h"
#include "scripthost/adaptors/CrossBindingAdaptor.h"

namespace Zeph {

/// The base of adaptor objects that forward through a table of script methods. One thread at a time.
class MyAdaptor : public AdaptorInstance {
public:
    using AdaptorInstance::AdaptorInstance;

    /// Calls the table's method number `index` and returns its result. Throws an index error outside the table.
    Any Invoke(int index, std::span<const Any> p = {});

protected:
    /// Asked once, at the first call.
    virtual std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const = 0;

private:
    std::vector<AdaptHelper::AdaptMethod> _methods;
};

} // namespace Zeph
