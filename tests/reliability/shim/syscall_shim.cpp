// Preloaded into the game by the reliability tests (LD_PRELOAD), it stands between the game and
// the system calls that make a save last or take one apart: renames, flushes and removals. Each
// such call on a path inside QUARN_SHIM_DIR is numbered and written to QUARN_SHIM_LOG as a line
//   rename SRC DST file|folder CONTENT     (CONTENT: a small file's bytes, "\n" as "\\n")
//   fsync PATH | fdatasync PATH | unlink PATH | unlinkat PATH | rmdir PATH | remove PATH
// and with QUARN_SHIM_KILL_AT=N the game is killed (SIGKILL), as a crash would end it, just
// before its Nth such call. With QUARN_SHIM_OPENS set, every open of a path inside the folder is
// logged too, as "open PATH", unnumbered: it is never a point to kill at.

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<long> calls{0};

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool inWatchedFolder(const char* path) {
    const char* dir = getenv("QUARN_SHIM_DIR");
    return dir != nullptr && path != nullptr && strncmp(path, dir, strlen(dir)) == 0;
}

// The path a descriptor is open on, or of `name` under it.
void pathOf(int fd, const char* name, char* out, size_t size) {
    if (name != nullptr && (name[0] == '/' || fd == AT_FDCWD)) {
        snprintf(out, size, "%s", name);
        return;
    }
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX] = {};
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n < 0) target[0] = '\0';
    if (name == nullptr) {
        snprintf(out, size, "%s", target);
    } else {
        snprintf(out, size, "%s/%s", target, name);
    }
}

using Open = int (*)(const char*, int, ...);

void append(const char* line) {
    const char* log = getenv("QUARN_SHIM_LOG");
    if (log == nullptr) return;
    const int fd = real<Open>("open")(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const ssize_t ignored = write(fd, line, strlen(line));
    (void)ignored;
    close(fd);
}

// A small file's bytes for the log, line feeds written as "\n"; "..." for a bigger one.
void contentOf(const char* path, char* out, size_t size) {
    out[0] = '\0';
    const int fd = real<Open>("open")(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    char bytes[512];
    const ssize_t n = read(fd, bytes, sizeof bytes);
    close(fd);
    if (n < 0) return;
    if (n == static_cast<ssize_t>(sizeof bytes)) {
        snprintf(out, size, "...");
        return;
    }
    size_t at = 0;
    for (ssize_t i = 0; i < n && at + 3 < size; ++i) {
        if (bytes[i] == '\n') {
            out[at++] = '\\';
            out[at++] = 'n';
        } else {
            out[at++] = bytes[i];
        }
    }
    out[at] = '\0';
}

// Numbers the call, dies before it when told to, and logs it.
void heard(const char* call, const char* path, const char* second = nullptr) {
    if (!inWatchedFolder(path)) return;
    const long number = ++calls;
    const char* killAt = getenv("QUARN_SHIM_KILL_AT");
    if (killAt != nullptr && atol(killAt) == number) kill(getpid(), SIGKILL);
    static char line[PATH_MAX * 2 + 1024];
    if (second == nullptr) {
        snprintf(line, sizeof line, "%s %s\n", call, path);
    } else {
        struct stat info {};
        const bool folder = lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
        char content[1100];
        contentOf(path, content, sizeof content);
        snprintf(line, sizeof line, "%s %s %s %s %s\n", call, path, second,
                 folder ? "folder" : "file", folder ? "" : content);
    }
    append(line);
}

// Logs an open of a path inside the folder, when opens are watched.
void opened(int dir, const char* name) {
    const char* folder = getenv("QUARN_SHIM_DIR");
    if (getenv("QUARN_SHIM_OPENS") == nullptr || folder == nullptr || name == nullptr) return;
    char path[PATH_MAX];
    pathOf(dir, name, path, sizeof path);
    const size_t length = strlen(folder);
    if (strncmp(path, folder, length) != 0 || path[length] != '/') return;
    static char line[PATH_MAX + 16];
    snprintf(line, sizeof line, "open %s\n", path);
    append(line);
}

// The mode an open's flags call for, from its variadic arguments.
#define MODE_OF(flags)                                                \
    mode_t mode = 0;                                                  \
    if (((flags)&O_CREAT) != 0 || ((flags)&O_TMPFILE) == O_TMPFILE) { \
        va_list more;                                                 \
        va_start(more, flags);                                        \
        mode = static_cast<mode_t>(va_arg(more, int));                \
        va_end(more);                                                 \
    }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    MODE_OF(flags);
    opened(AT_FDCWD, path);
    return real<Open>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    MODE_OF(flags);
    opened(AT_FDCWD, path);
    return real<Open>("open64")(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    MODE_OF(flags);
    opened(dir, path);
    return real<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    MODE_OF(flags);
    opened(dir, path);
    return real<int (*)(int, const char*, int, ...)>("openat64")(dir, path, flags, mode);
}

FILE* fopen(const char* path, const char* how) {
    opened(AT_FDCWD, path);
    return real<FILE* (*)(const char*, const char*)>("fopen")(path, how);
}

FILE* fopen64(const char* path, const char* how) {
    opened(AT_FDCWD, path);
    return real<FILE* (*)(const char*, const char*)>("fopen64")(path, how);
}

int rename(const char* from, const char* to) {
    heard("rename", from, to);
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    char a[PATH_MAX], b[PATH_MAX];
    pathOf(fromDir, from, a, sizeof a);
    pathOf(toDir, to, b, sizeof b);
    heard("rename", a, b);
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    char a[PATH_MAX], b[PATH_MAX];
    pathOf(fromDir, from, a, sizeof a);
    pathOf(toDir, to, b, sizeof b);
    heard("rename", a, b);
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromDir, from, toDir, to, flags);
}

int fsync(int fd) {
    char path[PATH_MAX];
    pathOf(fd, nullptr, path, sizeof path);
    heard("fsync", path);
    return real<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    char path[PATH_MAX];
    pathOf(fd, nullptr, path, sizeof path);
    heard("fdatasync", path);
    return real<int (*)(int)>("fdatasync")(fd);
}

int unlink(const char* path) {
    heard("unlink", path);
    return real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int dir, const char* name, int flags) {
    char path[PATH_MAX];
    pathOf(dir, name, path, sizeof path);
    heard("unlinkat", path);
    return real<int (*)(int, const char*, int)>("unlinkat")(dir, name, flags);
}

int rmdir(const char* path) {
    heard("rmdir", path);
    return real<int (*)(const char*)>("rmdir")(path);
}

int remove(const char* path) {
    heard("remove", path);
    return real<int (*)(const char*)>("remove")(path);
}

}  // extern "C"
