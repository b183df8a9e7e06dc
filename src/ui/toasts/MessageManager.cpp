#include "ui/toasts/MessageManager.h"

#include "core/pools/Pool.h"
#include "engine/host/Time.h"
#include "engine/object/Scene.h"
#include "resources/ZPResources.h"
#include "ui/screen/UiCamera.h"

namespace Zeph::MessageManager {

using namespace Engine;

namespace {

constexpr int DefaultPoolSize = 8;
constexpr float Spacing = 0.5f;

Ref<Transform> root;
std::shared_ptr<Pool<Ref<Hint>>> pool;
/// The earliest start of the next toast.
double nextTime = 0;

void Return(const Ref<Hint>& hint)
{
    // One of a queue that has just been destroyed must not get into the next queue's pool.
    if (pool && hint->GetTransform()->Parent() == root)
        pool->Put(hint);
}

Ref<Hint> CreateHint()
{
    Ref<Hint> hint = ZPResources::LoadInstance("Hint")->GetComponent<Hint>();
    hint->GetTransform()->SetParent(root);
    hint->SetDestroyCallback(Return);
    hint->Reset(UiCamera::Camera());
    return hint;
}

void HandOut(const Ref<Hint>& hint)
{
    hint->GetSceneObject()->SetActive(true);
    hint->Reset(UiCamera::Camera());
}

void Park(const Ref<Hint>& hint)
{
    hint->GetSceneObject()->SetActive(false);
    // It would run again for whichever message this toast shows next.
    hint->SetOnShowCallback(nullptr);
}

} // namespace

void Init()
{
    if (root && pool)
        return;
    if (!root) {
        root = SceneObject::Create("MessageRoot")->GetTransform();
        Scene::DontDestroyOnLoad(root->GetSceneObject());
    }
    pool = nullptr;
    // The toasts end with their root, so the pool needs no way to destroy them.
    pool = PoolFactory::Create<Ref<Hint>>(CreateHint, HandOut, Park, nullptr, DefaultPoolSize);
}

Ref<Hint> Show(const String& msg, const std::vector<Any>& format)
{
    // First, so that a format error takes no toast out of the pool.
    const String text = format.empty() ? msg : FormatList(msg, format);
    Init();
    Ref<Hint> hint = pool->Get();
    hint->Text->SetText(text);

    const double start = std::max(nextTime, Time::PreciseNow());
    hint->Show(static_cast<float>(start - Time::PreciseNow()));
    nextTime = start + Spacing;
    return hint;
}

void Destroy()
{
    if (!root)
        return;
    Engine::Destroy(std::exchange(root, nullptr)->GetSceneObject());
    pool = nullptr;
    nextTime = 0;
}

} // namespace Zeph::MessageManager
