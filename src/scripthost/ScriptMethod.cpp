/*
 * Looks up a script method by name and invokes it with native values. Find walks the class and its
 * bases and builds a ScriptMethod, whose constructor works out once whether the fast path is
 * possible. Invoke converts the arguments, lets CanCallDirectly choose between the runtime's
 * direct call and a reflection helper, and converts the result back. The shared pointer to the
 * domain keeps its native side alive as long as the method object.
 */
#include "scripthost/ScriptMethod.h"

#include "base/Error.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/marshal/Boxes.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/ScriptRuntime.h"

#include <mono/metadata/loader.h>
#include <mono/metadata/row-indexes.h>

namespace Zeph {

using namespace Interop;

namespace {

bool Matches(MonoMethod* method, const ScriptMethod::Filter& filter)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    if (!signature)
        return false;
    const uint32_t flags = mono_method_get_flags(method, nullptr);
    const auto count = static_cast<int>(mono_signature_get_param_count(signature));
    const bool isPublic = (flags & MONO_METHOD_ATTR_ACCESS_MASK) == MONO_METHOD_ATTR_PUBLIC;
    const bool isStatic = (flags & MONO_METHOD_ATTR_STATIC) != 0;
    // An unset filter field falls back to the method's own value and so compares equal.
    return filter.ParameterCount.value_or(count) == count && filter.IsPublic.value_or(isPublic) == isPublic &&
        filter.IsStatic.value_or(isStatic) == isStatic;
}

// Reads the first byte of the method's signature in the metadata, where a flag marks generic
// methods. Tokens count rows from 1 and the table reader from 0, so row 5 is read at 4. The blob
// starts with its length, which has to be skipped before the flag byte. A method without a row, or
// in a dynamic image, is reported as generic, which merely sends it through reflection.
bool IsGeneric(MonoMethod* method)
{
    constexpr char GenericFlag = 0x10;
    MonoImage* image = mono_class_get_image(mono_method_get_class(method));
    const uint32_t row = mono_metadata_token_index(mono_method_get_token(method));
    if (row == 0 || mono_image_is_dynamic(image))
        return true;
    const char* signature = mono_metadata_blob_heap(image,
        mono_metadata_decode_row_col(
            mono_image_get_table_info(image, MONO_TABLE_METHOD), static_cast<int>(row - 1), MONO_METHOD_SIGNATURE));
    mono_metadata_decode_blob_size(signature, &signature);
    return (*signature & GenericFlag) != 0;
}

} // namespace

// The direct call is kept for classes, not value types, and for non-generic methods whose
// parameters are all references passed by value. One int or by-ref parameter leaves `_directClass`
// null, and each call then goes through reflection.
ScriptMethod::ScriptMethod(Domain& domain, MonoClass* type, MonoMethod* method)
    : _domain(domain.shared_from_this()), _method(method), _name(mono_method_get_name(method))
{
    bool isPlain = !mono_class_is_valuetype(type) && !IsGeneric(method);
    void* position = nullptr;
    while (MonoType* parameter = mono_signature_get_params(mono_method_signature(method), &position)) {
        _parameters.push_back(mono_class_from_mono_type(parameter));
        isPlain = isPlain && !mono_type_is_byref(parameter) && mono_type_is_reference(parameter);
    }
    _directClass = isPlain ? type : nullptr;
}

std::shared_ptr<ScriptMethod> ScriptMethod::Find(Domain& domain, MonoClass* type, StringArg name, const Filter& filter)
{
    const std::string wanted = ToUtf8(name);
    for (MonoClass* owner = type; owner; owner = mono_class_get_parent(owner)) {
        void* position = nullptr;
        while (MonoMethod* method = mono_class_get_methods(owner, &position)) {
            // Passes `type` and not `owner`: for a method inherited from a base, the direct call
            // is then open to instances of the class that was asked about. Among overloads that
            // fit the filter, the first one listed wins.
            if (wanted == mono_method_get_name(method) && Matches(method, filter))
                return std::make_shared<ScriptMethod>(domain, type, method);
        }
    }
    return nullptr;
}

Any ScriptMethod::Invoke(const ScriptObject* instance, std::span<const Any> arguments) const
{
    const Scope scope(*_domain);
    if (ScriptRuntime::IsMainThread())
        _domain->GetWrappers().ReleaseCollected();

    MonoObject* target = instance ? instance->GetHandle().GetIn(*_domain) : nullptr;
    // One managed array serves both paths: reflection takes it whole, while the direct call takes
    // its items as the argument pointers. That works because the direct path admits reference
    // parameters only.
    MonoObject* array = arguments.empty() ? nullptr : NewArray(mono_get_object_class(), arguments.size());
    auto** items = array ? reinterpret_cast<MonoObject**>(ItemsOf(array)) : nullptr;
    for (size_t i = 0; i < arguments.size(); ++i)
        Store(items + i, FromAny(*_domain, arguments[i]));

    // The runtime's direct call trusts its caller; reflection checks and converts everything.
    MonoObject* result = CanCallDirectly(target, items, arguments.size())
        ? _domain->Invoke(_method, target, reinterpret_cast<void**>(items))
        : _domain->CallHelper("Invoke", {mono_method_get_object(mono_domain_get(), _method, nullptr), target, array});
    // A void method and one that returns null both give an empty Any.
    return result ? ToAny(*_domain, result) : Any();
}

bool ScriptMethod::IsOfRootClass() const
{
    const Scope scope(*_domain);
    // Compares the declaring class, so ToString counts when the class found has no override of its
    // own.
    return mono_method_get_class(_method) == mono_get_object_class();
}

bool ScriptMethod::CanCallDirectly(MonoObject* target, MonoObject* const* arguments, size_t count) const
{
    // The class must match exactly. An instance of a derived class may override the method, and a
    // static call has no target, so both go through reflection.
    if (!target || mono_object_get_class(target) != _directClass || count != _parameters.size())
        return false;
    for (size_t i = 0; i < count; ++i) {
        // Null fits any reference parameter; other arguments must be instances of the parameter's
        // class.
        if (arguments[i] && !mono_object_isinst(arguments[i], _parameters[i]))
            return false;
    }
    return true;
}

} // namespace Zeph
