/*
 * Creates managed row objects, writes native values into their fields and adds them to the
 * script's collection. ScriptRows learns the row class from the collection, prepares construction
 * with the first row and reuses that for later ones. Store writes straight into memory when the
 * types match exactly and calls a managed helper otherwise. Object pointers are kept as plain
 * members, which relies on Mono's collector scanning the stack. RunQuery and StepRow drive the
 * statement whose current row the column readers see.
 */
#include "scripthost/tables/ScriptRows.h"

#include "base/Parse.h"
#include "core/sqlite/SQLiteConnection.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/marshal/Boxes.h"
#include "scripthost/runtime/Mono.h"

#include <mono/metadata/loader.h>

namespace Zeph {

using namespace Interop;

namespace {

// Writes only if both the field and the value are of type T; otherwise it changes nothing and
// returns false, so the caller can try the next type.
template <class T>
bool StoreIfExactly(int typeCode, const ManagedField& field, MonoObject* row, const Any& value)
{
    const T* held = field.TypeCode == typeCode ? value.TryGet<T>() : nullptr;
    if (held)
        *static_cast<T*>(field.In(row)) = *held;
    return held != nullptr;
}

MonoMethod* PublicConstructorOf(MonoClass* type)
{
    MonoMethod* constructor = mono_class_get_method_from_name(type, ".ctor", 0);
    // Checked before any allocation, so an abstract class or a private constructor leaves no row
    // behind.
    if (!constructor || (mono_class_get_flags(type) & MONO_TYPE_ATTR_ABSTRACT) != 0 ||
        (mono_method_get_flags(constructor, nullptr) & MONO_METHOD_ATTR_ACCESS_MASK) != MONO_METHOD_ATTR_PUBLIC)
        throw InvalidOperationError(FullNameOf(type) + " has no public constructor without parameters.");
    return constructor;
}

/// Whether the constructor only calls that of `object`, as the compiler's own does in a class without initialisers.
bool DoesNothing(MonoMethod* constructor)
{
    constexpr uint32_t SizeOfBaseCall = 7; // ldarg.0, call with its token, ret
    // A base other than `object` could do work in its own constructor, and the size alone would
    // not show that: the call takes as many bytes.
    if (mono_class_get_parent(mono_method_get_class(constructor)) != mono_get_object_class())
        return false;
    const std::unique_ptr<MonoMethodHeader, decltype(&mono_metadata_free_mh)> body(
        mono_method_get_header(constructor), mono_metadata_free_mh);
    uint32_t size = 0;
    // The sum is 1 + 5 + 1 bytes. A constructor whose code cannot be read counts as doing
    // something, so it is still run.
    return body && mono_method_header_get_code(body.get(), &size, nullptr) && size == SizeOfBaseCall;
}

} // namespace

// The members are initialised in the order of their declaration: the thread enters the domain
// before the raw object pointer is taken.
ScriptRows::ScriptRows(const Any& collection, bool runsConstructor)
    : _domain(ScriptObject::From(collection).GetHandle().GetDomain()), _scope(_domain),
      _collection(ScriptObject::From(collection).GetHandle().Get()), _runsConstructor(runsConstructor)
{
    MonoClass* type = mono_object_get_class(_collection);
    if (Extends(type, "System.Collections.Generic", "List`1")) {
        _list = ManagedList(type);
        _rowClass = _list.ElementClass();
        return;
    }
    // Anything but a List is taken for a dictionary, and the helper returns its key type and then
    // its row type. `_list` stays unset, so AppendRow is for lists only.
    auto** types = reinterpret_cast<MonoObject**>(ItemsOf(_domain.CallHelper("EntryTypes", {TypeObjectOf(type)})));
    _keyClass = ClassOfTypeObject(types[0]);
    _rowClass = ClassOfTypeObject(types[1]);
}

bool ScriptRows::AreScriptObjects() const
{
    return !mono_class_is_valuetype(_rowClass) && IsPlainData(_rowClass) &&
        mono_class_get_image(_rowClass) != _domain.ApiImage();
}

std::optional<ManagedField> ScriptRows::FindField(StringArg name) const
{
    return ManagedField::Find(_rowClass, name);
}

MonoObject* ScriptRows::NewRow()
{
    // The vtable doubles as the mark that the first row has been made; later rows skip the checks
    // and the class lookup.
    if (!_rowTable)
        return NewFirstRow();
    MonoObject* row = NewObject(_rowTable);
    if (_constructor)
        _domain.Invoke(_constructor, row, nullptr);
    return row;
}

MonoObject* ScriptRows::NewFirstRow()
{
    const bool constructs = _runsConstructor && !mono_class_is_valuetype(_rowClass);
    MonoMethod* constructor = constructs ? PublicConstructorOf(_rowClass) : nullptr;
    // PublicConstructorOf has tested this only when constructors run, so the other case is caught
    // here.
    if ((mono_class_get_flags(_rowClass) & MONO_TYPE_ATTR_ABSTRACT) != 0)
        throw InvalidOperationError(FullNameOf(_rowClass) + " is abstract.");
    MonoObject* row = NewObject(_rowClass);
    // Even an empty one runs once, since that runs the class's static constructor.
    if (constructor)
        _domain.Invoke(constructor, row, nullptr);
    // An empty constructor is dropped, so later rows are merely allocated. The vtable is set last:
    // if the constructor throws, the next call goes through the first-row path again.
    _constructor = constructor && !DoesNothing(constructor) ? constructor : nullptr;
    _rowTable = mono_object_get_vtable(row);
    return row;
}

void ScriptRows::AppendRow(const std::vector<ColumnReader>& columns)
{
    // Appended last, since the list takes a copy of a struct.
    MonoObject* row = NewRow();
    // NewRow stands outside the try, so a row that could not be made is not appended. If a reader
    // throws, the fields before it are filled and the others stay as NewRow left them.
    try {
        for (const ColumnReader& read : columns)
            read(row);
    } catch (...) {
        Append(row);
        throw;
    }
    Append(row);
}

void ScriptRows::Append(MonoObject* row) const
{
    void* item = _list.Append(_collection);
    // A struct's contents are copied out of its box into the list's slot; for a class the slot
    // takes the reference.
    if (mono_class_is_valuetype(_rowClass))
        mono_value_copy(item, mono_object_unbox(row), _rowClass);
    else
        Interop::Store(item, row);
}

void ScriptRows::AddEntry(MonoObject* key, MonoObject* row) const
{
    _domain.CallHelper("AddEntry", {_collection, key, row});
}

void ScriptRows::Store(const ManagedField& field, MonoObject* row, const Any& value, bool converts) const
{
    // A null text clears the field, even if the constructor had set it.
    if (field.TypeCode == MONO_TYPE_STRING && (value.IsNull() || value.TryGet<String>()))
        return Interop::Store(field.In(row), value.IsNull() ? nullptr : NewString(*value.TryGet<String>()));
    // An int value for a long field matches none of these, since the field is I8 and the value is
    // no int64_t; the helper below widens it.
    if (StoreIfExactly<int32_t>(MONO_TYPE_I4, field, row, value) ||
        StoreIfExactly<int64_t>(MONO_TYPE_I8, field, row, value) ||
        StoreIfExactly<float>(MONO_TYPE_R4, field, row, value) ||
        StoreIfExactly<double>(MONO_TYPE_R8, field, row, value) ||
        StoreIfExactly<bool>(MONO_TYPE_BOOLEAN, field, row, value))
        return;
    MonoReflectionField* info =
        mono_field_get_object(mono_domain_get(), mono_field_get_parent(field.Field), field.Field);
    // Mono's invoke convention takes objects as they are but a value type by address, hence
    // `&converts`.
    _domain.CallHelper("SetField", {info, row, FromAny(_domain, value), &converts});
}

ColumnReader ScriptRows::DecimalReader(
    const ManagedField& field, Sqlite::SQLiteConnection& connection, int column) const
{
    // The reader keeps `this`, so it must not outlive the ScriptRows. NULL is parsed as an empty
    // text.
    return [this, field, &connection, column](
               MonoObject* row) { Store(field, row, ParseInt(connection.ReadString(column).value_or(String()))); };
}

bool ScriptRows::IsByteArray(const ManagedField& field)
{
    return field.TypeCode == MONO_TYPE_SZARRAY && mono_class_get_element_class(field.Type) == mono_get_byte_class();
}

ColumnReader ScriptRows::BlobReader(const ManagedField& field, Sqlite::SQLiteConnection& connection, int column)
{
    return [field, &connection, column](MonoObject* row) {
        MonoObject* array = nullptr;
        // An empty blob gives an array of length zero, while NULL stores null and so replaces an
        // array that the constructor made.
        if (connection.ColumnType(column) != Sqlite::SQLite3::ColType::Null) {
            const Bytes blob = connection.ReadBlob(column);
            array = Interop::NewArray(mono_get_byte_class(), blob.size());
            std::copy(blob.begin(), blob.end(), Interop::ItemsOf(array));
        }
        Interop::Store(field.In(row), array);
    };
}

void RunQuery(Sqlite::SQLiteConnection& connection, const String& query, const std::function<void()>& read)
{
    connection.SetCommandText(query);
    connection.Prepare();
    // Preparing comes before the try, so its failure reaches the caller, while an Error from
    // `read` stops here and the statement is still finalised.
    try {
        read();
    } catch (const Error&) { // Games rely on getting the rows before a faulty one.
    }
    connection.FinalizeStmt();
}

bool StepRow(Sqlite::SQLiteConnection& connection)
{
    return connection.Step() == Sqlite::SQLite3::Result::Row;
}

} // namespace Zeph
