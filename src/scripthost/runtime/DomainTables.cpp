#include "scripthost/runtime/DomainTables.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/adaptors/CrossBindingAdaptor.h"
#include "scripthost/interface/CallTable.h"

namespace Zeph {

using Interop::CallTable;

DomainTables::DomainTables() : _handlers(CallTable::Global().Slots().size()) {}
DomainTables::~DomainTables() = default;

void DomainTables::RegisterDelegate(std::string signature)
{
    _delegates.insert(std::move(signature));
}

void DomainTables::RegisterDelegateConvertor(const Engine::ClassInfo& target, std::string signature)
{
    _convertors.emplace(&target, std::move(signature));
}

void DomainTables::RegisterBoundDelegates()
{
    const CallTable& table = CallTable::Global();
    for (const CallTable::Slot& slot : table.Slots()) {
        if (!slot.Delegate)
            continue;
        const std::string signature = table.Types().SignatureText(*slot.Type);
        RegisterDelegate(signature);
        if (const Engine::ClassInfo* named = Engine::Registry::Global().Find(*slot.Delegate->Id))
            RegisterDelegateConvertor(*named, signature);
    }
}

void DomainTables::RegisterValueTypeBinder(const Engine::ClassInfo& type)
{
    if (type.Kind != Engine::ClassKind::Mirror)
        throw ArgumentError(type.FullName + " does not have the same layout on both sides.");
    _binders.insert(&type);
}

void DomainTables::RegisterRedirection(std::string_view name, const Engine::Callable& handler)
{
    const auto& slots = CallTable::Global().Slots();
    bool found = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].Name != name || slots[i].Type != handler.Type)
            continue;
        found = true;
        if (!_handlers[i])
            _handlers[i] = handler;
    }
    if (!found)
        throw ArgumentError("No bound function " + String(name) + " has the signature of its redirection.");
}

void DomainTables::RegisterCallInterface()
{
    const auto& slots = CallTable::Global().Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!_handlers[i])
            _handlers[i] = slots[i].Function;
    }
}

void DomainTables::RegisterCrossBindingAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor)
{
    _adaptors.push_back(std::move(adaptor));
}

bool DomainTables::HasDelegate(const std::string& signature) const
{
    return signature == "() -> void" || _delegates.contains(signature);
}

const std::string* DomainTables::FindConvertor(const Engine::ClassInfo& target) const
{
    const auto found = _convertors.find(&target);
    return found != _convertors.end() ? &found->second : nullptr;
}

const CrossBindingAdaptor* DomainTables::FindAdaptor(std::type_index type) const
{
    for (const auto& adaptor : _adaptors) {
        if (adaptor->Adapts(type))
            return adaptor.get();
    }
    return nullptr;
}

} // namespace Zeph
