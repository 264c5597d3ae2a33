#pragma once
// The whole game headless, started at a maze scene, with what the tests look at: the sounds
// played since a mark, the variables file and the maze's objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program/testing/game_harness.hpp"
#include "store/store.hpp"

namespace maze_test {

class MazeTest : public ::testing::Test {
  public:
    shell::testing::GameHarness game{{.boot = false}};

    // Builds the scene and waits out its cross-fade.
    void enter(const std::string& scene) {
        game.gotoScene(scene);
        game.advance(600);
        markSounds();
    }
    std::string scene() { return game.scene(); }
    std::string text() { return game.services().text.currentText(); }
    void record(const std::string& variable) { game.services().store.addVariable(variable); }
    bool recorded(const std::string& variable) {
        return game.services().store.findVariable(variable);
    }
    // The variables file's lines, in the order they were recorded.
    std::vector<std::string> variables() {
        std::ifstream in(game.saveDir() / store::kVariablesFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    void forceDraw(int value) { game.engine().random().force(value); }

    void markSounds() { soundsSeen_ = effects().size(); }
    // The effects played since the last mark, by file name.
    std::vector<std::string> soundsSinceMark() {
        const std::vector<std::string>& all = effects();
        return {all.begin() + static_cast<std::ptrdiff_t>(soundsSeen_), all.end()};
    }
    int played(const std::string& file) {
        const std::vector<std::string> since = soundsSinceMark();
        return static_cast<int>(std::count(since.begin(), since.end(), file));
    }
    std::string fileOf(engine::SoundId id) {
        for (const auto& [global, file] : shell::SoundBank::files())
            if (game.services().sounds.byName(global) == id) return file;
        return "";
    }
    // The objects of that name on screen, from the bottom up.
    std::vector<engine::Node*> all(const std::string& name) {
        std::vector<engine::Node*> nodes = game.harness().findAll(name);
        std::reverse(nodes.begin(), nodes.end());
        return nodes;
    }

  private:
    const std::vector<std::string>& effects() { return game.harness().audio().effectsPlayed(); }
    std::size_t soundsSeen_ = 0;
};

}  // namespace maze_test
