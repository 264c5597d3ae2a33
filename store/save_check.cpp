/*
 * Holds a save folder to a strict form and reports each departure as a line of text.
 * saveFolderFaults walks kSaveFiles, passes over missing files and hands the bytes of readable
 * ones to linesOf, which adds faults of form to the shared list and returns the lines. Those are
 * then judged by kind: lists for doubles, single values against the caller's rules.
 */
#include "store/save_check.hpp"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/atomic_file.hpp"
#include "engine/decimal_text.hpp"
#include "store/store.hpp"

namespace store {

namespace {

// The faults of one file's form, and its lines.
std::vector<std::string> linesOf(const std::string& name, const std::string& content,
                                 std::vector<std::string>& faults) {
    std::vector<std::string> lines;
    if (content.empty()) return lines;
    if (content.back() != '\n') faults.push_back(name + ": the last line has no line feed (torn)");
    if (content.find('\0') != std::string::npos) faults.push_back(name + ": a NUL byte");
    if (content.find('\r') != std::string::npos) faults.push_back(name + ": a carriage return");
    std::istringstream in(content);
    // A closing line feed yields no extra line: "a\n\nb\n" gives "a", "" and "b", so an empty one
    // is a real blank line.
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) faults.push_back(name + ": a blank line");
        lines.push_back(line);
    }
    return lines;
}

bool isVolume(const std::string& text) {
    const std::optional<double> volume = engine::parseDecimal(text);
    // NaN would fail both comparisons. A volume of 1.5 is a fault here, though
    // Store::getVolumeSong clamps it to 1.
    return volume && *volume >= 0 && *volume <= 1;
}

}  // namespace

std::vector<std::string> saveFolderFaults(const std::filesystem::path& folder,
                                          const SaveRules& rules) {
    std::vector<std::string> faults;
    for (const char* name : kSaveFiles) {
        const std::filesystem::path path = folder / name;
        std::error_code ec;
        // Looks at a link itself, not its target, so a symbolic link is reported as not regular.
        const auto status = std::filesystem::symlink_status(path, ec);
        if (status.type() == std::filesystem::file_type::not_found) continue;
        if (status.type() != std::filesystem::file_type::regular) {
            faults.push_back(std::string(name) + ": not a regular file");
            continue;
        }
        // The extra byte lets the size test below tell a file at the cap from a longer one.
        const auto content = engine::readCapped(path, kMaxReadBytes + 1, false);
        if (!content) {
            faults.push_back(std::string(name) + ": cannot be read");
            continue;
        }
        if (content->size() > kMaxReadBytes) faults.push_back(std::string(name) + ": too big");
        const std::vector<std::string> lines = linesOf(name, *content, faults);
        const std::string file = name;
        if (file == kVariablesFile || file == kInventoryFile) {
            const std::set<std::string> distinct(lines.begin(), lines.end());
            if (distinct.size() != lines.size()) faults.push_back(file + ": a line twice");
            continue;
        }
        if (lines.size() > 1) faults.push_back(file + ": more than one value");
        // An empty file passes, as a reset leaves one.
        if (lines.empty()) continue;
        const std::string& value = lines.back();
        // isResumePoint must be set, since calling an empty std::function throws.
        const bool ofItsKind =
            file == kVolumeFile ? isVolume(value)
            : file == kSongFile ? value == "NA" || std::find(rules.songs.begin(), rules.songs.end(),
                                                             value) != rules.songs.end()
            : file == kLocationFile ? rules.isResumePoint(value)
                                    : true;
        if (!ofItsKind) faults.push_back(file + ": \"" + value + "\" is not a value of its kind");
    }
    return faults;
}

}  // namespace store
