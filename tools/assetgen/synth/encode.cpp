/*
 * Turns rendered sound into 16-bit samples and stores them, either as a WAV with a header built
 * byte by byte or through an ffmpeg child process. Both writers take interleaved samples such as
 * toPcm makes, with a channel count that has to match them. FfmpegPipe is used in one order:
 * construct, write as often as needed, then finish, which is where a failed encode shows up. If an
 * exception cuts that short, its destructor still closes the socket and reaps the child.
 */
#include "tools/assetgen/synth/encode.hpp"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace assetgen::synth {

namespace {

// Clamping comes before the cast, because a larger value would not fit 16 bits: 1.7 becomes 32767,
// -1 becomes -32767, and 0.5 rounds from 16383.5 to 16384.
std::int16_t toSample(double x) {
    return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
}

void putLe(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<std::int16_t> toPcm(const Mono& sound) {
    std::vector<std::int16_t> pcm(sound.size());
    std::transform(sound.begin(), sound.end(), pcm.begin(), toSample);
    return pcm;
}

std::vector<std::int16_t> toPcm(const Stereo& sound) {
    std::vector<std::int16_t> pcm(sound.frames() * 2);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        pcm[2 * i] = toSample(sound.left[i]);
        pcm[2 * i + 1] = toSample(sound.right[i]);
    }
    return pcm;
}

void writeWav(const std::filesystem::path& out, const std::vector<std::int16_t>& pcm,
              int channels) {
    std::ofstream file(out, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    file.write("RIFF", 4);
    // The size field counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // chunk header make 36, then the samples.
    putLe(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    putLe(file, 16, 4);
    putLe(file, 1, 2);  // integer PCM
    putLe(file, static_cast<std::uint32_t>(channels), 2);
    putLe(file, kRate, 4);
    putLe(file, kRate * blockAlign, 4);
    putLe(file, blockAlign, 2);
    putLe(file, 16, 2);
    file.write("data", 4);
    putLe(file, dataBytes, 4);
    std::vector<char> bytes(pcm.size() * 2);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        // Unsigned first, so the shift works on plain bits: -2 is 0xfffe and goes out as fe, ff.
        const auto u = static_cast<std::uint16_t>(pcm[i]);
        bytes[2 * i] = static_cast<char>(u & 0xff);
        bytes[2 * i + 1] = static_cast<char>(u >> 8);
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Stream errors stick, so this one check also catches a file that never opened.
    if (!file) throw std::runtime_error("cannot write " + out.string());
}

std::vector<std::string> ffmpegArguments(const std::vector<std::string>& options,
                                         const std::filesystem::path& out) {
    std::vector<std::string> arguments = {"-hide_banner", "-nostats", "-loglevel", "error"};
    const std::vector<std::string> output = ffmpegOutput(options, out);
    arguments.insert(arguments.end(), output.begin(), output.end());
    return arguments;
}

std::vector<std::string> ffmpegOutput(const std::vector<std::string>& options,
                                      const std::filesystem::path& out) {
    std::vector<std::string> arguments = options;
    // ffmpeg applies options to the next file named, so these have to stand before `out`. -y
    // overwrites an old file without asking.
    for (std::string flag : {"-map_metadata", "-1", "-fflags", "+bitexact", "-flags", "+bitexact",
                             "-y", out.c_str()}) {
        arguments.push_back(std::move(flag));
    }
    return arguments;
}

void writeMp3(const std::filesystem::path& out, const std::vector<std::int16_t>& pcm, int channels,
              int kbps) {
    // Raw samples carry no header, so their format, rate and channels must be given ahead of -i.
    FfmpegPipe ffmpeg(ffmpegArguments(
        {"-f", "s16le", "-ar", std::to_string(kRate), "-ac", std::to_string(channels), "-i",
         "pipe:0", "-c:a", "libmp3lame", "-b:a", std::to_string(kbps) + "k"},
        out));
    ffmpeg.write(pcm.data(), pcm.size() * sizeof(std::int16_t));
    ffmpeg.finish();
}

FfmpegPipe::FfmpegPipe(const std::vector<std::string>& arguments) {
    // A socket rather than a pipe: a send to an ffmpeg that died returns an error instead of
    // raising SIGPIPE in the whole generator.
    int ends[2];
    // Close-on-exec keeps our end out of ffmpeg; holding a copy of it, ffmpeg would never see its
    // input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("ffmpeg: no socket");
    }
    std::vector<std::string> all{"ffmpeg"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must not grow or go away before the
    // spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on stdin does not inherit close-on-exec, so it survives into ffmpeg.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Were our copy of ffmpeg's end left open, a send would not fail when ffmpeg died.
    close(ends[1]);
    if (failed != 0) {
        // A constructor that throws gets no destructor call, so our end is closed by hand.
        close(ends[0]);
        throw std::runtime_error("ffmpeg cannot be started: " + std::string(strerror(failed)));
    }
    socket_ = ends[0];
    pid_ = pid;
}

FfmpegPipe::~FfmpegPipe() {
    // Close before waiting: ffmpeg reads until its input ends, and the wait would otherwise not
    // return.
    if (socket_ >= 0) close(socket_);
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

void FfmpegPipe::write(const void* data, std::size_t bytes) {
    const auto* at = static_cast<const char*>(data);
    while (bytes > 0) {
        // A send may take only part of the block, so the loop moves on by what was accepted.
        const ssize_t sent = send(socket_, at, bytes, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("ffmpeg stopped reading its input");
        }
        at += sent;
        bytes -= static_cast<std::size_t>(sent);
    }
}

void FfmpegPipe::finish() {
    close(socket_);
    // Both members are reset as they are released, so the destructor neither closes nor waits a
    // second time, even when the check below throws.
    socket_ = -1;
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    pid_ = -1;
    // An encoder whose end we could not see has not been seen to succeed.
    if (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("ffmpeg failed");
    }
}

}  // namespace assetgen::synth
