/*
 * Reads files up to a size limit and replaces them whole. A write goes to a temporary file in the
 * target's own folder, is flushed and closed, and only then renamed over the target, so a failure
 * before the rename leaves the old file as it was. The folder is flushed last.
 */
#include "store/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace store {

namespace fs = std::filesystem;

std::optional<std::string> readCapped(const fs::path& file, std::size_t cap, bool tail) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;  // not a regular file (a folder of that name)
    const auto length = static_cast<std::size_t>(size) < cap ? static_cast<std::size_t>(size) : cap;
    // With `tail`, a file of 10 bytes and a cap of 4 is read from offset 6; one within the cap is
    // read from 0.
    in.seekg(tail ? size - static_cast<std::streamoff>(length) : 0, std::ios::beg);
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    // The file may have shrunk since it was measured, so only what was read is kept.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

namespace {

// Reads errno, so call it before a cleanup such as close or unlink can overwrite it.
std::string lastError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // Interrupted before any byte went out: try again. A short write goes on from where it
        // stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool copyInto(int fd, const fs::path& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return true;  // nothing to keep
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (!writeAll(fd, chunk.data(), static_cast<std::size_t>(in.gcount()))) return false;
    }
    // The last, short chunk sets the fail bit along with eof, its bytes already written; stopping
    // without eof means a read error.
    return in.eof();
}

// Makes the rename itself survive a power loss.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> writeAtomically(const fs::path& file, const std::string& content,
                                           const fs::path* copyFirst) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();

    // One writer per process and file: the process id keeps two running games apart.
    const fs::path temp =
        folder / ("." + file.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return lastError("cannot write " + temp.string());

    // `content` follows the copy, so with `copyFirst` naming the target itself this appends.
    bool ok = (copyFirst == nullptr || copyInto(fd, *copyFirst)) &&
              writeAll(fd, content.data(), content.size());
    std::string error = ok ? "" : lastError("cannot write " + temp.string());
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = lastError("cannot flush " + temp.string());
    }
    // Closed even after a failure, but the first error is the one reported.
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
    syncFolder(folder);
    return std::nullopt;
}

}  // namespace store
