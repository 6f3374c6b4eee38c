/*
 * Reads, replaces, rotates and sets aside files in one folder through POSIX descriptors. Each
 * operation opens the folder afresh and reaches its files relative to that descriptor, so one
 * operation works in one folder throughout, even if the path is renamed meanwhile. Failures travel
 * through `errno`: the descriptor helper leaves the cause there and `fail` turns it into a
 * warning, so no other system call may come between the two. After the first such warning, later
 * failures show only in the return values.
 */
#include "platform/local/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace platform {
namespace {

/// An open file or folder. Each call tells whether it worked, and leaves the cause in `errno`.
class Descriptor {
public:
    explicit Descriptor(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

    // When the folder did not open, no second call is made, so `errno` still names the folder's
    // own failure.
    Descriptor(const Descriptor& folder, const std::string& name, int flags)
        : fd_(folder ? ::openat(folder.fd_, name.c_str(), flags | O_CLOEXEC, 0666) : -1) {}

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    explicit operator bool() const { return fd_ >= 0; }

    // A count of 0 is the end of the file and a negative one an error, so content read before an
    // error is not passed off as the whole file.
    bool readAll(std::string& content) const {
        std::array<char, 4096> chunk{};
        ssize_t count = 0;
        while ((count = ::read(fd_, chunk.data(), chunk.size())) > 0)
            content.append(chunk.data(), count);
        return count == 0;
    }

    // One write may take only part of the content. If 4096 of 10000 bytes are taken, the view
    // shrinks to the other 5904 and the loop goes on from there.
    bool writeAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(fd_, content.data(), content.size());
            if (count < 0)
                return false;
            content.remove_prefix(count);
        }
        return true;
    }

    bool sync() const { return ::fsync(fd_) == 0; }

    /// Holds until it is closed. Some file systems have no locks, and then there is none.
    void lock() const { ::flock(fd_, LOCK_EX); }

    bool rename(const std::string& from, const std::string& to) const {
        return *this && ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
    }

    void remove(const std::string& name) const { ::unlinkat(fd_, name.c_str(), 0); }

    std::optional<std::size_t> sizeOf(const std::string& name) const {
        struct stat status {};
        if (!*this || ::fstatat(fd_, name.c_str(), &status, 0) != 0)
            return std::nullopt;
        return status.st_size;
    }

private:
    int fd_;
};

} // namespace

DataFolder::DataFolder(std::filesystem::path path, std::ostream& warnings)
    : path_(std::move(path)), warnings_(warnings) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    // The error is copied to `errno` because `fail` looks for the cause there.
    if (error) {
        errno = error.value();
        fail();
    }
}

bool DataFolder::mayHold(const std::string& name) const {
    const Descriptor folder(path_);
    // A missing folder also gives ENOENT, and so counts as no file. Another error, such as a
    // denied permission, counts as a possible file.
    return folder.sizeOf(name) || errno != ENOENT;
}

std::optional<std::string> DataFolder::read(const std::string& name) {
    const Descriptor folder(path_);
    const Descriptor file(folder, name, O_RDONLY);
    if (std::string content; file && file.readAll(content))
        return content;
    fail();
    return std::nullopt;
}

bool DataFolder::replace(const std::string& name, std::string_view content) {
    const Descriptor folder(path_);
    if (!folder)
        return fail();
    folder.lock(); // A second copy of the game would write the same temporary file.

    const std::string temporary = name + ".tmp";
    const Descriptor file(folder, temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the content must be on the disk before the rename gives it the real name,
    // or a power cut could leave that name on an incomplete file.
    if (file && file.writeAll(content) && file.sync() && folder.rename(temporary, name)) {
        // Syncing the folder makes the rename itself last. The new content is already in place, so
        // the result does not change the answer.
        folder.sync();
        return true;
    }
    // Called before the removal, which could overwrite `errno`.
    fail();
    folder.remove(temporary);
    return false;
}

void DataFolder::appendRotating(const std::string& name, std::string_view content,
                                std::size_t maxBytes) {
    const Descriptor folder(path_);
    // A missing file counts as 0 bytes. With a limit of 100, a file of 90 and 20 new bytes make
    // 110, so the file is moved away first; 10 new bytes would just fit.
    if (folder.sizeOf(name).value_or(0) + content.size() > maxBytes)
        folder.rename(name, name + ".1");

    const Descriptor file(folder, name, O_WRONLY | O_CREAT | O_APPEND);
    if (!file || !file.writeAll(content))
        fail();
}

bool DataFolder::setAside(const std::string& name) {
    const Descriptor folder(path_);
    std::string aside = name + ".damaged";
    // The names tried for `a.json` are `a.json.damaged`, `a.json.damaged.2`, `a.json.damaged.3`
    // and so on, as a rename would overwrite an older one.
    for (int number = 2; folder.sizeOf(aside); ++number)
        aside = name + ".damaged." + std::to_string(number);

    if (!folder.rename(name, aside))
        return fail();
    warnings_ << "glowcoil: " << path_ / name << " is damaged; it is kept as " << aside << '\n';
    return true;
}

bool DataFolder::fail() {
    // Taken first, before anything else here can change `errno`.
    const std::string cause = std::generic_category().message(errno);
    if (std::exchange(warned_, true))
        return false;
    if (path_.empty())
        warnings_ << "glowcoil: cannot save: the system offers no folder for it\n";
    else
        warnings_ << "glowcoil: cannot save in " << path_ << ": " << cause << '\n';
    return false;
}

} // namespace platform
