#pragma once
// The briefcase inventory: the items held, shown as a briefcase at the bottom left that opens
// into a strip of five slots.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "overlay/item_window.hpp"
#include "overlay/layout.hpp"
#include "overlay/text_pair.hpp"
#include "store/store.hpp"

namespace overlay {

// getSelectedItem when nothing is chosen, an empty slot included.
inline constexpr const char* kNoSelection = "NA";

// The effects the briefcase plays, loaded by whoever owns the game's sounds.
struct BriefcaseSounds {
    engine::SoundId opened, closed, click, found;
};

// The scene a chosen map piece opens, and how it is opened: the chapter that owns it says.
struct PieceScene {
    std::string scene;
    std::function<void()> open;
};

class Inventory {
  public:
    Inventory(engine::Engine& engine, store::Store& store, BriefcaseSounds sounds);
    ~Inventory();

    void displayInventory();
    void addObject(const std::string& item);
    bool checkForObject(const std::string& item) const;
    void removeObject(const std::string& item);
    void removePuzzleA();
    void puzzleAFinished();
    void setMapPieceScene(PieceScene jigsaw) { jigsaw_ = std::move(jigsaw); }
    std::string getSelectedItem() const;
    void shutInventory();
    // What a touch on the open briefcase does: it closes, with its sound; nothing when shut.
    void closeCase();
    void hideInventory();
    void showInventory();
    void showSmooth();
    void reset();

    const std::vector<std::string>& items() const;
    // Hears each item message as the selection line shows it ("" when it is cleared).
    void setWordsListener(std::function<void(const std::string&)> listener) {
        wordsShown_ = std::move(listener);
    }
    bool isBuilt() const;
    bool isOpen() const;

  private:
    using Slots = std::array<engine::Image*, layout::kSlots>;

    void build();
    void bindTouch(engine::Node& node, std::function<void()> action);
    engine::Image& newImage(const std::string& path, engine::Vec2 topLeft, double alpha);
    engine::TweenHandle fade(engine::Node& node, double alpha, double time, double delay);
    // A fade of the strip, which closing stops; fadeIn is one to full.
    void stripFade(engine::Node& node, double alpha, double time, double delay);
    void fadeIn(engine::Node& node, double time, double delay);

    void openAnimation();
    void closeAnimation();
    void refresh();
    void makeItemImage(int slot);
    void removeItemImages();
    void setBriefcase(double closedAlpha, double openAlpha);
    void showSelectionLine(const std::string& text);
    // Sets the state every show, hide and shut leaves behind (no choice, no message).
    void closeState();

    void touchClosedCase();
    void touchOpenCase();
    void touchSlot(int slot);
    void page(bool right);
    void openMapJigsaw();
    bool jigsawComingIn() const;

    engine::Engine& engine_;
    store::Store& store_;
    BriefcaseSounds sounds_;
    PieceScene jigsaw_;
    ItemWindow window_;
    bool built_ = false;
    bool open_ = false;
    std::string selection_ = kNoSelection;

    engine::Image* leftArrow_ = nullptr;
    engine::Image* rightArrow_ = nullptr;
    engine::Image* closedCase_ = nullptr;
    engine::Image* openCase_ = nullptr;
    Slots boxes_{};
    Slots selectedBoxes_{};
    Slots itemImages_{};  // null where the slot is empty

    // The owner of every animation of the briefcase, and of the strip's fades still under way,
    // which closing ends so that nothing they started shows up while the strip goes.
    engine::Life life_;
    engine::Life strip_;
    // The briefcase's own fades, which a switch "at once" overrides.
    engine::TweenHandle closedCaseFade_, openCaseFade_;
    std::unique_ptr<TextPair> selectionLine_;
    std::function<void(const std::string&)> wordsShown_;
    // The objects whose touch handlers call back into this unit.
    std::vector<engine::Watched<engine::Node>> touchable_;
};

}  // namespace overlay
