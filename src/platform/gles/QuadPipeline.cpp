/*
 * Builds the shader program and the two buffers that every quad is drawn with, and leaves them
 * bound for good. The constructor sets all lasting state: program, indices, vertex layout and
 * blending. After that, draw sets just the uniforms and the blend function, refills the vertex
 * buffer and issues the calls. It depends on nothing else changing those bindings, and on the
 * caller having bound the texture.
 */
#include "platform/gles/QuadPipeline.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

// As many as 16-bit indices can reach.
constexpr std::size_t maxQuadsPerDraw = 65536 / 4;

// The two rows of toClip turn a stage position into clip coordinates by dot products with (x, y,
// 1). Colours are premultiplied, so alpha scales all four channels of the tint.
constexpr const char* vertexShader = R"(
    uniform vec3 toClip[2];
    uniform float alpha;
    attribute vec2 position;
    attribute vec2 texturePosition;
    attribute vec4 color;
    varying vec2 uv;
    varying lowp vec4 tint;

    void main() {
        vec3 point = vec3(position, 1.0);
        gl_Position = vec4(dot(toClip[0], point), dot(toClip[1], point), 0.0, 1.0);
        uv = texturePosition;
        tint = color * alpha;
    })";

// Pixels are uploaded as they lie in memory, blue first; the shader puts that right for free.
static_assert(std::endian::native == std::endian::little);

// The bias shifts the choice of mipmap: shrunk by 1.5, a picture has level log2(1.5) = 0.58, which
// would round to 1; less 0.3 it is 0.28 and stays at 0.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 uv;
    varying vec4 tint;

    // Leans toward the larger mipmap: a stretched smaller one blurs small text.
    const float sharpening = -0.3;

    void main() {
        gl_FragColor = texture2D(picture, uv, sharpening).bgra * tint;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program. A failed
    // compilation is not checked here but shows up as a failed link.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refuses the shaders: ") +
                                 log.data());
    }
    return program;
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // The name is not kept: later calls reach the buffer through its binding.
    glBindBuffer(target, buffer);
}

template <class Element>
void fillBuffer(GLenum target, std::span<const Element> content, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(content.size_bytes()), content.data(), usage);
}

void bindQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(maxQuadsPerDraw * 6);
    for (std::size_t quad = 0; quad < maxQuadsPerDraw; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    fillBuffer<GLushort>(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void bindVertices(GLuint program) {
    // Must come before the attributes are described, since glVertexAttribPointer records the
    // buffer bound at that moment. Refilling that same buffer later keeps the layout valid.
    bindNewBuffer(GL_ARRAY_BUFFER);
    const auto describe = [&](const char* name, GLint count, GLenum type, std::size_t offset) {
        const GLint attribute = glGetAttribLocation(program, name);
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
        // unchanged.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              std::bit_cast<const void*>(offset));
    };
    describe("position", 2, GL_FLOAT, offsetof(Vertex, x));
    describe("texturePosition", 2, GL_FLOAT, offsetof(Vertex, u));
    describe("color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace

QuadPipeline::QuadPipeline(int stageWidth, int stageHeight)
    : clipPerPixelX_(2.0F / static_cast<float>(stageWidth)),
      clipPerPixelY_(-2.0F / static_cast<float>(stageHeight)) {
    const GLuint program = linkProgram();
    // glUniform calls act on the program in use, so draw relies on this one staying current.
    glUseProgram(program);
    toClipUniform_ = glGetUniformLocation(program, "toClip");
    alphaUniform_ = glGetUniformLocation(program, "alpha");
    bindQuadIndices();
    bindVertices(program);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void QuadPipeline::draw(const DrawCall& call) const {
    const auto [a, b, c, d, tx, ty] = call.toStage;
    const float x = clipPerPixelX_;
    const float y = clipPerPixelY_;
    // Stage x from 0 to the width maps to -1 to 1, and y from 0 at the top to the height maps to 1
    // to -1. On a stage 800 wide, a tx of 200 becomes 200 * 2 / 800 - 1 = -0.5.
    const std::array toClip{a * x, c * x, tx * x - 1, b * y, d * y, ty * y + 1};
    glUniform3fv(toClipUniform_, 2, toClip.data());
    glUniform1f(alphaUniform_, call.alpha);
    // The source factor is GL_ONE in both modes because colours already carry their alpha.
    glBlendFunc(GL_ONE, call.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    // 20000 quads go out as 16384 and then 3616, in order, so later ones still cover earlier ones.
    // No quads means no draw call.
    for (auto rest = call.quads; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), maxQuadsPerDraw);
        fillBuffer(GL_ARRAY_BUFFER, rest.first(count), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        rest = rest.subspan(count);
    }
}

} // namespace platform
