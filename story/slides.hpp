#pragma once
// The story's tables: every conversation slide and every cut-scene, one row each, and the form
// every written line must keep. The lines themselves are in story/lines.tsv; the lint and the
// tests read these tables, so their names stay as they are.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "overlay/text_overlay.hpp"
#include "shell/scene/actions.hpp"

namespace story {

// The text overlay places the two bands at different heights, and its third height is for
// lines no slide has.
enum class Band { Short, Long };
inline constexpr std::size_t kLongFrom = overlay::kTalkingLongFrom;  // bytes; short is below this
inline constexpr std::size_t kTooLongFrom = overlay::kTalkingLongestFrom;  // no line is this long

struct LineForm {
    int lines = 1;  // explicit line breaks + 1
    Band band = Band::Short;
    bool operator==(const LineForm&) const = default;
};

// The form a text has; the test and the lint hold every line against its row's.
LineForm formOf(const std::string& text);
std::string describe(const LineForm& form);  // "2 lines, short"

// When an extra runs: in create, in enter, on the touch that leaves a slide (or starts a
// cut-scene's video), when a cut-scene's video has finished, in exit.
enum class Moment { Create, Enter, Touch, Finish, Exit };

// The game's action vocabulary. A FadeOutText at the touch is placed by the row itself;
// otherwise a touch fades the text first.
using shell::Op;

struct Action {
    Moment when;
    Op op;
    std::string arg;
};

// "touch: addVariable ianTalkA"
std::string describe(const Action& action);
// The actions joined by "; ", or "none".
std::string describe(const std::vector<Action>& actions);

enum class SlideKind { Plain, Choice };

struct SlideRow {
    std::string scene;
    std::string picture;
    std::string next;
    LineForm form;
    std::vector<Action> extras;  // run at their moments, in this order
    SlideKind kind = SlideKind::Plain;
    bool briefcaseHidden = false;  // as shell::SceneInfo's
};

// Every conversation slide of the game, chain by chain, in story order.
const std::vector<SlideRow>& slideTable();

// The response icons of the choice slide, in their order on screen.
struct ResponseIcon {
    std::string key;  // the response's key in the lines file
    std::string image;
    engine::Vec2 topLeft;
    LineForm form;
    std::string place;  // what the keyboard focus and the voice call it: the reply it gives
};
inline constexpr const char* kChoiceSlide = "morningHome7";
const std::vector<ResponseIcon>& responseIcons();

// The places of the story's pictures, as the keyboard focus and the voice call them: a slide's
// picture, touched, goes on; a film that waits for a touch starts.
inline constexpr const char* kGoOnPlace = "go on";
inline constexpr const char* kStartFilmPlace = "start the film";

enum class CutSceneKind {
    Automatic,     // the video starts on enter
    TouchStarted,  // the picture waits for a touch, which starts the video
    Revealing,     // after the video the frame uncovers a picture that leads on when touched
};

struct CutSceneRow {
    std::string scene;
    CutSceneKind kind;
    std::string picture;  // the frame (or the picture touched to start the video)
    std::string video;
    std::string next;
    std::vector<Action> extras;
    bool caption = false;          // shows its line from the lines file
    std::string revealed = {};     // Revealing: the picture uncovered after the video
    bool briefcaseHidden = false;  // as shell::SceneInfo's
};

const std::vector<CutSceneRow>& cutSceneTable();

// A line the writer owns: its key in the lines file, the form it must keep and its text.
struct WrittenLine {
    std::string key;
    LineForm form;
    std::string text;
};

// Every line of the lines file that the story shows: the slides, the responses, the caption.
std::vector<WrittenLine> writtenLines();

}  // namespace story
