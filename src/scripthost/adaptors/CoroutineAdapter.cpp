/*
 * Runs a script iterator behind the native interfaces by passing each operation through Forward,
 * whose empty result becomes false or null.
 */
#include "scripthost/adaptors/CoroutineAdapter.h"

#include "scripthost/ScriptObject.h"

namespace Zeph {

bool IteratorAdaptor::MoveNext()
{
    return Engine::Unbox<bool>(Forward(_moveNext).value_or(false));
}

Any IteratorAdaptor::Current()
{
    return Forward(_current).value_or(nullptr);
}

void IteratorAdaptor::Reset()
{
    Forward(_reset);
}

void IteratorAdaptor::Dispose()
{
    Forward(_dispose);
}

String IteratorAdaptor::ToString() const
{
    // FindMethod also sees inherited methods, so a class without an override yields the root
    // class's `ToString`.
    const ScriptObject& instance = ILInstance();
    return instance.FindMethod("ToString", 0)->IsOfRootClass() ? instance.TypeFullName() : instance.ToString();
}

std::optional<Any> IteratorAdaptor::Forward(AdaptHelper::OptionalMethod& method) const
{
    // Must come first, since looking up a method in a dropped domain throws.
    if (ILInstance().IsDropped())
        return std::nullopt;
    return method.Invoke(ILInstance());
}

} // namespace Zeph
