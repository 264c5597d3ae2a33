#include "overlay/inventory.hpp"

#include "overlay/items.hpp"

namespace overlay {

namespace {

// Slot k's part of the animations starts this much after slot 1's.
constexpr double stagger(int slot) {
    return 100.0 * (slot - 1);
}

}  // namespace

Inventory::Inventory(engine::Engine& engine, store::Store& store, BriefcaseSounds sounds)
    : engine_(engine), store_(store), sounds_(sounds) {}

Inventory::~Inventory() {
    // The strip stays in the overlay layer, which may outlive us; it must not call back.
    for (const engine::Watched<engine::Node>& node : touchable_) {
        if (node.get() != nullptr) node.get()->setTouchHandler({});
    }
}

// ---- building ----

engine::Image& Inventory::newImage(const std::string& path, engine::Vec2 topLeft, double alpha) {
    engine::Image& image = engine_.newImage(engine_.stage().overlay(), path, topLeft.x, topLeft.y);
    image.alpha = alpha;
    return image;
}

void Inventory::bindTouch(engine::Node& node, std::function<void()> action) {
    node.setTouchHandler([this, action = std::move(action)](const engine::TouchEvent& event) {
        if (!engine::began(event, engine_.console())) return false;
        action();
        return true;
    });
    node.setListening(true);
    touchable_.emplace_back(node);
}

void Inventory::build() {
    if (built_) return;
    std::vector<std::string> saved;
    store_.getInventoryData(saved);
    for (const std::string& item : saved) window_.add(item);  // a damaged file may repeat lines

    leftArrow_ = &newImage(layout::kArrowLeftImage, layout::kLeftArrow, 0);
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        boxes_[slot - 1] = &newImage(layout::kBoxImage, layout::boxAt(slot), 0);
    }
    rightArrow_ = &newImage(layout::kArrowRightImage, layout::kRightArrow, 0);
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        selectedBoxes_[slot - 1] = &newImage(layout::kBoxSelectedImage, layout::boxAt(slot), 0);
    }
    for (int slot = 1; slot <= layout::kSlots; ++slot) makeItemImage(slot);
    closedCase_ =
        &newImage(layout::kClosedCaseImage, layout::kClosedCase, window_.count() > 0 ? 1 : 0);
    openCase_ = &newImage(layout::kOpenCaseImage, layout::kOpenCase, 0);

    leftArrow_->placeName = "the left arrow";
    rightArrow_->placeName = "the right arrow";
    closedCase_->placeName = "the briefcase";
    openCase_->placeName = "the open briefcase";
    bindTouch(*leftArrow_, [this] { page(false); });
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        engine::Image& box = *boxes_[slot - 1];
        bindTouch(box, [this, slot] { touchSlot(slot); });
        // A slot is called by what it holds now, however the strip was paged or filled.
        box.setHitShape({.areas = [this, &box, slot] {
            return std::vector<engine::Area>{
                {box.boundingRect(), slotName(window_.itemInSlot(slot))}};
        }});
    }
    bindTouch(*rightArrow_, [this] { page(true); });
    bindTouch(*closedCase_, [this] { touchClosedCase(); });
    bindTouch(*openCase_, [this] { touchOpenCase(); });
    built_ = true;
}

void Inventory::makeItemImage(int slot) {
    const auto item = window_.itemInSlot(slot);
    itemImages_[slot - 1] = item ? &newImage(itemPicture(*item), layout::itemAt(slot), 0) : nullptr;
}

void Inventory::removeItemImages() {
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        if (engine::Image* image = itemImages_[slot - 1]) image->removeSelf();
        itemImages_[slot - 1] = nullptr;
    }
}

// ---- animations ----

engine::TweenHandle Inventory::fade(engine::Node& node, double alpha, double time, double delay) {
    return engine_.tween(node, {.alpha = alpha}, {.time = time, .delay = delay}, life_.token());
}

void Inventory::stripFade(engine::Node& node, double alpha, double time, double delay) {
    engine_.tween(node, {.alpha = alpha}, {.time = time, .delay = delay}, strip_.token());
}

void Inventory::fadeIn(engine::Node& node, double time, double delay) {
    stripFade(node, 1, time, delay);
}

