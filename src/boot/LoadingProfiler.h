#pragma once

#include "engine/object/Component.h"

namespace Zeph::Engine {
class Text;
}

namespace Zeph {

/// An overlay that shows how long the stages of entering the game took. The setters do nothing while there is none.
/// Main thread only.
class LoadingProfiler final : public Engine::Component {
public:
    /// The one created last.
    static Engine::Ref<LoadingProfiler> Instance() { return _instance; }

    static void SetTimeConnect(float seconds) { Show(&LoadingProfiler::TimeConnect, "ConnectTime", seconds); }
    static void SetTimeLogin(float seconds) { Show(&LoadingProfiler::TimeLogin, "LoginTime", seconds); }
    static void SetTimeEntryLoading(float seconds)
    {
        Show(&LoadingProfiler::TimeEntryLoading, "EntryLoadingTime", seconds);
    }
    static void SetTimeUinfo(float seconds) { Show(&LoadingProfiler::TimeUinfo, "UinfoInitTime", seconds); }
    static void SetTimeLoadScene(float seconds) { Show(&LoadingProfiler::TimeLoadScene, "LoadSceneTime", seconds); }

    Engine::Ref<Engine::Text> TimeConnect;
    Engine::Ref<Engine::Text> TimeLogin;
    Engine::Ref<Engine::Text> TimeEntryLoading;
    Engine::Ref<Engine::Text> TimeUinfo;
    Engine::Ref<Engine::Text> TimeLoadScene;
    /// Stored by templates; nothing writes to it.
    Engine::Ref<Engine::Text> TimeDelay;

protected:
    void Awake() override { _instance = this; }

private:
    static void Show(Engine::Ref<Engine::Text> LoadingProfiler::*label, const char* stage, float seconds);

    static inline Engine::Ref<LoadingProfiler> _instance;
};

} // namespace Zeph
