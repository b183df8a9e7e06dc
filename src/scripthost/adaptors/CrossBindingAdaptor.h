#pragma once

#include <memory>
#include <typeindex>

namespace Zeph {

class ScriptObject;

/// The base of every adaptor object: a native object that forwards an interface to one script object.
class AdaptorInstance {
public:
    explicit AdaptorInstance(std::shared_ptr<ScriptObject> instance) : _instance(std::move(instance)) {}
    virtual ~AdaptorInstance() = default;

    /// Throws a null-reference error when it wraps nothing.
    const ScriptObject& ILInstance() const;

private:
    std::shared_ptr<ScriptObject> _instance;
};

/// What a domain asks for an adaptor object when a script object is passed as a native interface.
class CrossBindingAdaptor {
public:
    virtual ~CrossBindingAdaptor() = default;

    virtual bool Adapts(std::type_index interface) const = 0;
    /// A new adaptor object, as a pointer to `interface`.
    virtual std::shared_ptr<void> CreateInstance(
        std::type_index interface, std::shared_ptr<ScriptObject> instance) const = 0;
    /// The adaptor object behind such a pointer; null for a native implementation of the interface.
    virtual const AdaptorInstance* Unwrap(std::type_index interface, void* pointer) const = 0;
};

/// The cross-binding adaptor whose objects, of the class Adaptor, implement the given interfaces.
template <class Adaptor, class... Interfaces>
class AdaptorOf : public CrossBindingAdaptor {
public:
    bool Adapts(std::type_index interface) const override { return ((interface == typeid(Interfaces)) || ...); }

    std::shared_ptr<void> CreateInstance(
        std::type_index interface, std::shared_ptr<ScriptObject> instance) const override
    {
        const auto adaptor = std::make_shared<Adaptor>(std::move(instance));
        void* pointer = nullptr;
        ((pointer = interface == typeid(Interfaces) ? static_cast<Interfaces*>(adaptor.get()) : pointer), ...);
        return {adaptor, pointer};
    }

    const AdaptorInstance* Unwrap(std::type_index interface, void* pointer) const override
    {
        const Adaptor* found = nullptr;
        ((found = interface == typeid(Interfaces) ? dynamic_cast<Adaptor*>(static_cast<Interfaces*>(pointer)) : found),
            ...);
        return found;
    }
};

} // namespace Zeph