void Inventory::openAnimation() {
    if (window_.canPageLeft()) fadeIn(*leftArrow_, 200, 0);
    if (window_.canPageRight()) fadeIn(*rightArrow_, 200, 550);
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        fadeIn(*boxes_[slot - 1], 200, stagger(slot));
    }
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        if (engine::Image* image = itemImages_[slot - 1]) fadeIn(*image, 200, 50 + stagger(slot));
    }
}

void Inventory::closeAnimation() {
    // A fade-in still under way or waiting would show its part of the strip until the fade-out
    // of that part begins, up to 450 ms into the closing.
    strip_.renew();
    // An item still growing in goes on growing, out of sight: the fades below take only its
    // alpha over, so the next opening shows it at its full size, or at the size it was chosen at.
    fade(*leftArrow_, 0, 100, 50);
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        fade(*boxes_[slot - 1], 0, 100, 50 + stagger(slot));
        fade(*selectedBoxes_[slot - 1], 0, 100, 50 + stagger(slot));
    }
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        if (engine::Image* image = itemImages_[slot - 1]) fade(*image, 0, 100, stagger(slot));
    }
    fade(*rightArrow_, 0, 100, 400);
}

void Inventory::refresh() {
    engine_.console().diagnostic("Update inventory " + std::to_string(window_.start()));
    removeItemImages();
    for (int slot = 1; slot <= layout::kSlots; ++slot) makeItemImage(slot);
    // A closed briefcase keeps its strip hidden: items and arrows without their boxes would
    // float on the scene.
    const bool shown = open_;
    stripFade(*leftArrow_, shown && window_.canPageLeft() ? 1 : 0, 200, 0);
    stripFade(*rightArrow_, shown && window_.canPageRight() ? 1 : 0, 200, 0);
    if (!shown) return;
    for (int slot = 1; slot <= layout::kSlots; ++slot) {
        if (engine::Image* image = itemImages_[slot - 1]) fadeIn(*image, 200, 50 + stagger(slot));
    }
}

void Inventory::setBriefcase(double closedAlpha, double openAlpha) {
    closedCaseFade_.cancel();
    openCaseFade_.cancel();
    closedCase_->alpha = closedAlpha;
    openCase_->alpha = openAlpha;
}

void Inventory::showSelectionLine(const std::string& text) {
    if (selectionLine_) selectionLine_->retire(50);
    selectionLine_ = std::make_unique<TextPair>(engine_, text, layout::kSelectionLine);
    selectionLine_->fade(1, 1000, 350);
    if (wordsShown_) wordsShown_(text);
}

void Inventory::closeState() {
    open_ = false;
    selection_ = kNoSelection;
    // A message about a choice that no longer holds must not stay over the next scene.
    if (selectionLine_ && !selectionLine_->content().empty()) showSelectionLine("");
}

// ---- touches ----

void Inventory::touchClosedCase() {
    engine_.audio().playSound(sounds_.opened);
    open_ = true;
    displayInventory();
    setBriefcase(0, 1);
}

void Inventory::closeCase() {
    if (open_) touchOpenCase();
}

void Inventory::touchOpenCase() {
    engine_.audio().playSound(sounds_.closed);
    open_ = false;
    displayInventory();
    setBriefcase(1, 0);
    showSelectionLine("");
}

// The strip still shows for a moment as it closes and takes touches then, but acts on none: a
// choice made on the way out would light its box over a closed briefcase.
void Inventory::page(bool right) {
    if (!open_ || jigsawComingIn()) return;
    engine_.audio().playSound(sounds_.click);
    if (right) {
        window_.pageRight();
    } else {
        window_.pageLeft();
    }
    refresh();
}

void Inventory::touchSlot(int slot) {
    if (!open_ || jigsawComingIn()) return;
    engine_.audio().playSound(sounds_.click);
    selection_ = window_.itemInSlot(slot).value_or(kNoSelection);
    showSelectionLine(selectionMessage(selection_));
    // Over the jigsaw itself (a briefcase left up there) a piece is only chosen: opened from
    // itself, the jigsaw's way out would lead back into it.
    const bool overTheJigsaw = engine_.director().currentName() == jigsaw_.scene;
    if (opensMapJigsaw(selection_) && !overTheJigsaw) {
        openMapJigsaw();
    } else {
        if (engine::Image* image = itemImages_[slot - 1]) {
            engine_.tween(*image, {.xScale = 1.1, .yScale = 1.1}, {.time = 200, .delay = 50},
                          life_.token());
        }
        fadeIn(*selectedBoxes_[slot - 1], 200, 50);
    }
    for (int other = 1; other <= layout::kSlots; ++other) {
        if (other == slot) continue;
        if (engine::Image* image = itemImages_[other - 1]) {
            engine_.tween(*image, {.xScale = 1, .yScale = 1}, {.time = 200, .delay = 50},
                          life_.token());
        }
        fade(*selectedBoxes_[other - 1], 0, 200, 50);
    }
}

