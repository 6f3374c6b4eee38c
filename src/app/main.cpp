/*
 * Runs the app with the parsed options; a thrown exception becomes a message on stderr and a
 * failing exit code, while asking for help succeeds.
 */
#include "app/App.h"
#include "app/Options.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char* argv[]) {
    try {
        if (const std::optional options = app::parseOptions(argc, argv, std::cout))
            app::App(*options).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "glowcoil: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
