/*
 * Finds the script methods that adaptors forward to and caches them, so that the lookup by name is
 * not repeated at each call.
 */
#include "scripthost/adaptors/AdaptHelper.h"

#include "base/Error.h"
#include "base/Format.h"
#include "scripthost/ScriptObject.h"

namespace Zeph::AdaptHelper {

// The cached method belongs to the class of the first instance, so `m` must not be shared between
// classes.
const ScriptMethod& GetMethod(const ScriptObject& instance, AdaptMethod& m)
{
    if (!m.Method)
        m.Method = instance.FindMethod(m.Name, m.ParamCount);
    if (!m.Method) {
        throw Error(Format("can't find the method: {0}.{1}:{2}, paramCount={3}", instance.TypeFullName(), m.Name,
            instance.ForeignBaseName(), m.ParamCount));
    }
    return *m.Method;
}

std::optional<Any> OptionalMethod::Invoke(const ScriptObject& instance, std::span<const Any> arguments)
{
    // The outer optional tells whether the search was made, the pointer inside whether it
    // succeeded. An engaged optional with a null pointer is a remembered miss.
    if (!_method) {
        _method = instance.FindMethod(_name, _paramCount);
        if (!*_method && _explicitName)
            _method = instance.FindMethod(_explicitName, _paramCount);
    }
    if (!*_method)
        return std::nullopt;
    return (*_method)->Invoke(&instance, arguments);
}

} // namespace Zeph::AdaptHelper
