#pragma once

#include "scripthost/adaptors/Interfaces.h"
#include "scripthost/adaptors/MyAdaptor.h"

namespace Zeph {

class DisposableAdaptor final : public MyAdaptor, public IDisposable {
public:
    using MyAdaptor::MyAdaptor;

    void Dispose() override { Invoke(0); }

protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override { return {{"Dispose", 0}}; }
};

/// Presents script objects as disposable and nothing else. ILRAdaptor does not register it.
class Adapt_IDisposable final : public AdaptorOf<DisposableAdaptor, IDisposable> {
public:
    using Adaptor = DisposableAdaptor;
};

} // namespace Zeph
