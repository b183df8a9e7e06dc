#include "platform/PlatformBase.h"

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/JsonRecord.h"
#include "engine/host/Application.h"
#include "engine/render/Graphics.h"
#include "platform/SDKCallback.h"
#include "platform/reporting/TalkingData.h"

namespace Zeph {

using namespace Engine;

void PlatformBase::SetLoginData(const String& data)
{
    const JsonRecord answer(ParseJson(data));
    SetLogin(answer.Text("login_id"), answer.Text("login_session"), answer.Int("login_type"));
}

void PlatformBase::DoSubmitGameInfo(const String& data)
{
    DoSubmitUserInfo(data);
    const JsonRecord info(ParseJson(data));
    if (info.Int("type") != 0)
        TalkingData::SetLevel(info.Int("ulevel"));
}

Ref<SDKCallback> PlatformBase::FindReceiver()
{
    const String name = PlatfomConfig::ReceiverName;
    const Ref<SceneObject> object = SceneObject::Find(name);
    if (!object)
        throw Error("Can't find the SDKCallback GameObject: " + name);
    Ref<SDKCallback> receiver = object->GetComponent<SDKCallback>();
    if (!receiver)
        throw Error("Can't find the SDKCallback Component: " + name);
    return receiver;
}

String PlatformBase::CaptureScreenshot()
{
    const int64_t seconds = (DateTime::UtcNow().Ticks() - DateTime::UnixEpoch().Ticks()) / DateTime::TicksPerSecond;
    String path = Format("{0}/screenshots_{1}.png", Application::WritablePath(), seconds);
    Graphics::CaptureScreenshot(path);
    return path;
}

SDKCallback& PlatformBase::Receiver() const
{
    return *_receiver;
}

void PlatformBase::SetLogin(const String& id, const String& session, int type)
{
    _loginId = id;
    _loginSession = session;
    _loginType = type;
}

} // namespace Zeph
