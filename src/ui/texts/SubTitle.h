#pragma once

#include "engine/canvas/graphics/Text.h"

namespace Zeph {

/// Types lines out one after the other, character by character. The last line stays. Main thread only.
class SubTitle final : public Engine::Component {
public:
    /// Lowers `Interval`, for good, as far as it takes to finish within `maxTime` with a pause of `waitTime` after each
    /// line. With no time left for the characters, each line shows at once.
    void SetLines(const std::vector<String>& lines, float maxTime, float waitTime);

    Engine::Ref<Engine::Text> Label;
    /// Seconds to a character.
    float Interval = 0.15f;

protected:
    void Update() override;

private:
    void SwitchTo(size_t index);
    void Reveal(int count);

    std::vector<String> _lines;
    size_t _index = 0;
    float _waitTime = 0.5f;
    float _startTime = 0;
    /// The characters that have been revealed.
    int _count = 0;
    /// Seconds since the line was complete.
    float _waited = 0;
    String _hexRgb;
};

} // namespace Zeph
