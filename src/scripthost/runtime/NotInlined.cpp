#include "scripthost/runtime/NotInlined.h"

#include "scripthost/runtime/MetadataTable.h"
#include "scripthost/runtime/StackChecks.h"

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/opcodes.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

namespace Zeph::Interop {
namespace {

constexpr uint8_t ElementGenericInstance = 0x15;
constexpr uint8_t CallingConventionGeneric = 0x10;

/// The calls of one assembly's methods among themselves, by the rows of the method table, and which methods throw. A
/// call whose target is known only by name, such as one on a generic type, counts as a call of every method of that
/// name in the type. Calls that pick their target as they run count as calls of every target they could pick: a
/// virtual call, of every virtual method of the same name and parameter count; a delegate's call, of every method whose
/// address the assembly takes. Those go through nodes of their own after the methods' rows, so that a thousand calls of
/// a thousand targets cost two thousand edges, not a million.
class CallGraph {
public:
    CallGraph(MonoImage* image, ByteSpan bytes)
        : _image(image), _bytes(bytes), _types(image, MONO_TABLE_TYPEDEF), _typeRefs(image, MONO_TABLE_TYPEREF),
          _methods(image, MONO_TABLE_METHOD), _members(image, MONO_TABLE_MEMBERREF),
          _specs(image, MONO_TABLE_METHODSPEC), _typeSpecs(image, MONO_TABLE_TYPESPEC), _calls(_methods.Count() + 2),
          _throws(_methods.Count() + 1), _owners(_methods.Count() + 1, 0), _delegateTargets(_methods.Count() + 1)
    {
        for (uint32_t type = 1; type <= _types.Count(); ++type) {
            const uint32_t end =
                type < _types.Count() ? _types.Cell(type + 1, MONO_TYPEDEF_METHOD_LIST) : _owners.size();
            for (uint32_t method = _types.Cell(type, MONO_TYPEDEF_METHOD_LIST);
                 method < std::min<size_t>(end, _owners.size()); ++method)
                _owners[method] = type;
        }
        // Every virtual method, under its name without the interface that an explicit implementation puts before it.
        for (uint32_t method = 1; method <= _methods.Count(); ++method) {
            if ((_methods.Cell(method, MONO_METHOD_FLAGS) & MONO_METHOD_ATTR_VIRTUAL) == 0)
                continue;
            const auto [group, added] =
                _overrides.try_emplace(Slot(mono_metadata_string_heap(_image, _methods.Cell(method, MONO_METHOD_NAME)),
                                           _methods.Cell(method, MONO_METHOD_SIGNATURE)),
                    static_cast<uint32_t>(_calls.size()));
            if (added)
                _calls.emplace_back();
            _calls[group->second].push_back(method);
        }
        for (uint32_t method = 1; method <= _methods.Count(); ++method)
            ReadCalls(method);
    }

    /// The methods that can reach themselves, in the order of their rows.
    std::vector<uint32_t> Recursive() const;
    /// The methods with a throw of their own, in the order of their rows.
    std::vector<uint32_t> Throwing() const;
    /// The method's code, or nothing when it has none here.
    std::span<const uint8_t> Code(uint32_t method) const;

private:
    void ReadCalls(uint32_t method);
    void AddTargets(std::vector<uint32_t>& targets, uint32_t token) const;
    void AddByName(std::vector<uint32_t>& targets, uint32_t type, const char* name) const;
    void AddOverrides(std::vector<uint32_t>& targets, uint32_t token) const;
    bool InvokesADelegate(uint32_t token) const;
    bool IsDelegate(uint32_t type) const;
    uint32_t TypeOfSpec(uint32_t row) const;
    uint32_t MethodOfSpec(uint32_t row) const;
    std::pair<std::string, uint32_t> Slot(const char* name, uint32_t signature) const;