// The strip stays open, fading out over the jigsaw as it comes in: a second touch on the map
// piece then would open the jigsaw again, from itself, and its way out would lead back into it;
// a touch on an arrow would page the strip back in over the jigsaw.
bool Inventory::jigsawComingIn() const {
    const engine::Director& director = engine_.director();
    return director.inTransition() && !jigsaw_.scene.empty() &&
           director.currentName() == jigsaw_.scene;
}

void Inventory::openMapJigsaw() {
    engine_.console().diagnostic("IsMapPiece");
    if (jigsaw_.open) jigsaw_.open();
    closeAnimation();
    openCaseFade_.cancel();
    openCaseFade_ = fade(*openCase_, 0, 200, 50);
}

// ---- operations ----

void Inventory::displayInventory() {
    build();
    if (open_) {
        openAnimation();
    } else {
        closeAnimation();
    }
}

void Inventory::addObject(const std::string& item) {
    engine_.audio().playSound(sounds_.found);
    build();
    if (item.empty() || window_.holds(item)) return;
    if (item == kPuzzleAs) removePuzzleA();
    if (!open_) {
        openAnimation();
        open_ = true;
        setBriefcase(0, 1);
    }
    window_.add(item);
    store_.saveInventory(window_.items());

    const int slot = window_.lastSlot();
    if (slot >= 1 && slot <= layout::kSlots) {
        if (engine::Image* old = itemImages_[slot - 1]) old->removeSelf();
        engine::Image& image = newImage(itemPicture(item), layout::itemAt(slot), 0);
        image.xScale = 0.1;
        image.yScale = 0.1;
        itemImages_[slot - 1] = &image;
        engine_.tween(image, {.alpha = 1, .xScale = 1, .yScale = 1},
                      {.time = 400, .delay = 50 + stagger(slot)}, life_.token());
    }
    engine_.console().diagnostic("first item " + window_.items().front());
    engine_.console().diagnostic("items " + std::to_string(window_.count()));
}

bool Inventory::checkForObject(const std::string& item) const {
    return window_.holds(item);
}

void Inventory::removeObject(const std::string& item) {
    build();
    if (const auto position = window_.remove(item)) {
        engine_.console().diagnostic("removed item at " + std::to_string(*position));
        // A choice of an item no longer held must not open a door for it.
        if (selection_ == item) selection_ = kNoSelection;
    }
    refresh();
    shutInventory();
}

void Inventory::removePuzzleA() {
    removeObject(kPuzzleA);
}

void Inventory::puzzleAFinished() {
    removeObject(kPuzzleAs);
}

std::string Inventory::getSelectedItem() const {
    return selection_;
}

void Inventory::shutInventory() {
    if (!open_) return;
    closeAnimation();
    setBriefcase(1, 0);
    closeState();
}

void Inventory::hideInventory() {
    build();
    closeAnimation();
    setBriefcase(0, 0);
    closeState();
}

void Inventory::showInventory() {
    build();
    closeAnimation();
    setBriefcase(1, 0);
    closeState();
}

void Inventory::showSmooth() {
    build();
    closeAnimation();
    setBriefcase(closedCase_->alpha, 0);
    closedCaseFade_ = fade(*closedCase_, 1, 500, 0);
    closeState();
}

void Inventory::reset() {
    window_.clear();
    // A new game starts with its first item in slot 1, whatever page the last one ended on.
    window_.rewind();
    if (built_) {
        refresh();
        hideInventory();
    } else {
        closeState();
    }
}

const std::vector<std::string>& Inventory::items() const {
    return window_.items();
}

bool Inventory::isBuilt() const {
    return built_;
}

bool Inventory::isOpen() const {
    return open_;
}

}  // namespace overlay
