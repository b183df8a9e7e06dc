#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Zeph::Interop {

class Domain;
class NativeCall;
struct Cell;

/// Where every call from script code into native code arrives, on any thread.
class Dispatcher {
public:
    explicit Dispatcher(Domain& domain);
    ~Dispatcher();

    /// Tells the runtime about the internal calls that managed/Interop/Native.cs declares.
    static void AddInternalCalls();

private:
    static void Call(Dispatcher* self, int* frame) noexcept;
    static void Release(Dispatcher* self, Cell* cell) noexcept;
    static void Posted(Dispatcher* self) noexcept;

    const NativeCall& Prepare(int slot);

    Domain& _domain;
    /// By slot; null until the first call.
    std::vector<std::atomic<const NativeCall*>> _calls;
    std::mutex _mutex;
    std::vector<std::unique_ptr<NativeCall>> _prepared;
};

} // namespace Zeph::Interop
