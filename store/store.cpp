#include "store/store.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/atomic_file.hpp"
#include "engine/decimal_text.hpp"
#include "store/previous_game.hpp"

namespace store {

namespace fs = std::filesystem;
using engine::readCapped;
using engine::writeAtomically;

namespace {

std::string trimmed(const std::string& text) {
    const char* space = " \t\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The values of the lines, without line feeds, carriage returns and blanks around them; a last
// line without a line feed still counts. When the read was cut at the cap, the cut line is
// dropped rather than read as something it is not.
std::vector<std::string> splitLines(const std::string& bytes, bool cut) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            if (!cut) lines.push_back(trimmed(bytes.substr(start)));
            break;
        }
        lines.push_back(trimmed(bytes.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// Junk from a damaged file: control characters (a NUL byte included) never belong to a scene
// name, a song or an item.
bool isPlainText(const std::string& line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// There, but not a regular file that can be read (a folder, a FIFO, no permission).
bool isUnreadable(const fs::path& file) {
    if (readCapped(file, 0, false)) return false;
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

// The menus and pass-through scenes: never stored, so never a game to continue.
bool isResumable(const std::string& scene) {
    static const std::array<const char*, 6> kNotResumable = {
        "StartMenu", "OtherGamesMenu", "returnGame", "resetGame", "fileSave", "creditsMenu"};
    for (const char* menu : kNotResumable) {
        if (scene == menu) return false;
    }
    return scene.compare(0, 4, "game") != 0;
}

// A damaged value as the console may show it: control bytes as '?', and not too long.
std::string printable(std::string text) {
    constexpr std::size_t kLongest = 60;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return text;
}

}  // namespace

fs::path defaultDocumentsDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "quarn";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') return fs::temp_directory_path() / "quarn";
    return fs::path(home) / ".local" / "share" / "quarn";
}

Store::Store(fs::path documents, engine::Console& console)
    : documents_(std::move(documents)), console_(console) {}

std::vector<std::string> Store::readLines(const char* name) const {
    const auto bytes = readCapped(file(name), kMaxReadBytes, false);
    if (!bytes) return {};
    return splitLines(*bytes, bytes->size() == kMaxReadBytes);
}

std::string Store::readLastLine(const char* name) const {
    const auto bytes = readCapped(file(name), kMaxReadBytes, true);
    if (!bytes) return "";
    // Blank lines after the value, as an editor may leave them, are not the value.
    const std::vector<std::string> lines = splitLines(*bytes, false);
    const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                   [](const std::string& line) { return !line.empty(); });
    return last == lines.rend() ? "" : *last;
}

bool Store::write(const char* name, const std::string& content, bool keepOld) {
    const fs::path path = file(name);
    // Most saves repeat what is there (the same song at every touch): no need to wear the disk.
    if (!keepOld && readCapped(path, content.size() + 1, false) == content) return true;
    if (!keepOld) moveAsideFolderAt(path);
    const auto error = writeAtomically(path, content, keepOld ? &path : nullptr);
    if (!error) return true;
    if (!warnedUnwritable_) {
        warnedUnwritable_ = true;
        console_.warn("quarn: the game cannot be saved (" + *error +
                      "); playing on without saving");
    }
    return false;
}

void Store::moveAsideFolderAt(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return;
    // A folder where a save file belongs would refuse this save and every one after it (a new
    // game could never start afresh): it is kept, under a name of its own.
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside = path.string() + ".folder-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (!ec)
            console_.warn("quarn: a folder stood where " + path.string() +
                          " belongs; it is kept as " + aside.string());
        return;
    }
}

void Store::addVariable(const std::string& name) {
    const fs::path path = file(kVariablesFile);
    const auto head = readCapped(path, kMaxReadBytes, false);
    if (!head) {
        if (isUnreadable(path)) {
            // A new file would replace every fact saved so far.
            console_.warn("quarn: cannot read " + path.string() + "; \"" + name +
                          "\" is not saved");
            return;
        }
        write(kVariablesFile, name + "\n", false);
        return;
    }
    const std::vector<std::string> lines = splitLines(*head, head->size() == kMaxReadBytes);
    if (std::find(lines.begin(), lines.end(), name) != lines.end()) return;
    // Appending: the old lines are copied as they are, even past the read cap.
    const auto last = readCapped(path, 1, true);
    const bool unterminated = last && !last->empty() && last->back() != '\n';
    write(kVariablesFile, (unterminated ? "\n" : "") + name + "\n", true);
}

bool Store::findVariable(const std::string& name) const {
    for (const std::string& line : readLines(kVariablesFile)) {
        console_.diagnostic("var =" + line);
        if (line == name) return true;
    }
    return false;
}

int Store::getMapCount() const {
    const std::vector<std::string> lines = readLines(kVariablesFile);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.compare(0, 4, "MapA") == 0;
    }));
}

