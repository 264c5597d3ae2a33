#include "engine/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A save file opened for reading, or -1. Only a regular file is opened for good: a FIFO or a
// device in its place could block the game for ever, so it is opened without waiting and
// refused.
int openRegular(const fs::path& file, struct stat& info) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readAll(int fd, char* data, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::string lastError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool copyInto(int fd, const fs::path& source) {
    struct stat info {};
    const int in = openRegular(source, info);
    if (in < 0) return true;  // nothing to keep
    std::vector<char> chunk(1 << 16);
    bool ok = true;
    for (std::size_t got = chunk.size(); ok && got == chunk.size();) {
        ok = readAll(in, chunk.data(), chunk.size(), got) && writeAll(fd, chunk.data(), got);
    }
    ::close(in);
    return ok;
}

}  // namespace

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<std::string> readCapped(const fs::path& file, std::size_t cap, bool tail) {
    struct stat info {};
    const int fd = openRegular(file, info);
    if (fd < 0) return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    const std::size_t length = std::min(size, cap);
    std::string bytes(length, '\0');
    std::size_t got = 0;
    const bool ok = (!tail || ::lseek(fd, static_cast<off_t>(size - length), SEEK_SET) >= 0) &&
                    readAll(fd, bytes.data(), length, got);
    ::close(fd);
    if (!ok) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> writeAtomically(const fs::path& file, const std::string& content,
                                           const fs::path* copyFirst, Flush flush) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();

    // One writer per process and file: the process id keeps two running games apart.
    const fs::path temp =
        folder / ("." + file.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
    // Made afresh, never opened through a link. Anything already there under this process's id
    // is a leftover of an earlier one, or a link laid there: its name goes, never what it names.
    const auto create = [&] {
        return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    };
    int fd = create();
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = create();
    if (fd < 0) return lastError("cannot write " + temp.string());

    bool ok = (copyFirst == nullptr || copyInto(fd, *copyFirst)) &&
              writeAll(fd, content.data(), content.size());
    std::string error = ok ? "" : lastError("cannot write " + temp.string());
    if (ok && flush == Flush::ToDisk && ::fsync(fd) != 0) {
        ok = false;
        error = lastError("cannot flush " + temp.string());
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = lastError("cannot close " + temp.string());
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = lastError("cannot replace " + file.string());
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return error;
    }
    if (flush == Flush::ToDisk) syncFolder(folder);
    return std::nullopt;
}

}  // namespace engine
