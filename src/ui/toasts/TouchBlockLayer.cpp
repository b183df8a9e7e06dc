/*
 * Counts the requests to block touches and keeps the object active while the count is above zero.
 */
#include "ui/toasts/TouchBlockLayer.h"

#include "base/Error.h"
#include "base/Format.h"

namespace Zeph {
namespace {

Engine::Ref<TouchBlockLayer> instance;

} // namespace

Engine::Ref<TouchBlockLayer> TouchBlockLayer::Instance()
{
    return instance.Get();
}

void TouchBlockLayer::SetBlock(bool enable)
{
    const int count = _blockCount + (enable ? 1 : -1);
    // A release at 0 gives -1: the count is stored as 0 and the object switched off before the
    // error is thrown.
    _blockCount = std::max(count, 0);
    GetSceneObject()->SetActive(count > 0);
    if (count < 0)
        throw Error("TouchBlockLayer _blockCount should not < 0, _blockCount = " + ToString(count));
}

void TouchBlockLayer::Clear()
{
    _blockCount = 0;
    GetSceneObject()->SetActive(false);
}

void TouchBlockLayer::Awake()
{
    instance = this;
    Clear();
}

} // namespace Zeph
