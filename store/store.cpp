#include "store/store.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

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
// line without a line feed still counts. A line longer than any name is junk and left out whole.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        if (end - start <= kLongestValue)
            lines.push_back(trimmed(bytes.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

bool isListFile(const char* name) {
    return std::string_view(name) == kVariablesFile || std::string_view(name) == kInventoryFile;
}

// How much of a file a read takes: a list file from its head, a single-value file its tail.
std::size_t readingCap(const char* name) {
    return isListFile(name) ? kMaxListBytes : kMaxReadBytes;
}

// Up to `cap` bytes of whole lines from the head of `bytes` (or its tail): a line the cap cuts is
// left out, never read as the shorter name it begins (or ends) with. Whether the cap cut them,
// in `cut`.
std::string wholeLines(const std::string& bytes, std::size_t cap, bool tail, bool& cut) {
    cut = bytes.size() > cap;
    if (!cut) return bytes;
    if (tail) {
        const std::size_t feed = bytes.find('\n', bytes.size() - cap - 1);
        return feed == std::string::npos ? "" : bytes.substr(feed + 1);
    }
    const std::size_t feed = bytes.rfind('\n', cap - 1);
    return feed == std::string::npos ? "" : bytes.substr(0, feed + 1);
}

// Junk from a damaged file: control characters (a NUL byte included) never belong to a scene
// name, a song or an item.
bool isPlainText(const std::string& line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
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

// A folder where a save file belongs would refuse this save and every one after it (a new game
// could never start afresh): it is kept, under a name of its own. What to say when one was.
std::optional<std::string> moveAsideFolderAt(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return std::nullopt;
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside = path.string() + ".folder-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) return std::nullopt;
        return "quarn: a folder stood where " + path.string() + " belongs; it is kept as " +
               aside.string();
    }
    return std::nullopt;
}

// The whole write of one save file, as the writer runs it.
std::vector<Notice> saveFile(const fs::path& path, const std::string& content, bool keepOld) {
    // Most saves repeat what is there (the same song at every touch): no need to wear the disk.
    if (!keepOld && readCapped(path, content.size() + 1, false) == content) return {};
    std::vector<Notice> met;
    if (!keepOld) {
        if (auto moved = moveAsideFolderAt(path)) met.push_back({*moved, *moved});
    }
    if (isUnreadable(path)) {
        // Someone else's file, or one without permission: replacing it would lose it for good.
        met.push_back(
            {path.string(),
             "quarn: cannot read " + path.string() + "; it is left as it is, and not saved over",
             path.filename().string()});
        return met;
    }
    if (const auto error = writeAtomically(path, content, keepOld ? &path : nullptr)) {
        met.push_back(
            {"unwritable",
             "quarn: the game cannot be saved (" + *error + "); playing on without saving",
             path.filename().string()});
    }
    return met;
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

Store::Store(fs::path documents, engine::Console& console, SaveWriter::Mode writes)
    : documents_(std::move(documents)), console_(console), writer_(writes) {}

Store::~Store() {
    flush();
}

Store::Held Store::heldFrom(const char* name, const std::string& bytes) {
    Held held;
    const bool list = isListFile(name);
    const std::string lines = wholeLines(bytes, readingCap(name), !list, held.list.cut);
    if (!held.list.cut) held.bytes = bytes;
    held.list.lines = splitLines(lines);
    if (list) {
        held.names.insert(held.list.lines.begin(), held.list.lines.end());
    } else {
        // Blank lines after the value, as an editor may leave them, are not the value.
        const auto last = std::find_if(held.list.lines.rbegin(), held.list.lines.rend(),
                                       [](const std::string& line) { return !line.empty(); });
        if (last != held.list.lines.rend()) held.value = *last;
        held.list.lines.clear();
    }
    return held;
}

const Store::Held& Store::hold(const char* name) const {
    settle(name);
    if (const auto found = held_.find(name); found != held_.end()) return found->second;
    const fs::path path = file(name);
    // One byte past the cap, to know whether the file goes on.
    const auto bytes = readCapped(path, readingCap(name) + 1, !isListFile(name));
    Held held;
    if (bytes) {
        held = heldFrom(name, *bytes);
    } else {
        held.unreadable = isUnreadable(path);
    }
    return held_[name] = std::move(held);
}

void Store::write(const char* name, std::string content, bool keepOld) {
    sayNotices();
    if (!keepOld) {
        const auto found = held_.find(name);
        // Most saves repeat what is there (the same song at every touch): no need to wear the disk.
        if (found != held_.end() && found->second.bytes == content) return;
        held_[name] = heldFrom(name, content);
    }
    writer_.hand(name, [path = file(name), content = std::move(content), keepOld] {
        return saveFile(path, content, keepOld);
    });
}

void Store::settle(const char* name) const {
    writer_.await(name);
    sayNotices();
}

void Store::flush() {
    writer_.awaitAll();
    sayNotices();
}

void Store::sayNotices() const {
    for (const Notice& notice : writer_.takeNotices()) {
        // The file holds what it held before: it is read again.
        if (!notice.unsaved.empty()) held_.erase(notice.unsaved);
        warnOnce(notice.key, notice.line);
    }
}

void Store::warnOnce(const std::string& key, const std::string& warning) const {
    if (warned_.insert(key).second) console_.warn(warning);
}

void Store::addVariable(const std::string& name) {
    const Held& facts = hold(kVariablesFile);
    if (facts.names.count(name) > 0) return;
    const fs::path path = file(kVariablesFile);
    if (isUnreadable(path)) {
        // A new file would replace every fact saved so far.
        console_.warn("quarn: cannot read " + path.string() + "; \"" + name + "\" is not saved");
        return;
    }
    if (facts.list.cut) {
        std::error_code ignored;
        // Past the cap it would never be read back: a fact lost without a word.
        warnOnce(kVariablesFile, "quarn: " + path.string() + " is larger than a save can be (" +
                                     std::to_string(fs::file_size(path, ignored) >> 20) +
                                     " MB, damaged?); facts are not saved in it any more");
        return;
    }
    // Appending: the old lines are copied as they are.
    const bool unterminated = facts.bytes && !facts.bytes->empty() && facts.bytes->back() != '\n';
    const std::string appended = (unterminated ? "\n" : "") + name + "\n";
    write(kVariablesFile, appended, true);
    // On the disk before the game goes on, with every save handed over before it: a crash never
    // takes back a fact once recorded, and the folder never holds one without the resume point
    // the game had then. Awaited, an append never waits where a newer one could replace it.
    flush();
    // Read back at the next question: what the append copied is what the disk held then.
    held_.erase(kVariablesFile);
}

bool Store::findVariable(const std::string& name) const {
    return hold(kVariablesFile).names.count(name) > 0;
}

std::vector<std::string> Store::variables() const {
    return hold(kVariablesFile).list.lines;
}

int Store::countVariablesStartingWith(const std::string& start) const {
    const std::vector<std::string>& lines = hold(kVariablesFile).list.lines;
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.compare(0, start.size(), start) == 0;
    }));
}

