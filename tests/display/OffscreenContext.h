#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace support {

/// A current OpenGL ES 2 context that needs no display.
class OffscreenContext {
public:
    OffscreenContext(int width, int height) {
        loadDriver();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
        require(window_ != nullptr);
        replace();
    }

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    ~OffscreenContext() {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
    }

    /// Destroys the context, with all that it holds, and makes a fresh one.
    void replace() {
        if (context_)
            SDL_GL_DeleteContext(context_);
        context_ = SDL_GL_CreateContext(window_);
        require(context_ != nullptr);
    }

private:
    /// For good: once unloaded, what the driver keeps in its globals would count as leaked.
    static void loadDriver() {
        static const bool loaded =
            SDL_VideoInit("offscreen") == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        require(loaded);
    }

    static void require(bool succeeded) {
        if (!succeeded)
            throw std::runtime_error(SDL_GetError());
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

} // namespace support
