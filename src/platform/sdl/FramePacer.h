#pragma once

namespace platform {

/// Holds the loop to 60 frames a second. The display cannot be left to do that: it may be faster
/// or never wait at all, and the game speeds up once frames are shorter than 12.48 ms.
class FramePacer {
public:
    static constexpr int framesPerSecond = 60;

    /// Starts a frame at `now`, and tells when the next one is due. Both are in ms.
    double beginFrame(double now);

private:
    double due_ = 0;
};

} // namespace platform
