// A showcase slide: one full-screen picture; a touch anywhere goes on to the next, silently.

#include "menus/showcase.hpp"

#include "menus/menu_scene.hpp"
#include "menus/registration.hpp"

namespace menus {
namespace {

constexpr const char* kNextPlace = "the next picture";

// One class serves all nine slides: gameMOR1 goes on to gameMOR2, and the third slide of a chain
// to the entry screen.
class ShowcaseScene : public MenuScene {
  public:
    ShowcaseScene(shell::Services& services, const ShowcaseSlide& slide)
        : MenuScene(services), slide_(slide) {}

    void create(const engine::Params&) override {
        engine::Image& picture = image(slide_.picture, 0, 0);
        picture.placeName = kNextPlace;
        onTap(picture, Report::Handled, [this](auto&) { go(slide_.next); });
    }

  private:
    // Not a copy, so the slide must outlive the scene; those in kShowcaseSlides last the whole
    // run.
    const ShowcaseSlide& slide_;
};

}  // namespace

void registerShowcase(shell::SceneRegistry& registry, shell::Services& services) {
    for (const ShowcaseSlide& slide : kShowcaseSlides) {
        // What is declared comes from the same row the scene is built from, so the two agree. The
        // factory's `slide` refers to the array's element, which outlasts the loop.
        registry.add(
            {.name = slide.name,
             .kind = "showcase slide",
             .targets = {slide.next},
             .assets = {slide.picture},
             .resumable = false,
             .places = {kNextPlace}},
            [&services, &slide] { return std::make_unique<ShowcaseScene>(services, slide); });
    }
}

}  // namespace menus
