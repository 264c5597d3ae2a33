// The driver keeps a manifest of the fingerprints of what it made; an asset is stale when its file
// is missing or its fingerprint (or the generator's version) differs from the manifest's.

#include "tools/assetgen/driver.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

std::string hashText(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    std::ostringstream out;
    out << std::hex << hash;
    return out.str();
}

std::string fingerprintOf(const Asset& asset) {
    return hashText(std::string(kGeneratorVersion) + "\n" + asset.fingerprint);
}

// path -> fingerprint hash
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) {
            manifest[line.substr(tab + 1)] = line.substr(0, tab);
        }
    }
    return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [path, hash] : manifest) {
            out << hash << '\t' << path << '\n';
        }
        out.flush();
        if (!out) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    fs::rename(temporary, file);
}

// "Images/Continue.png" -> "Images/Continue.part.png": beside the final file and with its
// extension, since some encoders choose the format by it.
fs::path temporaryFor(const fs::path& final) {
    fs::path temporary = final;
    temporary.replace_filename(final.stem().string() + ".part" + final.extension().string());
    return temporary;
}

// Several builds share one assets folder and may bring it up to date at once: each run holds
// this lock throughout, so a second run waits and then finds the first one's work done.
class FolderLock {
  public:
    FolderLock(const fs::path& folder, std::ostream& log) {
        const fs::path file = folder / kLockName;
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        log << "waiting for another assetgen run in " << folder.string() << std::endl;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                throw std::runtime_error("cannot lock " + file.string());
            }
        }
    }
    ~FolderLock() { ::close(fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

// What a run that was killed left half-made: the temporaries (see temporaryFor) and their
// scratch files, all with ".part." in their names.
void removeLeftovers(const fs::path& folder) {
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            entry.path().filename().string().find(".part.") != std::string::npos) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        std::error_code ignored;
        fs::remove(leftover, ignored);
    }
}

// `path` under another of its extensions: "Film.mp4", ".webm" -> "Film.webm".
fs::path withExtension(fs::path path, const std::string& extension) {
    return path.replace_extension(extension);
}

// The files one asset's recipe writes, relative to the assets folder: its own first.
std::vector<std::string> filesOf(const Asset& asset) {
    std::vector<std::string> files{asset.path};
    for (const std::string& extension : asset.alsoAs) {
        files.push_back(withExtension(asset.path, extension).string());
    }
    return files;
}

void checkUnique(const Catalog& catalog) {
    std::set<std::string> seen;
    for (const Asset& asset : catalog.assets()) {
        for (const std::string& file : filesOf(asset)) {
            if (!seen.insert(file).second) {
                throw std::logic_error("the catalogue names " + file + " twice");
            }
        }
    }
}

}  // namespace

RunResult bringUpToDate(const Catalog& catalog, const fs::path& outDir, int threads,
                        std::ostream& log) {
    checkUnique(catalog);
    fs::create_directories(outDir);
    const FolderLock lock(outDir, log);
    removeLeftovers(outDir);
    const fs::path manifestFile = outDir / kManifestName;
    const Manifest recorded = readManifest(manifestFile);

    Manifest current;  // what is on disk and matches its recipe
    std::vector<const Asset*> stale;
    for (const Asset& asset : catalog.assets()) {
        const auto found = recorded.find(asset.path);
        const auto files = filesOf(asset);
        const bool fresh = found != recorded.end() && found->second == fingerprintOf(asset) &&
                           std::all_of(files.begin(), files.end(), [&](const std::string& file) {
                               return fs::exists(outDir / file);
                           });
        if (fresh) {
            current[asset.path] = found->second;
        } else {
            stale.push_back(&asset);
        }
    }
    std::stable_sort(stale.begin(), stale.end(),
                     [](const Asset* a, const Asset* b) { return a->cost > b->cost; });
    writeManifest(manifestFile, current);

    std::mutex mutex;  // guards current, result, log and the manifest file
    std::atomic<std::size_t> next = 0;
    std::size_t started = 0;
    RunResult result;
    const auto work = [&] {
        for (std::size_t i = next++; i < stale.size(); i = next++) {
            const Asset& asset = *stale[i];
            const fs::path final = outDir / asset.path;
            const fs::path temporary = temporaryFor(final);
            {
                const std::lock_guard lock(mutex);
                log << ++started << " of " << stale.size() << ": " << asset.path << std::endl;
            }
            try {
                fs::create_directories(final.parent_path());
                asset.make(temporary);
                if (!fs::exists(temporary)) {
                    throw std::runtime_error("the recipe wrote nothing");
                }
                for (const std::string& extension : asset.alsoAs) {
                    if (!fs::exists(withExtension(temporary, extension))) {
                        throw std::runtime_error("the recipe wrote no " + extension);
                    }
                }
                for (const std::string& extension : asset.alsoAs) {
                    fs::rename(withExtension(temporary, extension),
                               withExtension(final, extension));
                }
                fs::rename(temporary, final);
                const std::lock_guard lock(mutex);
                current[asset.path] = fingerprintOf(asset);
                writeManifest(manifestFile, current);
                ++result.made;
            } catch (const std::exception& error) {
                std::error_code ignored;
                fs::remove(temporary, ignored);
                for (const std::string& extension : asset.alsoAs) {
                    fs::remove(withExtension(temporary, extension), ignored);
                }
                const std::lock_guard lock(mutex);
                log << "failed: " << asset.path << ": " << error.what() << std::endl;
                ++result.failed;
            }
        }
    };
    std::vector<std::thread> workers;
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(stale.size())));
    for (int i = 0; i < count; ++i) {
        workers.emplace_back(work);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return result;
}

}  // namespace assetgen
