#include "platform/PlatformSdk.h"

#include "base/Error.h"
#include "base/Format.h"
#include "platform/local/PlatformLocal.h"
#include "platform/native/PlatformAndroid.h"
#include "platform/native/PlatformIos.h"

namespace Zeph::PlatformSdk {
namespace {

PlatformType buildType = PlatformType::Android;

// Never destroyed: the Java machine and the scene may be gone by the time statics are.
std::shared_ptr<IPlatform>& instance = *new std::shared_ptr<IPlatform>();

} // namespace

PlatformType GetPlatformType()
{
    return buildType;
}

void SetPlatformType(PlatformType type)
{
    buildType = type;
}

std::shared_ptr<IPlatform> GetInstance()
{
    return instance ? instance : Switch(buildType);
}

std::shared_ptr<IPlatform> Switch(PlatformType type)
{
    switch (type) {
    case PlatformType::Local:
        return instance = std::make_shared<PlatformLocal>();
    case PlatformType::Android:
        return instance = std::make_shared<PlatformAndroid>();
    case PlatformType::Ios:
        return instance = std::make_shared<PlatformIos>();
    }
    throw Error("Undefined platform type: " + ToString(static_cast<int>(type)));
}

} // namespace Zeph::PlatformSdk
