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

// The web copy's path beside its asset: "Film.mp4" -> "Film.webm"; empty without one.
std::string webCopyOf(const Asset& asset) {
    if (asset.webCopy.empty()) return {};
    return fs::path(asset.path).replace_extension(asset.webCopy).string();
}

void checkUnique(const Catalog& catalog) {
    std::set<std::string> seen;
    for (const Asset& asset : catalog.assets()) {
        for (const std::string& file : {asset.path, webCopyOf(asset)}) {
            if (!file.empty() && !seen.insert(file).second) {
                throw std::logic_error("the catalogue names " + file + " twice");
            }
        }
    }
}

// One recipe's run: the asset, its web copy, or both in one pass.
struct Job {
    const Asset* asset;
    bool own;
    bool copy;
};

}  // namespace

RunResult bringUpToDate(const Catalog& catalog, const fs::path& outDir, int threads,
                        WebCopies webCopies, std::ostream& log) {
    checkUnique(catalog);
    fs::create_directories(outDir);
    const FolderLock lock(outDir, log);
    removeLeftovers(outDir);
    const fs::path manifestFile = outDir / kManifestName;
    const Manifest recorded = readManifest(manifestFile);

    Manifest current;  // what is on disk and matches its recipe
    std::vector<Job> stale;
    for (const Asset& asset : catalog.assets()) {
        const std::string fingerprint = fingerprintOf(asset);
        const auto fresh = [&](const std::string& file) {
            const auto found = recorded.find(file);
            return !file.empty() && found != recorded.end() && found->second == fingerprint &&
                   fs::exists(outDir / file);
        };
        const std::string copy = webCopyOf(asset);
        const bool ownFresh = fresh(asset.path), copyFresh = fresh(copy);
        if (ownFresh) current[asset.path] = fingerprint;
        if (copyFresh) current[copy] = fingerprint;
        const bool copyWanted = webCopies == WebCopies::Made && !copy.empty() && !copyFresh;
        if (!ownFresh || copyWanted) stale.push_back({&asset, !ownFresh, copyWanted});
    }
    std::stable_sort(stale.begin(), stale.end(),
                     [](const Job& a, const Job& b) { return a.asset->cost > b.asset->cost; });
    writeManifest(manifestFile, current);

    std::mutex mutex;  // guards current, result, log and the manifest file
    std::atomic<std::size_t> next = 0;
    std::size_t started = 0;
    RunResult result;
    const auto work = [&] {
        for (std::size_t i = next++; i < stale.size(); i = next++) {
            const Job& job = stale[i];
            const Asset& asset = *job.asset;
            // What this job writes, each to a temporary beside its final name first.
            std::vector<std::string> files;
            if (job.own) files.push_back(asset.path);
            if (job.copy) files.push_back(webCopyOf(asset));
            const auto temporary = [&](const std::string& file) {
                return temporaryFor(outDir / file);
            };
            {
                const std::lock_guard lock(mutex);
                log << ++started << " of " << stale.size() << ": " << files.front();
                if (files.size() > 1) log << " and " << files.back();
                log << std::endl;
            }
            try {
                fs::create_directories((outDir / asset.path).parent_path());
                if (job.copy) {
                    asset.makeWithWebCopy(job.own ? temporary(asset.path) : fs::path(),
                                          temporary(webCopyOf(asset)));
                } else {
                    asset.make(temporary(asset.path));
                }
                for (const std::string& file : files) {
                    if (!fs::exists(temporary(file))) {
                        throw std::runtime_error("the recipe wrote no " + file);
                    }
                }
                for (const std::string& file : files) {
                    fs::rename(temporary(file), outDir / file);
                }
                const std::lock_guard lock(mutex);
                for (const std::string& file : files) {
                    current[file] = fingerprintOf(asset);
                }
                writeManifest(manifestFile, current);
                ++result.made;
            } catch (const std::exception& error) {
                std::error_code ignored;
                for (const std::string& file : files) {
                    fs::remove(temporary(file), ignored);
                }
                const std::lock_guard lock(mutex);
                log << "failed: " << files.front() << ": " << error.what() << std::endl;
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
