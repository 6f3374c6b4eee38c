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
    std::weak_ptr<const void> context_;
    GLuint name_ = 0;
};

std::string_view driverText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// Plain ES 2 has mipmaps only for sides that are powers of two.
bool canHaveMipmaps(int width, int height) {
    return (std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height)) ||
           !driverText(GL_VERSION).starts_with("OpenGL ES 2") ||
           driverText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

} // namespace

GlesGpu::GlesGpu(int stageWidth, int stageHeight)
    : stageWidth_(stageWidth), stageHeight_(stageHeight), viewport_{0, 0, stageWidth, stageHeight},
      pipeline_(std::make_shared<QuadPipeline>(stageWidth, stageHeight)) {}

void GlesGpu::setViewport(int x, int y, int width, int height) {
    viewport_ = {x, y, width, height};
}

void GlesGpu::contextRecreated() {
    pipeline_ = std::make_shared<QuadPipeline>(stageWidth_, stageHeight_);
    ++generation_;
}

std::vector<std::uint32_t> GlesGpu::readPixels() const {
    const auto [x, y, width, height] = viewport_;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const auto row = [&](std::ptrdiff_t index) { return pixels.begin() + index * viewport_.width; };
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
    std::ranges::transform(pixels, pixels.begin(), swapRedAndBlue);
    return pixels;
}

std::unique_ptr<GpuTexture>
GlesGpu::createTexture(int width, int height, std::span<const std::uint32_t> pixels, bool mipmaps) {
    auto texture = std::make_unique<GlesTexture>(pipeline_);
    texture->bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    mipmaps = mipmaps && canHaveMipmaps(width, height);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlesGpu::beginFrame() {
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesGpu::draw(const DrawCall& call) {
    static_cast<const GlesTexture&>(call.texture).bind();
    pipeline_->draw(call);
}

} // namespace platform
