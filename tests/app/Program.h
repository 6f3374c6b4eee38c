#pragma once

#include "support/TemporaryFolder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A program that runs beside the test. It is killed if it is still there at the end.
class Program {
public:
    /// The command is looked for on the path; `env` in front of it changes its environment.
    explicit Program(std::vector<std::string> command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void signal(int number) const;

    /// Its exit code, minus the signal that killed it, or nothing if it does not end.
    std::optional<int> awaitEnd();

    std::string output() const { return streams_.read("out"); }
    std::string errors() const { return streams_.read("err"); }

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> end_;
};

/// Waits for something that another process brings about; false if that never comes.
bool eventually(const std::function<bool()>& done);

} // namespace support
