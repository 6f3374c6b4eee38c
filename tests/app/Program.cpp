/*
 * Runs a child process whose output and errors go to files in a temporary folder, and polls until
 * it ends. The result is kept in `end_`, which also tells the other methods that the process is
 * gone. The destructor kills and then waits, so that no dead child is left unreaped.
 */
#include "app/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace support {

Program::Program(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirects;
    posix_spawn_file_actions_init(&redirects);
    // `write` comes first because the child opens the files without O_CREAT.
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}})
        posix_spawn_file_actions_addopen(&redirects, stream, streams_.write(name, "").c_str(),
                                         O_WRONLY, 0);
    const int error =
        posix_spawnp(&id_, arguments[0], &redirects, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirects);
    if (error)
        throw std::system_error(error, std::generic_category(), command[0]);
}

Program::~Program() {
    signal(SIGKILL);
    awaitEnd();
}

void Program::signal(int number) const {
    // Once the child is reaped its id may pass to another process, which must not get the signal.
    if (!end_)
        kill(id_, number);
}

std::optional<int> Program::awaitEnd() {
    eventually([this] {
        // A child can be reaped just once, so later calls rely on `end_`. Exit code 3 gives 3, and
        // death by SIGKILL gives -9.
        if (int status = 0; !end_ && waitpid(id_, &status, WNOHANG) == id_)
            end_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return end_.has_value();
    });
    return end_;
}

bool eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto patience = std::chrono::steady_clock::now() + 2min;
    while (!done()) {
        if (std::chrono::steady_clock::now() > patience)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace support
