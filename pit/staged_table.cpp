// The revelation rooms, the dark pool after the wrong choice, and the deaths with their retries.

#include "pit/lines.hpp"
#include "pit/pictures.hpp"
#include "pit/staged_scene.hpp"
#include "shell/core/music_player.hpp"

namespace pit {

namespace {

using shell::Op;

// A right choice: the dark room lights up while the voice tells the truth behind the plaque,
// goes dark again for William's answer, and a touch walks on.
struct Revelation {
    // Also the stem of the room's two text keys, so renaming the scene changes the keys its texts
    // are looked up under.
    const char* scene;
    const char* dark;
    const char* lit;
    const char* thought;  // shown as he arrives
    // The two forms play no part in the scene itself: writtenTexts() hands them out beside the
    // keys of the texts they describe.
    TextForm voice;
    TextForm answer;
    const char* next;
    bool outOfTheDark = false;  // he arrives from under the water: no footstep to leave
};

// Both stagedScenes() and writtenTexts() walk this table, so a room added here gets its scene and
// its two listed texts together.
const std::vector<Revelation>& revelations() {
    static const std::vector<Revelation> table = {
        {"PitACA",
         "Pit/PitACAOff.jpg",
         "Pit/PitACAOn.jpg",
         "I feel strange.\nThis hallway seems to go on forever.",
         {.lines = 11, .bytes = 375, .opensInBrackets = true},
         {.lines = 3, .emptyLine = 2},
         "PitB"},
        {"PitBCGood",
         "Pit/PitBB.jpg",
         "Pit/PitBBOn.jpg",
         "This ladder goes on forever...",
         {.lines = 8, .bytes = 223, .opensInBrackets = true},
         {.lines = 1},
         "PitD"},
        {"PitDBGood",
         "Pit/PitDBOff.jpg",
         "Pit/PitDBOn.jpg",
         "Please be the wrong choice...",
         {.lines = 9, .bytes = 258, .opensInBrackets = true},
         {.lines = 1},
         "PitDCGood"},
        {"PitEBGood",
         "Pit/PitEOff.jpg",
         "Pit/PitEOn.jpg",
         "Please be the wrong choice...",
         {.lines = 11, .bytes = 342, .opensInBrackets = true},
         {.lines = 1},
         "PitF",
         true},
    };
    return table;
}

std::string voiceKey(const Revelation& room) {
    // PitACA gives "PitACA.voice". staged() and writtenTexts() both come here for the key, so the
    // text shown and the text listed cannot drift apart.
    return std::string(room.scene) + ".voice";
}
std::string answerKey(const Revelation& room) {
    return std::string(room.scene) + ".reaction";
}

// Takes three touches to get through: the first lights the room and shows the voice's text, the
// second darkens it for the answer, and the third leaves. Each step fades the old text out before
// it shows the next.
StagedRow staged(const Revelation& room) {
    shell::Acts leaving = {{Op::FadeOutText}, {Op::Music, shell::kStopMyMusic}};
    // Put at the front, so the footstep comes before the text fades and the music stops. PitEBGood
    // is the one room here that leaves without it.
    if (!room.outOfTheDark) leaving.insert(leaving.begin(), {Op::FootStep});
    return {
        .scene = room.scene,
        .kind = "revelation room",
        .first = room.dark,
        .second = room.lit,
        .outOfTheDark = room.outOfTheDark,
        .onCreate = {{Op::DisplayTextFadeOnRight, room.thought}},
        .onEnter = {{Op::Music, shell::kPlayMyMusicE}},
        .steps = {{Shows::Second,
                   {{Op::FadeOutText},
                    {Op::PlaySound, "zingSFX"},
                    {Op::DisplayTextFadeOnRight, lineFor(voiceKey(room))}}},
                  {Shows::First,
                   {{Op::FadeOutText}, {Op::DisplayTextFadeOnRight, lineFor(answerKey(room))}}}},
        .onLeaving = leaving,
        .next = room.next,
    };
}

// A wrong choice: he lies where he fell; hours later he is fit to try again.
StagedRow death(const char* scene, const char* first, const char* second, const char* caption,
                const char* retry) {
    // One step, so two touches: the first brings up the second picture with the later caption, the
    // second leaves for the retry scene. On leaving, the death's music is stopped before the next
    // piece is started; in the other order the stop would follow the new piece.
    return {
        .scene = scene,
        .kind = "death scene",
        .first = first,
        .second = second,
        .onCreate = {{Op::DisplayTalkingTextSlow, caption}},
        .onEnter = {{Op::Music, shell::kPlayMyMusicA}},
        .steps = {{Shows::Second,
                   {{Op::FadeOutText},
                    {Op::PlaySound, "zingSFX"},
                    {Op::DisplayTalkingTextSlow, "Several hours later...you feel a bit better."}}}},
        .onLeaving = {{Op::FootStep},
                      {Op::FadeOutText},
                      {Op::Music, shell::kStopMyMusic},
                      {Op::Music, shell::kPlayMyMusicD}},
        .next = retry,
    };
}

// Three of the four deaths share these pictures and the first caption; they differ only in scene
// name and in where the retry leads.
constexpr const char* kDeadA = "Pit/WilliamDeadA.jpg";
constexpr const char* kDeadB = "Pit/WilliamDeadB.jpg";
constexpr const char* kAhhh = "Ahhh.................";
constexpr const char* kThisReallySucks = "This really sucks..............";

}  // namespace

const std::vector<StagedRow>& stagedScenes() {
    // Built once, on the first call, and never changed after. Each StagedScene holds a reference
    // to its row and registration captures one too, so the rows must not move or be rebuilt while
    // scenes can still be made. The revelations' lineFor() calls also run during this one build.
    static const std::vector<StagedRow> table = [] {
        std::vector<StagedRow> rows;
        // The pool row that follows has no steps, so its first touch already leaves. Its second
        // picture is still created, at alpha 0, and no step raises it.
        for (const Revelation& room : revelations()) rows.push_back(staged(room));
        // The wrong pool: the dark water, never lit, and on to what lives in it.
        rows.push_back({.scene = "PitEBBad",
                        .kind = "dark pool",
                        .first = "Pit/PitEOff.jpg",
                        .second = "Pit/PitEOn.jpg",
                        .outOfTheDark = true,
                        .onCreate = {{Op::DisplayTextFadeOnRight, "Please be the right choice..."}},
                        .onLeaving = {{Op::FadeOutText}},
                        .next = "PitEDBad"});
        rows.push_back(death("PitDeadA", kDeadA, kDeadB, kAhhh, "PitAB"));
        rows.push_back(death("PitDeadB", kDeadA, kDeadB, kAhhh, "PitB"));
        rows.push_back(death("PitDeadC", kDeadA, kDeadB, kAhhh, "PitD"));
        // The same picture serves as first and second, so here the step is told by its sound and
        // caption.
        rows.push_back(death("PitDeadD", kBlackFrame, kBlackFrame, kThisReallySucks, "PitE"));
        return rows;
    }();
    return table;
}

// Lists each text looked up by key with the form it is described by: two for each revelation room
// and one for the left pool's claim, nine with the present table.
std::vector<WrittenText> writtenTexts() {
    std::vector<WrittenText> texts;
    for (const Revelation& room : revelations()) {
        texts.push_back({voiceKey(room), room.voice});
        texts.push_back({answerKey(room), room.answer});
    }
    texts.push_back({kLeftPoolClaim, {.lines = 1, .bare = true}});
    return texts;
}

}  // namespace pit
