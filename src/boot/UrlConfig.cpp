/*
 * Joins a server, the project name and a page with slashes, so `php` needs no leading one; the
 * functions differ only in the server.
 */
#include "boot/UrlConfig.h"

#include "base/Format.h"
#include "core/FrameworkConfig.h"
#include "platform/PlatformSdk.h"

namespace Zeph::UrlConfig {

String CreateFullUrl(const String& php)
{
    return Format("{0}/{1}/{2}", PlatformSdk::GetInstance()->GetMainServerUrl(), FrameworkConfig::ProjectName, php);
}

String CreateTestUrl(const String& php)
{
    return Format("{0}/{1}/{2}", FrameworkConfig::LocalMainServer(), FrameworkConfig::ProjectName, php);
}

} // namespace Zeph::UrlConfig
