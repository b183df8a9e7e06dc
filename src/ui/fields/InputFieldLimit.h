#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Limits what may be typed into the input field on its object, by a budget in which a CJK ideograph counts double.
/// Main thread only.
class InputFieldLimit final : public Engine::Component {
public:
    /// Read when the component is created; 0 or less switches every check off.
    int CharLimit = 40;
    /// Also refuses dingbats. Surrogates are refused either way.
    bool EmojiFilter = true;

protected:
    void Awake() override;

private:
    bool Accepts(const String& text, char16_t character) const;
};

} // namespace Zeph
