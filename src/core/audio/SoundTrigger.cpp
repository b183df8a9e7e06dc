#include "core/audio/SoundTrigger.h"

#include "core/audio/AudioManager.h"
#include "engine/canvas/controls/Button.h"

namespace Zeph {

using namespace Engine;

void SoundTrigger::Play() const
{
    if (const Ref<AudioManager> manager = AudioManager::Instace())
        manager->PlaySound(AudioType::AS_Operation, SoundType, Volume, 0, 0, Pitch);
}

void SoundTrigger::OnEnable()
{
    // A pointer will do: a click that is under way when this is destroyed ends before the destructor runs.
    _listener = [this] { Play(); };
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick.AddListener(_listener);
}

void SoundTrigger::OnDisable()
{
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick.RemoveListener(_listener);
}

} // namespace Zeph
