/*
 * Defines the type descriptions of String, std::string and Any, and compares the script functions
 * behind delegate targets.
 */
#include "engine/reflect/TypeOf.h"

namespace Zeph::Engine::Detail {

constinit const TypeInfo Describe<String>::Info = MakeInfo<String>(TypeKind::String);
constinit const TypeInfo Describe<std::string>::Info = MakeInfo<std::string>(TypeKind::Utf8String);
constinit const TypeInfo Describe<Any>::Info = MakeInfo<Any>(TypeKind::Any);

bool SameScriptFunction(const ScriptTarget& left, const DelegateTarget& right)
{
    // A native target fails the cast and compares unequal.
    const auto* script = dynamic_cast<const ScriptTarget*>(&right);
    return script && left.Function->Equals(*script->Function);
}

} // namespace Zeph::Engine::Detail
