#pragma once
// The save store: five small text files in the documents directory, one value a line. What
// they hold is kept in memory, so that a question asked at every touch, cursor move or frame
// never reaches the disk: each file is read at its first query (after a start, a reset, a
// restore or the start's mending, which change the files), and each save the store hands over
// is what it then holds; a save that could not be written, and the facts after an append (which
// copies what the disk holds), are read back from the disk. Every write
// leaves either the old file or the new one (a temporary file beside it, flushed, then renamed over
// it). A line is read without a carriage return and blanks around it, and a single value is the
// last line that is not blank, so a file edited elsewhere still reads as it was meant.
//
// The writes go to the save writer (save_writer.hpp), so that play never waits on the disk: the
// resume point, the song, the items and the volume are written beside the game, and every read
// of a file waits for its writes first. A fact is on the disk when addVariable returns: the game
// may act on it at once (a door that opens for good), and a crash must not take it back.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/interfaces.hpp"
#include "store/save_writer.hpp"

namespace store {

inline constexpr const char* kVolumeFile = "volumeData.txt";
inline constexpr const char* kVariablesFile = "data.txt";
inline constexpr const char* kInventoryFile = "inventorydata.txt";
inline constexpr const char* kLocationFile = "currentLocation.txt";
inline constexpr const char* kSongFile = "currentSong.txt";

// How the resume point file says "none"; it is never stored, nor read as a scene.
inline constexpr const char* kNoResumePoint = "NA";

// The resume point comes first: a reset cut short must never leave Continue leading into a
// game whose facts are already gone.
inline constexpr std::array<const char*, 5> kSaveFiles = {kLocationFile, kVariablesFile,
                                                          kInventoryFile, kVolumeFile, kSongFile};

// The save files stay tiny; anything bigger than this is damage, and only this much of it is
// read: the tail of a single-value file, whose value is its last line.
inline constexpr std::size_t kMaxReadBytes = 1 << 20;
// The list files (facts, items) are read from their start up to this much, so that facts
// recorded after a damaged stretch are still found; a fact that could not be read back is not
// recorded.
inline constexpr std::size_t kMaxListBytes = 16 << 20;
// No name of the game is anywhere near this long: a longer line is junk, skipped whole (never
// read as a shorter name it begins or ends with).
inline constexpr std::size_t kLongestValue = 1024;

// $XDG_DATA_HOME/quarn, or ~/.local/share/quarn when that is unset.
std::filesystem::path defaultDocumentsDir();

class Store {
  public:
    Store(std::filesystem::path documents, engine::Console& console,
          SaveWriter::Mode writes = SaveWriter::kThisBuild);
    // Every save handed over is written first.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void addVariable(const std::string& name);
    bool findVariable(const std::string& name) const;
    // Every fact as it is read back, in the order recorded.
    std::vector<std::string> variables() const;
    int countVariablesStartingWith(const std::string& start) const;

    void saveInventory(const std::vector<std::string>& items);
    void getInventoryData(std::vector<std::string>& items) const;

    void saveCurrentLocation(const std::string& scene);
    // The resume point, or "" (also when it names no scene the game knows or would store); a
    // stored one that cannot be used is reported on the console, once a run.
    std::string getCurrentLocation() const;
    bool checkForValidSaveLocation(const std::string& scene) const;

    void saveCurrentSong(const std::string& song);
    std::string getCurrentSong() const;

    void saveVolume(double volume);
    double getVolumeSong() const;

    // Keeps the saved game as the previous one when it holds facts, items or a resume point,
    // empties all five files, then runs the reset hook (the inventory's reset). All of it or
    // nothing: when it fails (a full disk, a save file that cannot be read) the game is left as
    // it was and the reason is returned, after it is said on the console.
    std::optional<std::string> resetVariables();
    // Puts the previous game back, keeping the one it replaces in its place; the reason when
    // it cannot (nothing has changed then).
    std::optional<std::string> restorePrevious();
    // Start-up's mending, before anything is read: a reset or restore cut short is carried to
    // its end, and the temporary files that killed writes left behind are removed.
    void recover();

    void setResetHook(std::function<void()> hook) { resetHook_ = std::move(hook); }
    // Answers whether a scene may be a resume point (the game's menus may not): one that fails
    // it is never stored, and reads as no resume point.
    void setResumableRule(std::function<bool(const std::string&)> resumable) {
        resumable_ = std::move(resumable);
    }
    // Answers whether a scene name is one the game can go to; a stored resume point that fails
    // it reads as no resume point.
    void setSceneValidator(std::function<bool(const std::string&)> known) {
        knownScene_ = std::move(known);
    }

    // Answers whether an item name is one of the game's; the others in the inventory file are
    // left out (said on the console), since a name becomes a picture's path.
    void setItemValidator(std::function<bool(const std::string&)> known) {
        knownItem_ = std::move(known);
    }

    // Returns once every save handed over so far is on the disk, and says what they met. Anyone
    // who reads the save files other than through the store, or who may not come back (the game
    // suspended, closed, ended by a signal), calls it first.
    void flush();

    const std::filesystem::path& documents() const { return documents_; }

  private:
    std::filesystem::path file(const char* name) const { return documents_ / name; }
    struct ListFile {
        std::vector<std::string> lines;
        bool cut = false;  // longer than the list files' cap: its end is not read
    };
    // What one save file holds, as a read of it gives it.
    struct Held {
        ListFile list;                          // a list file's lines
        std::unordered_set<std::string> names;  // the same lines, to look a fact up
        std::string value;                      // a single-value file's last line not blank
        std::optional<std::string> bytes;       // the file's bytes, when it was read whole
        bool unreadable = false;                // there, but it cannot be read
    };
    static Held heldFrom(const char* name, const std::string& bytes);
    // The file as it is held, read first when it is not: once its saves are written.
    const Held& hold(const char* name) const;
    // Hands the writer the file's rewrite with `content`, after its old bytes when `keepOld` is
    // set (an append); a file that already holds `content` is left alone.
    void write(const char* name, std::string content, bool keepOld);
    // Waits for the writes of the file, and says what the writes so far met.
    void settle(const char* name) const;
    void sayNotices() const;
    void warnOnce(const std::string& key, const std::string& warning) const;
    bool holdsAGame() const;
    // Whether the resumable rule lets `scene` be a resume point ("NA" never is).
    bool mayResumeAt(const std::string& scene) const;
    void reportUnusableResumePoint(const std::string& why) const;

    std::filesystem::path documents_;
    engine::Console& console_;
    std::function<void()> resetHook_;
    std::function<bool(const std::string&)> resumable_;
    std::function<bool(const std::string&)> knownScene_;
    std::function<bool(const std::string&)> knownItem_;
    // Each trouble (an unwritable folder, an unreadable file, a resume point that cannot be
    // used) is reported once a run, then play goes on.
    mutable std::set<std::string> warned_;
    // The files as they are held, by name; one not here is read at its next query.
    mutable std::map<std::string, Held> held_;
    // Waiting for it changes nothing that the store holds, so a query may wait.
    mutable SaveWriter writer_;
};

}  // namespace store
