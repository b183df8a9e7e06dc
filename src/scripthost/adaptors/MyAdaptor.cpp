/*
 * Calls script methods by table index.
 */
#include "scripthost/adaptors/MyAdaptor.h"

#include "base/Numeric.h"

namespace Zeph {

Any MyAdaptor::Invoke(int index, std::span<const Any> p)
{
    // Filled here because a base constructor cannot call the derived class's override.
    if (_methods.empty())
        _methods = GetAdaptMethods();
    return AdaptHelper::GetMethod(ILInstance(), At(_methods, index)).Invoke(&ILInstance(), p);
}

} // namespace Zeph