void Store::saveInventory(const std::vector<std::string>& items) {
    std::string content;
    for (const std::string& item : items) content += item + "\n";
    write(kInventoryFile, content, false);
}

void Store::getInventoryData(std::vector<std::string>& items) const {
    std::unordered_set<std::string> seen(items.begin(), items.end());
    std::vector<std::string> strangers;
    for (const std::string& line : hold(kInventoryFile).list.lines) {
        if (line.empty() || seen.count(line) > 0) continue;  // a damaged file may repeat lines
        if (!isPlainText(line) || (knownItem_ && !knownItem_(line))) {
            strangers.push_back(line);
            continue;
        }
        seen.insert(line);
        items.push_back(line);
    }
    if (strangers.empty()) return;
    std::string named;
    for (std::size_t i = 0; i < std::min<std::size_t>(strangers.size(), 3); ++i) {
        named += (i == 0 ? "\"" : ", \"") + printable(strangers[i]) + "\"";
    }
    console_.warn("quarn: " + file(kInventoryFile).string() + " names " +
                  std::to_string(strangers.size()) + " thing(s) the game has no item for (" +
                  named + (strangers.size() > 3 ? ", ..." : "") + "); they are left out");
}

bool Store::mayResumeAt(const std::string& scene) const {
    return scene != kNoResumePoint && (!resumable_ || resumable_(scene));
}

bool Store::checkForValidSaveLocation(const std::string& scene) const {
    console_.diagnostic(scene.substr(0, 4));
    return mayResumeAt(scene);
}

void Store::saveCurrentLocation(const std::string& scene) {
    if (!checkForValidSaveLocation(scene)) return;
    write(kLocationFile, scene + "\n", false);
}

std::string Store::getCurrentLocation() const {
    const fs::path path = file(kLocationFile);
    const Held& held = hold(kLocationFile);
    const std::string scene = held.value;
    if (scene.empty()) {
        if (held.unreadable) reportUnusableResumePoint("cannot read " + path.string());
        return "";
    }
    // Continue must never lead nowhere, nor into a menu: only a scene the game would store.
    if (!isPlainText(scene) || !mayResumeAt(scene) || (knownScene_ && !knownScene_(scene))) {
        reportUnusableResumePoint(path.string() + " holds \"" + printable(scene) +
                                  "\", which is no scene to go back to");
        return "";
    }
    return scene;
}

void Store::reportUnusableResumePoint(const std::string& why) const {
    warnOnce("resume point", "quarn: the saved game cannot be continued (" + why +
                                 "); New Game keeps it in " +
                                 (documents_ / kPreviousFolder).string() +
                                 " and quarn --restore-previous brings it back");
}

void Store::saveCurrentSong(const std::string& song) {
    write(kSongFile, song + "\n", false);
}

std::string Store::getCurrentSong() const {
    const std::string& song = hold(kSongFile).value;
    return isPlainText(song) ? song : "";
}

void Store::saveVolume(double volume) {
    volume = std::isnan(volume) ? 1.0 : std::clamp(volume, 0.0, 1.0);
    write(kVolumeFile, engine::decimalText(volume, 14) + "\n", false);
}

double Store::getVolumeSong() const {
    const std::string& line = hold(kVolumeFile).value;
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

std::optional<std::string> Store::resetVariables() {
    flush();
    for (const char* name : kSaveFiles) {
        if (const auto moved = moveAsideFolderAt(file(name))) console_.warn(*moved);
    }
    if (const auto error = emptyGame(documents_, kSaveFiles, holdsAGame())) {
        console_.warn("quarn: the saved game is not erased, and a new one could not be saved (" +
                      *error + ")");
        return error;
    }
    held_.clear();  // the files are empty now
    if (resetHook_) resetHook_();
    return std::nullopt;
}

std::optional<std::string> Store::restorePrevious() {
    flush();
    const auto error = swapWithPrevious(documents_, kSaveFiles);
    held_.clear();  // the files hold the game that came back
    return error;
}

void Store::recover() {
    flush();
    if (const auto error = finishInterruptedChange(documents_, kSaveFiles)) {
        console_.warn("quarn: a reset or restore cut short could not be finished (" + *error +
                      "); the next start tries again");
    }
    removeLeftovers(documents_, kSaveFiles);
    held_.clear();  // the files hold what the change cut short left
}

}  // namespace store