    MonoImage* _image;
    ByteSpan _bytes;
    MetadataTable _types;
    MetadataTable _typeRefs;
    MetadataTable _methods;
    MetadataTable _members;
    MetadataTable _specs;
    MetadataTable _typeSpecs;
    std::vector<std::vector<uint32_t>> _calls;
    std::vector<bool> _throws;
    /// The type of each method.
    std::vector<uint32_t> _owners;
    /// The node that a delegate's call calls: it calls every method whose address is taken.
    uint32_t _delegateTargets;
    /// The node that a virtual call of a name and parameter count calls: it calls every method that may answer it.
    std::map<std::pair<std::string, uint32_t>, uint32_t> _overrides;
};

std::span<const uint8_t> CallGraph::Code(uint32_t method) const
{
    const uint32_t rva = _methods.Cell(method, MONO_METHOD_RVA);
    const uint32_t implementation = _methods.Cell(method, MONO_METHOD_IMPLFLAGS);
    if (rva == 0 || (implementation & MONO_METHOD_IMPL_ATTR_CODE_TYPE_MASK) != MONO_METHOD_IMPL_ATTR_IL)
        return {};
    const auto* header = reinterpret_cast<const uint8_t*>(mono_image_rva_map(_image, rva));
    const uint8_t* end = _bytes.data() + _bytes.size();
    if (!header || header < _bytes.data() || end - header < 12)
        return {};
    // A tiny header is one byte; a fat one gives its own length in words and the code's in bytes.
    const uint8_t* code = header + 1;
    uint32_t size = header[0] >> 2;
    if ((header[0] & 3) == 3) {
        code = header + (header[1] >> 4) * 4;
        std::memcpy(&size, header + 4, sizeof size);
    } else if ((header[0] & 3) != 2) {
        return {};
    }
    return size <= static_cast<size_t>(end - code) ? std::span(code, size) : std::span<const uint8_t>();
}

void CallGraph::ReadCalls(uint32_t method)
{
    const std::span<const uint8_t> code = Code(method);
    const mono_byte* end = code.data() + code.size();
    std::vector<uint32_t>& targets = _calls[method];
    for (const mono_byte* ip = code.data(); ip < end;) {
        const MonoOpcodeEnum opcode = mono_opcode_value(&ip, end);
        if (opcode < 0 || opcode >= MONO_CEE_LAST)
            return;
        ++ip;
        size_t operand = 0;
        switch (mono_opcodes[opcode].argument) {
        case MonoInlineNone:
            break;
        case MonoShortInlineVar:
        case MonoShortInlineBrTarget:
        case MonoShortInlineI:
            operand = 1;
            break;
        case MonoInlineVar:
            operand = 2;
            break;
        case MonoInlineI8:
        case MonoInlineR:
            operand = 8;
            break;
        case MonoInlineSwitch: {
            if (end - ip < 4)
                return;
            uint32_t count = 0;
            std::memcpy(&count, ip, sizeof count);
            operand = 4 + size_t{4} * count;
            break;
        }
        default:
            operand = 4;
            break;
        }
        if (static_cast<size_t>(end - ip) < operand)
            return;
        _throws[method] = _throws[method] || opcode == MONO_CEE_THROW;
        // A method that makes a delegate counts as calling its target, which a lambda that calls its maker needs.
        if (opcode == MONO_CEE_CALL || opcode == MONO_CEE_CALLVIRT || opcode == MONO_CEE_NEWOBJ ||
            opcode == MONO_CEE_JMP || opcode == MONO_CEE_LDFTN || opcode == MONO_CEE_LDVIRTFTN) {
            uint32_t token = 0;
            std::memcpy(&token, ip, sizeof token);
            AddTargets(targets, token);
            const bool isVirtual = opcode == MONO_CEE_CALLVIRT || opcode == MONO_CEE_LDVIRTFTN;
            if (isVirtual)
                AddOverrides(targets, token);
            if (opcode == MONO_CEE_LDFTN || opcode == MONO_CEE_LDVIRTFTN) {
                AddTargets(_calls[_delegateTargets], token);
                if (isVirtual)
                    AddOverrides(_calls[_delegateTargets], token);
            }
            if ((opcode == MONO_CEE_CALL || opcode == MONO_CEE_CALLVIRT) && InvokesADelegate(token))
                targets.push_back(_delegateTargets);
        }
        ip += operand;
    }
}

void CallGraph::AddTargets(std::vector<uint32_t>& targets, uint32_t token) const
{
    const uint32_t row = mono_metadata_token_index(token);
    switch (mono_metadata_token_table(token)) {
    case MONO_TABLE_METHOD:
        if (row >= 1 && row <= _methods.Count())
            targets.push_back(row);
        return;
    case MONO_TABLE_METHODSPEC:
        if (row >= 1 && row <= _specs.Count())
            AddTargets(targets, MethodOfSpec(row));
        return;
    case MONO_TABLE_MEMBERREF: {
        if (row < 1 || row > _members.Count())
            return;
        const uint32_t parent = _members.Cell(row, MONO_MEMBERREF_CLASS);
        const uint32_t index = parent >> MONO_MEMBERREF_PARENT_BITS;
        const char* name = mono_metadata_string_heap(_image, _members.Cell(row, MONO_MEMBERREF_NAME));
        switch (parent & MONO_MEMBERREF_PARENT_MASK) {
        case MONO_MEMBERREF_PARENT_METHODDEF:
            return AddTargets(targets, MONO_TOKEN_METHOD_DEF | index);
        case MONO_MEMBERREF_PARENT_TYPEDEF:
            return AddByName(targets, index, name);
        case MONO_MEMBERREF_PARENT_TYPESPEC:
            return AddByName(targets, TypeOfSpec(index), name);
        default:
            return;
        }
    }
    default:
        return;
    }
}

void CallGraph::AddByName(std::vector<uint32_t>& targets, uint32_t type, const char* name) const
{
    if (type < 1 || type > _types.Count())
        return;
    const uint32_t first = _types.Cell(type, MONO_TYPEDEF_METHOD_LIST);
    const uint32_t end = type < _types.Count() ? _types.Cell(type + 1, MONO_TYPEDEF_METHOD_LIST) : _methods.Count() + 1;
    for (uint32_t method = first; method < std::min(end, _methods.Count() + 1); ++method) {
        if (std::strcmp(mono_metadata_string_heap(_image, _methods.Cell(method, MONO_METHOD_NAME)), name) == 0)
            targets.push_back(method);
    }
}

/// The name and parameter count that a virtual call or an override of `name` with this signature answers to.
std::pair<std::string, uint32_t> CallGraph::Slot(const char* name, uint32_t signature) const
{
    const char* cursor = mono_metadata_blob_heap(_image, signature);
    if (mono_metadata_decode_blob_size(cursor, &cursor) < 2)
        return {};
    const uint8_t convention = static_cast<uint8_t>(*cursor++);
    if (convention & CallingConventionGeneric)
        mono_metadata_decode_value(cursor, &cursor);
    const char* dot = std::strrchr(name, '.');
    return {dot && dot != name ? dot + 1 : name, mono_metadata_decode_value(cursor, &cursor)};
}

/// Counts a virtual call of the method of `token` as a call of every virtual method that may answer it. A method of
/// another assembly may be one that a method of this one overrides or implements.
void CallGraph::AddOverrides(std::vector<uint32_t>& targets, uint32_t token) const
{
    const uint32_t row = mono_metadata_token_index(token);
    std::pair<std::string, uint32_t> slot;
    switch (mono_metadata_token_table(token)) {
    case MONO_TABLE_METHOD:
        // A virtual call of a method that is not virtual calls that one method.
        if (row < 1 || row > _methods.Count() ||
            (_methods.Cell(row, MONO_METHOD_FLAGS) & MONO_METHOD_ATTR_VIRTUAL) == 0)
            return;
        slot = Slot(mono_metadata_string_heap(_image, _methods.Cell(row, MONO_METHOD_NAME)),
            _methods.Cell(row, MONO_METHOD_SIGNATURE));
        break;
    case MONO_TABLE_METHODSPEC:
        if (row >= 1 && row <= _specs.Count())
            AddOverrides(targets, MethodOfSpec(row));
        return;
    case MONO_TABLE_MEMBERREF:
        if (row < 1 || row > _members.Count())
            return;
        slot = Slot(mono_metadata_string_heap(_image, _members.Cell(row, MONO_MEMBERREF_NAME)),
            _members.Cell(row, MONO_MEMBERREF_SIGNATURE));
        break;
    default:
        return;
    }
    if (const auto group = _overrides.find(slot); group != _overrides.end())
        targets.push_back(group->second);
}

/// Whether the method of `token` is the `Invoke` of a delegate type. Of another assembly's types, any `Invoke` counts:
/// which of them are delegates is not known here, and one that is not only costs a check too many.
bool CallGraph::InvokesADelegate(uint32_t token) const
{
    const uint32_t row = mono_metadata_token_index(token);
    switch (mono_metadata_token_table(token)) {
    case MONO_TABLE_METHOD:
        return row >= 1 && row <= _methods.Count() &&
            std::strcmp(mono_metadata_string_heap(_image, _methods.Cell(row, MONO_METHOD_NAME)), "Invoke") == 0 &&
            IsDelegate(_owners[row]);
    case MONO_TABLE_MEMBERREF: {
        if (row < 1 || row > _members.Count() ||
            std::strcmp(mono_metadata_string_heap(_image, _members.Cell(row, MONO_MEMBERREF_NAME)), "Invoke") != 0)
            return false;
        const uint32_t parent = _members.Cell(row, MONO_MEMBERREF_CLASS);
        const uint32_t index = parent >> MONO_MEMBERREF_PARENT_BITS;
        switch (parent & MONO_MEMBERREF_PARENT_MASK) {
        case MONO_MEMBERREF_PARENT_TYPEDEF:
            return IsDelegate(index);
        case MONO_MEMBERREF_PARENT_TYPESPEC: {
            const uint32_t type = TypeOfSpec(index);
            return type == 0 || IsDelegate(type);
        }
        case MONO_MEMBERREF_PARENT_TYPEREF:
            return true;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

/// Whether a type of this assembly is a delegate type, which derives from System.MulticastDelegate or System.Delegate.
bool CallGraph::IsDelegate(uint32_t type) const
{
    if (type < 1 || type > _types.Count())
        return false;
    const uint32_t base = _types.Cell(type, MONO_TYPEDEF_EXTENDS);
    if ((base & MONO_TYPEDEFORREF_MASK) != MONO_TYPEDEFORREF_TYPEREF)
        return false;
    const uint32_t row = base >> MONO_TYPEDEFORREF_BITS;
    if (row < 1 || row > _typeRefs.Count() ||
        std::strcmp(mono_metadata_string_heap(_image, _typeRefs.Cell(row, MONO_TYPEREF_NAMESPACE)), "System") != 0)
        return false;
    const char* name = mono_metadata_string_heap(_image, _typeRefs.Cell(row, MONO_TYPEREF_NAME));
    return std::strcmp(name, "MulticastDelegate") == 0 || std::strcmp(name, "Delegate") == 0;
}

/// The token of the generic method that a method specification instantiates.
uint32_t CallGraph::MethodOfSpec(uint32_t row) const
{
    const uint32_t method = _specs.Cell(row, MONO_METHODSPEC_METHOD);
    const uint32_t table = (method & MONO_METHODDEFORREF_MASK) == MONO_METHODDEFORREF_METHODDEF ? MONO_TOKEN_METHOD_DEF
                                                                                                : MONO_TOKEN_MEMBER_REF;
    return table | (method >> MONO_METHODDEFORREF_BITS);
}

/// The row of the generic type of this assembly that a type specification instantiates, or 0.
uint32_t CallGraph::TypeOfSpec(uint32_t row) const
{
    if (row < 1 || row > _typeSpecs.Count())
        return 0;
    const char* blob = mono_metadata_blob_heap(_image, _typeSpecs.Cell(row, MONO_TYPESPEC_SIGNATURE));
    const char* cursor = blob;
    if (mono_metadata_decode_blob_size(blob, &cursor) < 3 || static_cast<uint8_t>(*cursor) != ElementGenericInstance)
        return 0;
    cursor += 2; // The element type, class or value type.
    const uint32_t type = mono_metadata_decode_value(cursor, &cursor);
    return (type & MONO_TYPEDEFORREF_MASK) == MONO_TYPEDEFORREF_TYPEDEF ? type >> MONO_TYPEDEFORREF_BITS : 0;
}

std::vector<uint32_t> CallGraph::Recursive() const
{
    // Tarjan's strongly connected components, without recursion: the chains of calls may be long.
    const size_t count = _calls.size();
    std::vector<uint32_t> index(count, 0);
    std::vector<uint32_t> lowest(count, 0);
    std::vector<bool> onStack(count, false);
    std::vector<uint32_t> stack;
    std::vector<std::pair<uint32_t, size_t>> path;
    std::vector<uint32_t> recursive;
    uint32_t next = 1;
    for (uint32_t root = 1; root < count; ++root) {
        if (index[root] != 0)
            continue;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            auto& [method, edge] = path.back();
            if (edge == 0) {
                index[method] = lowest[method] = next++;
                stack.push_back(method);
                onStack[method] = true;
            }
            if (edge < _calls[method].size()) {
                const uint32_t target = _calls[method][edge++];
                if (index[target] == 0)
                    path.emplace_back(target, 0);
                else if (onStack[target])
                    lowest[method] = std::min(lowest[method], index[target]);
                continue;
            }
            const uint32_t done = method;
            path.pop_back();
            if (!path.empty())
                lowest[path.back().first] = std::min(lowest[path.back().first], lowest[done]);
            if (lowest[done] != index[done])
                continue;
            const auto begin = std::find(stack.begin(), stack.end(), done);
            const bool callsItself = std::count(_calls[done].begin(), _calls[done].end(), done) > 0;
            if (stack.end() - begin > 1 || callsItself)
                std::copy_if(begin, stack.end(), std::back_inserter(recursive),
                    [&](uint32_t node) { return node <= _methods.Count(); });
            for (auto it = begin; it != stack.end(); ++it)
                onStack[*it] = false;
            stack.erase(begin, stack.end());
        }
    }
    std::sort(recursive.begin(), recursive.end());
    return recursive;
}

std::vector<uint32_t> CallGraph::Throwing() const
{
    std::vector<uint32_t> throwing;
    for (uint32_t method = 1; method < _throws.size(); ++method) {
        if (_throws[method])
            throwing.push_back(method);
    }
    return throwing;
}

} // namespace

Bytes WithMethodsNotInlined(ByteSpan assembly, bool interprets, Bytes* symbols)
{
    Bytes patched(assembly.begin(), assembly.end());
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    // Opened on the copy itself, so that the rows found are where the copy's bytes lie.
    MonoImage* image = mono_image_open_from_data(
        reinterpret_cast<char*>(patched.data()), static_cast<uint32_t>(patched.size()), false, &status);
    if (!image)
        return patched;
    std::vector<StackChecks::Method> checked;
    try {
        const CallGraph calls(image, patched);
        for (const uint32_t method : interprets ? calls.Recursive() : calls.Throwing()) {
            // The implementation flags follow the four bytes of the code's address in every row.
            auto* row = const_cast<char*>(mono_metadata_locate(image, MONO_TABLE_METHOD, static_cast<int>(method)));
            uint16_t flags = 0;
            std::memcpy(&flags, row + 4, sizeof flags);
            flags |= MONO_METHOD_IMPL_ATTR_NOINLINING;
            std::memcpy(row + 4, &flags, sizeof flags);
            if (interprets && !calls.Code(method).empty())
                checked.push_back({static_cast<size_t>(reinterpret_cast<uint8_t*>(row) - patched.data()),
                    MONO_TOKEN_METHOD_DEF | method});
        }
    } catch (const InvalidDataError&) {
        // Damaged metadata is for the load to report.
        checked.clear();
    }
    mono_image_close(image);
    Bytes noSymbols;
    StackChecks::Add(patched, symbols ? *symbols : noSymbols, checked);
    return patched;
}

} // namespace Zeph::Interop
