#include "scripthost/runtime/Exceptions.h"

#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <mono/metadata/exception.h>

namespace Zeph::Interop {
namespace {

constexpr int MaxCauses = 8;

ErrorKind KindOf(MonoClass* type)
{
    for (; type; type = mono_class_get_parent(type)) {
        if (const ErrorKind kind = Error::KindOf(FullNameOf(type)); kind != ErrorKind::General)
            return kind;
    }
    return ErrorKind::General;
}

Error Convert(Domain& domain, MonoObject* exception, int causes)
{
    MonoObject* message = nullptr;
    MonoObject* stack = nullptr;
    MonoObject* cause = nullptr;
    void* arguments[] = {exception, &message, &stack, &cause};
    // Not through Domain::Invoke: an exception whose Message throws must not bring us back here.
    MonoObject* ignored = nullptr;
    mono_runtime_invoke(
        mono_class_get_method_from_name(domain.InteropClass("Native"), "Describe", 4), nullptr, arguments, &ignored);

    MonoClass* type = mono_object_get_class(exception);
    Error::ScriptOrigin origin = {FullNameOf(type), ViewOf(stack), std::make_shared<Handle>(domain, exception)};
    if (!cause || causes == 0)
        return {KindOf(type), ViewOf(message), std::move(origin)};
    const Error inner = Convert(domain, cause, causes - 1);
    return {KindOf(type), ViewOf(message), std::move(origin), &inner};
}

MonoObject* ToException(Domain& domain, const Error& error)
{
    if (error.Script() && error.Script()->Exception) {
        if (MonoObject* original = static_cast<const Handle*>(error.Script()->Exception.get())->GetIn(domain))
            return original;
    }
    MonoObject* cause = error.Inner() ? ToException(domain, *error.Inner()) : nullptr;
    return domain.CallHelper(
        "NewException", {NewString(Error::TypeNameOf(error.Kind())), NewString(error.Message()), cause});
}

} // namespace

Error ToError(Domain& domain, MonoObject* exception)
{
    return Convert(domain, exception, MaxCauses);
}

void RaiseInScript(Domain& domain) noexcept
{
    MonoException* raised = nullptr;
    try {
        try {
            throw;
        } catch (const std::exception& exception) {
            raised = reinterpret_cast<MonoException*>(ToException(domain, Error::From(exception)));
        }
    } catch (...) {
        raised = mono_get_exception_invalid_operation("A native call failed for an unknown reason.");
    }
    mono_runtime_set_pending_exception(raised, false);
}

} // namespace Zeph::Interop
