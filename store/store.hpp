#pragma once
// The save store: five small text files in the documents directory, one value a line. Nothing
// is cached: every query rereads its file. Every write leaves either the old file or the new
// one (a temporary file beside it, flushed, then renamed over it).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/interfaces.hpp"

namespace store {

class Store {
public:
    Store(std::filesystem::path documents, engine::Console& console);

    void addVariable(const std::string& name);
    bool findVariable(const std::string& name) const;
    int getMapCount() const;

    void saveInventory(const std::vector<std::string>& items);
    void getInventoryData(std::vector<std::string>& items) const;

    void saveCurrentLocation(const std::string& scene);
    // The resume point, or "" (also when it names no scene the game knows).
    std::string getCurrentLocation() const;
    bool checkForValidSaveLocation(const std::string& scene) const;

    void saveCurrentSong(const std::string& song);
    std::string getCurrentSong() const;

    void saveVolume(double volume);
    double getVolumeSong() const;

    // Empties all five files, then runs the reset hook (the inventory's reset).
    void resetVariables();

    void setResetHook(std::function<void()> hook) { resetHook_ = std::move(hook); }
    // Answers whether a scene name is one the game can go to; a stored resume point that fails
    // it reads as no resume point.
    void setSceneValidator(std::function<bool(const std::string&)> known) {
        knownScene_ = std::move(known);
    }

    const std::filesystem::path& documents() const { return documents_; }

private:
    std::filesystem::path documents_;
    engine::Console& console_;
    std::function<void()> resetHook_;
    std::function<bool(const std::string&)> knownScene_;
};

}  // namespace store
