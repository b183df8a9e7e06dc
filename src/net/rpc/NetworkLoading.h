#pragma once

#include "engine/object/Component.h"
#include "net/Bindings.h"

namespace Zeph {

/// The waiting indicator. Its content shows while any request has been waiting for longer than it was allowed, in
/// scaled time. Main thread only.
class NetworkLoading final : public Engine::Component {
public:
    /// Null until the template "pfb_NetworkLoading" has been instantiated.
    static Engine::Ref<NetworkLoading> Instance();

    /// Starts a request's countdown of `time` seconds.
    void Show(int socketIndex, int index, float time) { _list.push_back({index, socketIndex, time}); }
    /// Ends the latest countdown of that request, if there is one.
    void Hide(int socketIndex, int index);

protected:
    void Awake() override;
    void Update() override;

private:
    friend void RegisterNetBindings(Engine::Registry& registry);

    struct TimeListItem {
        int Index;
        int SocketIndex;
        float Time;
        bool IsOver = false;
    };

    Engine::Ref<Engine::SceneObject> _content;
    std::vector<TimeListItem> _list;
    /// How many entries are over.
    int _refCount = 0;
};

} // namespace Zeph
