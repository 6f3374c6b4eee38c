// The picture decoder, cut down and fenced in, since downloaded bytes reach it.

#include <cstdlib>

namespace {

constexpr int longestSide = 4096;

// A few kilobytes of a hostile PNG can unpack without end, whatever size its header claims.
constexpr std::size_t largestBuffer = std::size_t{longestSide} * longestSide * 5;

} // namespace

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS longestSide

// Zeroed, so that a file that ends early shows nothing of what the memory held before.
#define STBI_MALLOC(size) std::calloc(size, 1)
#define STBI_REALLOC(block, size) ((size) > largestBuffer ? nullptr : std::realloc(block, size))
#define STBI_FREE(block) std::free(block)

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
