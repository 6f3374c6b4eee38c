// Preloaded into a program, this prints a line for every frame that it shows: the monotonic time in
// seconds and, for the first few, the colour of a corner. So the game is measured as it is shipped.

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap =
        reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static int framesToSample = 8;

    unsigned corner = 0;
    if (framesToSample > 0) {
        --framesToSample;
        glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    }
    swap(window);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%.6f %08x\n", now.count(), corner);
    std::fflush(stdout);
}
