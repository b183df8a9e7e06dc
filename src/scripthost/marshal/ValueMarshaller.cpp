#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/interface/CallTable.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <cstring>

namespace Zeph::Interop {
namespace {

/// Scalars, enumerations and mirrored structs: the same bytes on both sides.
class BytesMarshaller final : public Marshaller {
public:
    BytesMarshaller(Domain& domain, const TypeInfo& type, bool isInPlace) : Marshaller(domain, type)
    {
        _isInPlace = isInPlace;
        if (static_cast<size_t>(mono_class_value_size(_class, nullptr)) != _values.Size)
            throw InvalidOperationError(FullNameOf(_class) + " has another size in C# than in C++.");
    }

    void ToNative(const void* managed, void* native) const override { std::memcpy(native, managed, _values.Size); }
    void ToManaged(const void* native, void* managed) const override { std::memcpy(managed, native, _values.Size); }
};

class StringMarshaller final : public Marshaller {
public:
    using Marshaller::Marshaller;

    void ToNative(const void* managed, void* native) const override
    {
        if (_type.Kind == TypeKind::String)
            *static_cast<String*>(native) = ViewOf(Load(managed));
        else
            *static_cast<std::string*>(native) = ToUtf8(ViewOf(Load(managed)));
    }

    void ToManaged(const void* native, void* managed) const override
    {
        if (_type.Kind == TypeKind::String)
            Store(managed, NewString(*static_cast<const String*>(native)));
        else
            Store(managed, NewString(String(*static_cast<const std::string*>(native))));
    }
};

/// A nullable struct for a value type, and the reference itself for any other.
class OptionalMarshaller final : public Marshaller {
public:
    using Marshaller::Marshaller;

    void Link() override
    {
        _value = &Part(0);
        _isNullable = mono_class_is_valuetype(_class);
        if (_isNullable) {
            _hasValueOffset = OffsetOf(_class, "hasValue");
            _valueOffset = OffsetOf(_class, "value");
        }
    }

    void ToNative(const void* managed, void* native) const override
    {
        if (_isNullable ? At<bool>(managed, _hasValueOffset) : Load(managed) != nullptr)
            _value->ToNative(&At<char>(managed, _valueOffset), Operations().Emplace(native));
    }

    void ToManaged(const void* native, void* managed) const override
    {
        const void* value = Operations().Get(native);
        if (_isNullable)
            At<bool>(managed, _hasValueOffset) = value != nullptr;
        if (value)
            _value->ToManaged(value, &At<char>(managed, _valueOffset));
        else if (!_isNullable)
            Store(managed, nullptr);
    }

    MonoObject* Box(const void* native) const override
    {
        const void* value = Operations().Get(native);
        return value ? _value->Box(value) : nullptr;
    }

    void Unbox(MonoObject* boxed, void* native) const override
    {
        if (boxed)
            _value->Unbox(boxed, Operations().Emplace(native));
    }

private:
    const Engine::OptionalOperations& Operations() const { return _type.As<Engine::OptionalOperations>(); }

    const Marshaller* _value = nullptr;
    bool _isNullable = false;
    ptrdiff_t _hasValueOffset = 0;
    ptrdiff_t _valueOffset = 0;
};

/// Records, structs and tuples, which are copied field by field.
class FieldsMarshaller final : public Marshaller {
public:
    using Marshaller::Marshaller;

    void Link() override
    {
        _isClass = !mono_class_is_valuetype(_class);
        for (size_t i = 0; i < _type.Arguments.size(); ++i)
            _fields.push_back({&Part(i), OffsetOf(_class, ("Item" + std::to_string(i + 1)).c_str()), {}});
        if (_type.Kind == TypeKind::Tuple)
            return;

        const ClassInfo& info = Engine::Registry::Global().Get(*_type.Id);
        for (const Engine::Member& member : info.Members) {
            if (!CallTable::IsCopiedField(info, member))
                continue;
            const Marshaller& values = _domain.GetMarshallers().Of(*member.First.Type->Result);
            _fields.push_back({&values, OffsetOf(_class, member.Name.c_str()), member.First});
        }
    }

    void ToNative(const void* managed, void* native) const override
    {
        const void* fields = _isClass ? Load(managed) : managed;
        for (size_t i = 0; fields && i < _fields.size(); ++i)
            _fields[i].Values->Overwrite(&At<char>(fields, _fields[i].Offset), NativeField(native, i));
    }

    void ToManaged(const void* native, void* managed) const override
    {
        if (_isClass)
            Store(managed, NewObject(_class));
        UpdateManaged(native, managed);
    }

    void UpdateManaged(const void* native, const void* managed) const override
    {
        const void* fields = _isClass ? Load(managed) : managed;
        for (size_t i = 0; fields && i < _fields.size(); ++i)
            _fields[i].Values->ToManaged(NativeField(native, i), &At<char>(fields, _fields[i].Offset));
    }

private:
    struct Field {
        const Marshaller* Values;
        ptrdiff_t Offset;
        /// Gives the native field's address. Empty in a tuple.
        Engine::Callable Address;
    };

    void* NativeField(const void* native, size_t index) const
    {
        if (_type.Kind == TypeKind::Tuple)
            return _type.As<Engine::TupleOperations>().Item(native, index);
        void* self = const_cast<void*>(native);
        void* address = nullptr;
        _fields[index].Address(&self, &address);
        return address;
    }

    bool _isClass = false;
    std::vector<Field> _fields;
};

std::unique_ptr<Marshaller> MakeNamed(Domain& domain, const TypeInfo& type)
{
    const ClassInfo& info = Engine::Registry::Global().Get(*type.Id);
    if (!info.IsValue())
        throw InvalidCastError("An instance of " + info.FullName + " cannot be copied to or from script code.");
    if (info.Kind == ClassKind::Enum || info.Kind == ClassKind::Mirror) {
        const bool isInPlace = info.Kind == ClassKind::Enum || domain.Tables().HasBinder(info);
        return std::make_unique<BytesMarshaller>(domain, type, isInPlace);
    }
    return std::make_unique<FieldsMarshaller>(domain, type);
}

} // namespace

std::unique_ptr<Marshaller> MakeValueMarshaller(Domain& domain, const TypeInfo& type)
{
    switch (type.Kind) {
    case TypeKind::String:
    case TypeKind::Utf8String:
        return std::make_unique<StringMarshaller>(domain, type);
    case TypeKind::Optional:
        return std::make_unique<OptionalMarshaller>(domain, type);
    case TypeKind::Tuple:
        return std::make_unique<FieldsMarshaller>(domain, type);
    case TypeKind::Named:
        return MakeNamed(domain, type);
    default:
        return std::make_unique<BytesMarshaller>(domain, type, true);
    }
}

} // namespace Zeph::Interop
