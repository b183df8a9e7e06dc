/*
 * Builds, as strings, the C# fragments that declare and call one slot of the call table. A
 * generated call travels through a frame struct: Body stores the arguments in numbered fields,
 * passes the frame's Slot by reference to Native.Call, and then reads outputs and result back.
 * GenericElement decides which types turn into T, and both DeclaredType and FromFrame ask it, so
 * declarations and casts agree. The writer keeps references into the table, which must outlive it.
 */
#include "StubWriter.h"

namespace Zeph::Interop {
namespace {

/// The prefix lets a parameter have the name of a keyword.
std::string NameOf(const CallTable::Parameter& parameter)
{
    // Implicit parameters are left out of the declared list, so their name is an expression
    // already in scope and is written bare.
    return (parameter.IsImplicit ? "" : "@") + parameter.Text.Name;
}

std::string PassingOf(const CallTable::Parameter& parameter)
{
    return parameter.How == Passing::Out ? "out " : parameter.How == Passing::Ref ? "ref " : "";
}

std::string ArgumentField(size_t index)
{
    return "frame_.A" + std::to_string(index);
}

} // namespace

// A slot outside the table throws from at(); the cast turns a negative one into a huge index.
StubWriter::StubWriter(const CallTable& table, int slot, bool isGeneric)
    : _types(table.Types()), _slot(table.Slots().at(static_cast<size_t>(slot))), _number(std::to_string(slot)),
      _isGeneric(isGeneric)
{
}

std::string StubWriter::ResultType() const
{
    return DeclaredType(*_slot.Type->Result);
}

// Takes the last parameter, after any receiver or index, so the slot must have at least one.
std::string StubWriter::ValueType() const
{
    return _types.NameOf(*_slot.Parameters.back().Type.Type);
}

std::string StubWriter::Parameters() const
{
    std::string list;
    for (const CallTable::Parameter& parameter : _slot.Parameters) {
        if (parameter.IsImplicit)
            continue;
        const TypeInfo& type = *parameter.Type.Type;
        const std::string& modifier = parameter.Text.Modifier;
        list += list.empty() ? "" : ", ";
        // The modifiers this and params take the place of out or ref and are not combined with
        // them.
        list += modifier == "this" || modifier == "params" ? modifier + " " : PassingOf(parameter);
        // Only what comes back can be of type T; parameters that the script passes in keep their
        // engine type.
        list += parameter.How == Passing::Out ? DeclaredType(type) : _types.NameOf(type);
        list += " " + NameOf(parameter) + DefaultOf(parameter);
    }
    return list;
}

std::string StubWriter::Constraint() const
{
    if (!_isGeneric)
        return "";
    // The result decides the bound; without a generic result, the first out parameter with one
    // does, and failing both, T is bounded by the engine's base object.
    const TypeInfo* element = GenericElement(*_slot.Type->Result);
    for (const CallTable::Parameter& parameter : _slot.Parameters) {
        if (!element && parameter.How == Passing::Out)
            element = GenericElement(*parameter.Type.Type);
    }
    return " where T : " + (element ? _types.NameOf(*element) : "global::Zeph.Engine.Object");
}

// For slot 7 with an implicit receiver and one int, this gives: make the frame, Slot = 7, A0 = the
// receiver, A1 = @x, call, return frame_.Result. The field index counts implicit parameters too.
std::string StubWriter::Body() const
{
    std::string before = "var frame_ = new " + FrameType() + "(); frame_.Slot = " + _number + "; ";
    std::string after;
    for (size_t i = 0; i < _slot.Parameters.size(); ++i) {
        const CallTable::Parameter& parameter = _slot.Parameters[i];
        // C# forbids reading an out parameter before it is assigned, so it is only copied back; a
        // ref one is copied both ways.
        if (parameter.How != Passing::Out)
            before += ArgumentField(i) + " = " + NameOf(parameter) + "; ";
        if (parameter.How == Passing::Out)
            after += NameOf(parameter) + " = " + FromFrame(*parameter.Type.Type, ArgumentField(i)) + "; ";
        else if (parameter.How == Passing::Ref)
            after += NameOf(parameter) + " = " + ArgumentField(i) + "; ";
    }
    // The delegate itself travels in the field after the last parameter.
    if (_slot.Delegate)
        before += ArgumentField(_slot.Parameters.size()) + " = this; ";

    const TypeInfo& result = *_slot.Type->Result;
    // A struct can assign itself from the result after the call. A class instance already exists,
    // so it goes into the frame beforehand for the engine to attach to.
    if (_slot.IsConstructor && _types.IsValueType(result))
        after += "this = frame_.Result; ";
    else if (_slot.IsConstructor)
        before += "frame_.Result = this; ";
    else if (result.Kind != TypeKind::Void)
        after += "return " + FromFrame(result, "frame_.Result") + "; ";
    return "{ " + before + "global::Zeph.Interop.Native.Call(global::Zeph.Interop.Native.Domain, ref frame_.Slot); " +
        after + "}";
}

// Invoke carries a call from C# into the engine, and Wrap hands it out as a delegate. Call goes
// the other way: it runs the script's delegate on the frame's fields, passing out and ref fields
// directly, so nothing needs copying back.
std::string StubWriter::DelegateGlue() const
{
    std::string arguments;
    for (size_t i = 0; i < _slot.Parameters.size(); ++i)
        arguments += (i == 0 ? "" : ", ") + PassingOf(_slot.Parameters[i]) + ArgumentField(i);
    const std::string store = _slot.Type->Result->Kind == TypeKind::Void ? "" : "frame_.Result = ";

    return "    " + ResultType() + " Invoke" + _number + "(" + Parameters() + ") " + Body() + "\n" + //
        "    " + _slot.Name + " Wrap" + _number + "() { return Invoke" + _number + "; }\n" + "    static void Call" +
        _number + "(" + _slot.Name + " script, ref " + FrameType() + " frame_) { " + store + "script(" + arguments +
        "); }\n";
}

// Null means that the type is declared as it stands. It looks one level deep: a list of object
// references qualifies, a list of lists does not.
const TypeInfo* StubWriter::GenericElement(const TypeInfo& type) const
{
    const bool isCollection = type.Kind == TypeKind::Vector || type.Kind == TypeKind::List;
    const TypeInfo& element = isCollection ? *type.Arguments.front() : type;
    return _isGeneric && element.Kind == TypeKind::Ref ? &element : nullptr;
}

std::string StubWriter::DeclaredType(const TypeInfo& type) const
{
    if (!GenericElement(type))
        return _types.NameOf(type);
    if (type.Kind == TypeKind::Ref)
        return "T";
    return type.Kind == TypeKind::Vector ? "T[]" : "global::System.Collections.Generic.List<T>";
}

std::string StubWriter::FromFrame(const TypeInfo& type, const std::string& field) const
{
    const TypeInfo* element = GenericElement(type);
    if (!element)
        return field;
    if (type.Kind == TypeKind::Ref)
        return "(T)" + field;
    // C# cannot cast an array's or list's elements in one go to a derived T and keep the
    // collection type valid, so a helper converts them.
    return "global::Zeph.Interop.Native.CastAll<" + _types.NameOf(*element) + ", T>(" + field + ")";
}

// The text "default" gets its type spelled out, a known enumerator is qualified with its enum's
// name, and other text, such as 5, is written as it is.
std::string StubWriter::DefaultOf(const CallTable::Parameter& parameter) const
{
    const std::string& text = parameter.Text.Default;
    if (text.empty())
        return "";
    const TypeInfo& type = *parameter.Type.Type;
    if (text == "default")
        return " = default(" + _types.NameOf(type) + ")";
    const bool isEnumerator = type.Kind == TypeKind::Named && _types.ClassOf(type).EnumeratorValue(String(text));
    return " = " + (isEnumerator ? _types.NameOf(type) + "." : "") + text;
}

std::string StubWriter::FrameType() const
{
    // This is the number of the frame layout, not of the slot.
    return "global::Zeph.Interop.Frame" + std::to_string(_slot.Frame);
}

} // namespace Zeph::Interop
