#pragma once
// The briefcase inventory: the items held, shown as a briefcase at the bottom left that opens
// into a strip of five slots.

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "shell/sound_bank.hpp"
#include "store/store.hpp"

namespace overlay {

inline constexpr const char* kNoSelection = "NA";  // getSelectedItem when nothing is chosen
// getSelectedItem is "" when an empty slot was chosen.

class Inventory {
public:
    Inventory(engine::Engine& engine, store::Store& store, shell::SoundBank& sounds);

    void displayInventory();
    void addObject(const std::string& item);
    bool checkForObject(const std::string& item) const;
    void removeObject(const std::string& item);
    void removePuzzleA();
    void puzzleAFinished();
    std::string getSelectedItem() const;
    void shutInventory();
    void hideInventory();
    void showInventory();
    void showSmooth();
    void reset();

    const std::vector<std::string>& items() const;
    bool isBuilt() const;
    bool isOpen() const;
};

}  // namespace overlay
