#include "scripthost/runtime/MainThreadContext.h"

#include "engine/host/Frame.h"
#include "engine/host/Log.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <algorithm>

namespace Zeph::Interop::MainThreadContext {
namespace {

/// Weak, so that a domain goes when its owner drops it. Main thread.
auto& installed = *new std::vector<std::weak_ptr<Domain>>();

void RunPosted(Domain& domain)
{
    const Scope scope(domain, std::nothrow);
    if (!scope)
        return;
    domain.GetWrappers().ReleaseCollected();
    const int count = Unboxed<int>(domain.CallHelper("TakePosted", {}));
    // A post may drop its own domain, and what it would have run after that goes with the domain.
    for (int i = 0; i < count && !domain.IsDropped(); ++i)
        Engine::Log::Guard([&] { domain.CallHelper("RunPosted", {}); });
}

void RunAll()
{
    std::erase_if(installed, [](const std::weak_ptr<Domain>& weak) {
        const std::shared_ptr<Domain> domain = weak.lock();
        return !domain || domain->IsDropped();
    });
    // By index, since a post may open a domain.
    for (size_t i = 0; i < installed.size(); ++i) { // NOLINT(modernize-loop-convert)
        const std::shared_ptr<Domain> domain = installed[i].lock();
        if (domain && domain->TakePosted())
            RunPosted(*domain);
    }
}

} // namespace

void Install(Domain& domain)
{
    [[maybe_unused]] static const bool isInFrame = (Engine::Frame::Add(Engine::FramePhase::Posted, RunAll), true);
    domain.CallHelper("UseMainThreadContext", {});
    installed.push_back(domain.weak_from_this());
}

} // namespace Zeph::Interop::MainThreadContext