void Store::saveInventory(const std::vector<std::string>& items) {
    std::string content;
    for (const std::string& item : items) content += item + "\n";
    write(kInventoryFile, content, false);
}

void Store::getInventoryData(std::vector<std::string>& items) const {
    for (const std::string& line : readLines(kInventoryFile)) {
        if (!line.empty() && isPlainText(line)) items.push_back(line);
    }
}

bool Store::checkForValidSaveLocation(const std::string& scene) const {
    console_.diagnostic(scene.substr(0, 4));
    return isResumable(scene);
}

void Store::saveCurrentLocation(const std::string& scene) {
    if (!checkForValidSaveLocation(scene) || scene == "NA") return;
    write(kLocationFile, scene + "\n", false);
}

std::string Store::getCurrentLocation() const {
    const fs::path path = file(kLocationFile);
    const std::string scene = readLastLine(kLocationFile);
    if (scene.empty()) {
        if (isUnreadable(path)) reportUnusableResumePoint("cannot read " + path.string());
        return "";
    }
    // Continue must never lead nowhere, nor into a menu: only a scene the game would store.
    if (!isPlainText(scene) || !isResumable(scene) || scene == "NA" ||
        (knownScene_ && !knownScene_(scene))) {
        reportUnusableResumePoint(path.string() + " holds \"" + printable(scene) +
                                  "\", which is no scene to go back to");
        return "";
    }
    return scene;
}

void Store::reportUnusableResumePoint(const std::string& why) const {
    if (warnedUnusable_) return;
    warnedUnusable_ = true;
    console_.warn("quarn: the saved game cannot be continued (" + why + "); New Game keeps it in " +
                  (documents_ / kPreviousFolder).string() +
                  " and quarn --restore-previous brings it back");
}

void Store::saveCurrentSong(const std::string& song) {
    write(kSongFile, song + "\n", false);
}

std::string Store::getCurrentSong() const {
    const std::string song = readLastLine(kSongFile);
    return isPlainText(song) ? song : "";
}

void Store::saveVolume(double volume) {
    volume = std::isnan(volume) ? 1.0 : std::clamp(volume, 0.0, 1.0);
    write(kVolumeFile, engine::decimalText(volume, 14) + "\n", false);
}

double Store::getVolumeSong() const {
    const std::string line = readLastLine(kVolumeFile);
    const std::optional<double> volume = engine::parseDecimal(line);
    if (!volume || !std::isfinite(*volume)) return 1;
    return std::clamp(*volume, 0.0, 1.0);
}

bool Store::holdsAGame() const {
    for (const char* name : {kLocationFile, kVariablesFile, kInventoryFile}) {
        const auto bytes = readCapped(file(name), kMaxReadBytes, false);
        if (bytes && bytes->find_first_not_of(" \t\r\n") != std::string::npos) return true;
    }
    return false;
}

void Store::resetVariables() {
    if (holdsAGame()) {
        if (const auto error = keepPrevious(documents_, kSaveFiles)) {
            console_.warn("quarn: the saved game is not erased: it could not be kept first (" +
                          *error + ")");
            return;
        }
    }
    for (const char* name : kSaveFiles) {
        if (!write(name, "", false)) return;
    }
    if (resetHook_) resetHook_();
}

std::optional<std::string> Store::restorePrevious() {
    return swapWithPrevious(documents_, kSaveFiles);
}

void Store::removeLeftovers() {
    store::removeLeftovers(documents_, kSaveFiles);
}

}  // namespace store
