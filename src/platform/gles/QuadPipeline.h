#pragma once

#include "platform/Gpu.h"

#include <GLES2/gl2.h>

namespace platform {

/// The one shader program and its buffers, bound for the life of the current context.
/// They are freed with that context: by the time that this is dropped, it may be gone.
class QuadPipeline {
public:
    QuadPipeline(int stageWidth, int stageHeight);

    /// Draws with the texture that is bound.
    void draw(const DrawCall& call) const;

private:
    float clipPerPixelX_;
    float clipPerPixelY_;
    GLint toClipUniform_;
    GLint alphaUniform_;
};

} // namespace platform
