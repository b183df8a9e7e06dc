/*
 * Opens links through SDL and derives a stable device identifier from the machine.
 */
#include "engine/host/System.h"

#include "base/Crypto.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "engine/host/Log.h"

#include <SDL.h>
#include <unistd.h>

namespace Zeph::Engine::System {

void OpenUrl(const String& url)
{
    if (SDL_OpenURL(url.ToUtf8().c_str()) != 0)
        Log::Error(Format("Can't open {0}: {1}", url, SDL_GetError()));
}

String DeviceUniqueIdentifier()
{
    const String idFile = "/etc/machine-id";
    // Without that file the host id stands in. Any change to the source or the prefix gives every
    // machine a new identifier.
    const String machine = File::Exists(idFile) ? File::ReadAllText(idFile) : ToString(gethostid());
    return Hex::Encode(Crypto::Md5(AsBytes(("Zeph " + machine).ToUtf8())));
}

} // namespace Zeph::Engine::System
