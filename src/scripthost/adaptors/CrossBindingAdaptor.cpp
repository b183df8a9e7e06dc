/*
 * Gives adaptors access to their script object, refusing an empty wrapper before it is
 * dereferenced.
 */
#include "scripthost/adaptors/CrossBindingAdaptor.h"

#include "base/Error.h"

namespace Zeph {

const ScriptObject& AdaptorInstance::ILInstance() const
{
    if (!_instance)
        throw NullReferenceError("The adaptor wraps no script object.");
    return *_instance;
}

} // namespace Zeph
