#pragma once

#include "base/OrderedDictionary.h"
#include "engine/canvas/graphics/Image.h"

namespace Zeph {

/// Lets every touch through to what lies below, and runs its callbacks when one begins with nothing above it.
///
/// The ids run in the reverse order of their first registration, and each id's callbacks from the last to the first.
class PassEvent : public Engine::Image {
public:
    /// A negative `executeNum` has no limit. With `isClearAll` the callback replaces those of its id.
    void SetListener(int insID, const Action<>& callback = nullptr, int executeNum = 1, bool isClearAll = false);
    void ClearListener(int insID);

    bool Raycast(Engine::Vector2 screenPoint, const Engine::Ref<Engine::Camera>& camera) override;

protected:
    void Update() override;

private:
    struct CallbackInfo {
        bool IsInfiniteLoop() const { return ExecuteNum < 0; }
        bool ReadyToRemove() const { return ExecuteNum == 0; }
        void Execute();

        int ExecuteNum = 0;
        Action<> Callback;
    };

    using Callbacks = std::vector<std::shared_ptr<CallbackInfo>>;

    bool IsTopMostAt(Engine::Vector2 screenPoint);
    void RunCallbacks();

    OrderedDictionary<int, Callbacks> _callbacks;
    bool _isRaycasted = false;
    bool _isRaycastTesting = false;
};

} // namespace Zeph
