#pragma once

#include "engine/reflect/ClassInfo.h"

#include <map>
#include <set>

namespace Zeph {

class CrossBindingAdaptor;

/// What a domain is told before script code runs in it, and what marshalling consults from then on. Written on the
/// main thread; any thread may read it afterwards.
///
/// Types and signatures are spelled as in C#, with full names: "(string, Zeph.Engine.Color) -> void".
class DomainTables {
public:
    DomainTables();
    ~DomainTables();

    /// Lets script functions of this signature be handed to native code.
    void RegisterDelegate(std::string signature);
    /// Lets script functions of `signature` be handed over where the named delegate type `target` is expected.
    void RegisterDelegateConvertor(const Engine::ClassInfo& target, std::string signature);
    /// Both of the above for every delegate type that the call interface has.
    void RegisterBoundDelegates();

    /// Lets native code use the values of a mirrored struct where they lie in a call's frame, instead of a copy.
    void RegisterValueTypeBinder(const Engine::ClassInfo& type);

    /// Runs `handler` in place of each bound function called `name` ("Class.Member") that has its signature, unless
    /// that function has a handler already. Throws an argument error when there is no such function.
    void RegisterRedirection(std::string_view name, const Engine::Callable& handler);
    /// Makes every bound function the handler of its own slot, where there is none yet.
    void RegisterCallInterface();

    void RegisterCrossBindingAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor);

    bool HasDelegate(const std::string& signature) const;
    /// The signature that the convertor wraps, or null.
    const std::string* FindConvertor(const Engine::ClassInfo& target) const;
    bool HasBinder(const Engine::ClassInfo& type) const { return _binders.contains(&type); }
    /// Empty when the slot has none.
    const Engine::Callable& HandlerOf(int slot) const { return _handlers.at(static_cast<size_t>(slot)); }
    /// Null when no adaptor presents script objects as `type`.
    const CrossBindingAdaptor* FindAdaptor(std::type_index type) const;

private:
    std::set<std::string> _delegates;
    std::map<const Engine::ClassInfo*, std::string> _convertors;
    std::set<const Engine::ClassInfo*> _binders;
    std::vector<Engine::Callable> _handlers;
    std::vector<std::unique_ptr<CrossBindingAdaptor>> _adaptors;
};

} // namespace Zeph
