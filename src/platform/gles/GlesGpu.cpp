/*
 * Implements the GPU service on OpenGL ES 2: it uploads textures with their mipmaps, sets up each
 * frame and hands quads to the pipeline. A texture is bound first, and uploads and draws then act
 * on whatever is bound. The pipeline object doubles as a token for the current context: textures
 * hold a weak pointer to it, and replacing it tells them that their context is gone. Pixels go up
 * in memory order, blue first, and the fragment shader swaps the channels.
 */
#include "platform/gles/GlesGpu.h"

#include "platform/gles/QuadPipeline.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <string_view>

namespace platform {

namespace {

class GlesTexture final : public GpuTexture {
public:
    explicit GlesTexture(std::weak_ptr<const void> context) : context_(std::move(context)) {
        glGenTextures(1, &name_);
    }

    // In a later context the same name may belong to another texture.
    ~GlesTexture() override {
        if (!context_.expired())
            glDeleteTextures(1, &name_);
    }

    void bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

private:
    // Weak, so that a texture does not keep the pipeline alive, which would make a lost context
    // look current.
    std::weak_ptr<const void> context_;
    GLuint name_ = 0;
};

std::string_view driverText(GLenum name) {
    // glGetString gives null on an error, from which a string_view must not be built.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// Plain ES 2 has mipmaps only for sides that are powers of two.
bool canHaveMipmaps(int width, int height) {
    return (std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height)) ||
           !driverText(GL_VERSION).starts_with("OpenGL ES 2") ||
           driverText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

void uploadLevel(int level, int width, int height, std::span<const std::uint32_t> pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Picks two channels, each with 8 spare bits above it, so four can be summed in one 32-bit
    // word without a carry into the neighbour: 4 * 255 + 2 is 1022.
    constexpr std::uint32_t evenBytes = 0xFF00FF;
    const auto twoChannels = [=](int shift) {
        const auto part = [=](std::uint32_t pixel) { return pixel >> shift & evenBytes; };
        // 0x20002 adds 2 to both sums, so that the division by 4 rounds to nearest: 255, 255, 0, 0
        // gives 512 >> 2 = 128. The mask drops bits shifted in from the upper channel.
        return ((part(a) + part(b) + part(c) + part(d) + 0x20002) >> 2 & evenBytes) << shift;
    };
    return twoChannels(0) | twoChannels(8);
}

/// Uploads every level below the given one. The software driver's glGenerateMipmap takes over a
/// tenth of a second for a sheet, which the start cannot spare.
void uploadSmallerLevels(int level, int width, int height, std::span<const std::uint32_t> pixels) {
    if (width == 1 && height == 1)
        return;
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    // A side that is already 1 has no second pixel; an offset of 0 counts the same one twice
    // instead of reading past the end.
    const int right = width > 1 ? 1 : 0;
    const int below = height > 1 ? width : 0;

    std::vector<std::uint32_t> half(static_cast<std::size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            // Equals row 2y, column 2x. With an odd width such as 5, halfWidth is 2 and the last
            // column is left out.
            const std::uint32_t* from = &pixels[2 * (y * width + x)];
            half[y * halfWidth + x] = average(*from, from[right], from[below], from[below + right]);
        }
    }
    uploadLevel(level + 1, halfWidth, halfHeight, half);
    uploadSmallerLevels(level + 1, halfWidth, halfHeight, half);
}

} // namespace

GlesGpu::GlesGpu(int stageWidth, int stageHeight)
    : stageWidth_(stageWidth), stageHeight_(stageHeight), viewport_{0, 0, stageWidth, stageHeight},
      pipeline_(std::make_shared<QuadPipeline>(stageWidth, stageHeight)) {}

void GlesGpu::setViewport(int x, int y, int width, int height) {
    // Takes effect for drawing at the next beginFrame, but for readPixels at once.
    viewport_ = {x, y, width, height};
}

void GlesGpu::contextRecreated() {
    // Dropping the old pipeline expires the weak pointers of older textures, so their destructors
    // leave the new context's names alone. If the new pipeline throws, the old one and the
    // generation stay.
    pipeline_ = std::make_shared<QuadPipeline>(stageWidth_, stageHeight_);
    ++generation_;
}

std::vector<std::uint32_t> GlesGpu::readPixels() const {
    const auto [x, y, width, height] = viewport_;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const auto row = [&](std::ptrdiff_t index) { return pixels.begin() + index * viewport_.width; };
    // OpenGL returns the bottom row first, so rows are swapped end for end; with an odd height the
    // middle one stays put.
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
    std::ranges::transform(pixels, pixels.begin(), swapRedAndBlue);
    return pixels;
}

std::unique_ptr<GpuTexture>
GlesGpu::createTexture(int width, int height, std::span<const std::uint32_t> pixels, bool mipmaps) {
    auto texture = std::make_unique<GlesTexture>(pipeline_);
    texture->bind();
    mipmaps = mipmaps && canHaveMipmaps(width, height);

    // Blending two levels costs the software driver a third more, and looks no sharper.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Plain ES 2 samples a texture whose sides are not powers of two as black unless it is clamped
    // on both axes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    uploadLevel(0, width, height, pixels);
    if (mipmaps)
        uploadSmallerLevels(0, width, height, pixels);
    return texture;
}

void GlesGpu::beginFrame() {
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glClearColor(0, 0, 0, 1);
    // glClear ignores the viewport, so the borders around the stage turn black too.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesGpu::draw(const DrawCall& call) {
    // The cast holds only for textures made by createTexture of this class.
    static_cast<const GlesTexture&>(call.texture).bind();
    pipeline_->draw(call);
}

} // namespace platform
