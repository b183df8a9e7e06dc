#pragma once

namespace Zeph::Testing {

/// Opens the loopback audio device, and reads what comes out of it.
class AudioOutput {
public:
    AudioOutput();

    /// Lets the device play for that long and gives the level it ends on, as a fraction of full scale.
    float Level(float seconds = 0.02f) const;
};

} // namespace Zeph::Testing
