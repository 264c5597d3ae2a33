// Every conversation slide: picture, next scene, the form of its line and its extras. The lines
// are in lines.tsv, under the slide's scene name.

#include "shell/core/music_player.hpp"
#include "story/slides.hpp"

namespace story {

namespace {

// The digit is the number of lines and the letter the band, so S2 declares two lines of text that
// together stay under kLongFrom bytes. The form describes the text in lines.tsv: a line reworded
// there to gain a line break, or to cross kLongFrom, needs its form changed here too.
constexpr LineForm S1{1, Band::Short}, S2{2, Band::Short}, S3{3, Band::Short};
// S3 and L3 both stand for three lines and differ only in the size of the text.
constexpr LineForm L3{3, Band::Long}, L4{4, Band::Long}, L5{5, Band::Long};

// Slide::touched runs this after its own fade of the text and before go, so the briefcase is
// hidden before the next scene is asked for.
const Action kHideOnLeaving{Moment::Touch, Op::HideInventory, ""};
// The hint slides use this to undo the hiding done on the way in, before they lead back to PathA.
const Action kShowOnLeaving{Moment::Touch, Op::ShowInventory, ""};

// Runs in Slide::enter, when create has already put up the picture and its line. It opens the
// morning, pit and maze chains, whose following slides play on under the same song until a row
// orders another.
Action onEnter(const char* event) {
    return {Moment::Enter, Op::Music, event};
}

// A chain that begins by hiding the briefcase, or is entered with it hidden, and never shows it.
std::vector<SlideRow> briefcaseHidden(std::vector<SlideRow> rows) {
    // The flag goes on every row and not just on the first, because each scene is registered by
    // itself with its own row's flag.
    for (SlideRow& row : rows) row.briefcaseHidden = true;
    return rows;
}

// The full-screen pictures are JPEGs in one folder per chapter.
std::string jpg(const char* folder, const char* picture) {
    // jpg("Pit", "WilliamOnBackA") gives "Pit/WilliamOnBackA.jpg". The folder is made a
    // std::string first, since two C strings cannot be joined with +.
    return std::string(folder) + "/" + picture + ".jpg";
}
std::string morning(const char* picture) {
    return jpg("HouseMorning", picture);
}
std::string trail(const char* picture) {
    return jpg("TrailImages", picture);
}
std::string pit(const char* picture) {
    return jpg("Pit", picture);
}
std::string maze(const char* picture) {
    return jpg("Maze", picture);
}

// A single path in which each row leads to the one below it, ending at the morningHomeEnd
// cut-scene. Play follows the next names and not the order of the rows, so a slide put in between
// needs the row before it changed as well.
std::vector<SlideRow> morningChain() {
    // The chain cuts back and forth between six pictures, each named once here. A row keeps its
    // own copy of the path, so these strings may end with the function.
    const std::string smile = morning("WilliamSmile"), frown = morning("WilliamFrown");
    const std::string surprise = morning("WilliamSurprise"),
                      nessaNiles = morning("NessaFGNilesBGA");
    const std::string nessaSmile = morning("NessaSmile"), nessaSerious = morning("NessaSerious");
    // morningHome6 leads to morningHome7, which is therefore the name kChoiceSlide has to hold.
    // That row goes on to morningHome9; no slide is called morningHome8.
    return {
        {"morningHome1", smile, "morningHome2", S2, {onEnter(shell::kPlayMyMusicB)}},
        {"morningHome2", nessaNiles, "morningHome3", S1, {}},
        {"morningHome3", frown, "morningHome4", S1, {}},
        {"morningHome4", nessaNiles, "morningHome5", S2, {}},
        {"morningHome5", surprise, "morningHome6", S1, {}},
        {"morningHome6", nessaSmile, "morningHome7", S1, {}},
        {kChoiceSlide, frown, "morningHome9", S1, {}, SlideKind::Choice},
        {"morningHome9", nessaSerious, "morningHome10", S3, {}},
        {"morningHome10", frown, "morningHome11", S1, {}},
        {"morningHome11", nessaSerious, "morningHome12", S1, {}},
        {"morningHome12", smile, "morningHome13", S2, {}},
        {"morningHome13", nessaSmile, "morningHome14", S2, {}},
        {"morningHome14", frown, "morningHome15", S1, {}},
        {"morningHome15", nessaSerious, "morningHome16", S2, {}},
        {"morningHome16", frown, "morningHome17", S2, {}},
        {"morningHome17", nessaSmile, "morningHome18", S1, {}},
        {"morningHome18", frown, "morningHome19", S2, {}},
        {"morningHome19", nessaSmile, "morningHome20", S2, {}},
        {"morningHome20", frown, "morningHome21", S2, {}},
        {"morningHome21", nessaSerious, "morningHome22", S2, {}},
        {"morningHome22", smile, "morningHome23", S1, {}},
        {"morningHome23", nessaSmile, "morningHome24", S1, {}},
        {"morningHome24", frown, "morningHome25", S3, {}},
        {"morningHome25", nessaSmile, "morningHome26", S1, {}},
        {"morningHome26", frown, "morningHome27", S1, {}},
        {"morningHome27", nessaSerious, "morningHome28", S2, {}},
        {"morningHome28", frown, "morningHome29", S1, {}},
        {"morningHome29", nessaSmile, "morningHome30", S1, {}},
        {"morningHome30", frown, "morningHome31", S1, {}},
        {"morningHome31", nessaSerious, "morningHome32", S2, {}},
        {"morningHome32", surprise, "morningHome33", L4, {}},
        {"morningHome33", nessaSmile, "morningHome34", S1, {}},
        {"morningHome34", smile, "morningHome35", S1, {}},
        {"morningHome35", nessaSmile, "morningHome36", S1, {}},
        {"morningHome36", frown, "morningHomeEnd", S1, {}},
    };
}

// Not wrapped whole in briefcaseHidden as the talks are, because its rows differ: chain A is
// marked through the helper, chain B is left unmarked, and the hints and PathBC set the flag
// themselves. Chain A ends at PathAMoney and chain B starts at pathConversation22, with no row
// here joining the two.
std::vector<SlideRow> trailChains() {
    // In this chain smile is a picture of Nessa, while in morningChain and ianTalks the same name
    // holds one of William; mind this when a row is copied across.
    const std::string neutral = trail("NessaPathNeutral"), smile = trail("NessaPathSmile");
    const std::string william = trail("WilliamPathA");
    // Trail chain A begins by hiding the briefcase.
    std::vector<SlideRow> rows = briefcaseHidden({
        {"pathConversation1", neutral, "pathConversation2", S3, {kHideOnLeaving}},
        {"pathConversation2", william, "pathConversation3", S1, {}},
        {"pathConversation3", smile, "pathConversation4", S2, {}},
        {"pathConversation4", william, "pathConversation5", S1, {}},
        {"pathConversation5", smile, "pathConversation6", S1, {}},
        {"pathConversation6", william, "pathConversation7", S1, {}},
        {"pathConversation7", neutral, "pathConversation8", S2, {}},
        {"pathConversation8", william, "pathConversation9", S1, {}},
        {"pathConversation9", neutral, "pathConversation10", S2, {}},
        {"pathConversation10", william, "pathConversation11", S2, {}},
        {"pathConversation11", smile, "pathConversation12", S1, {}},
        {"pathConversation12", william, "pathConversation13", S1, {}},
        {"pathConversation13", neutral, "pathConversation14", S2, {}},
        {"pathConversation14", william, "pathConversation15", S1, {}},
        {"pathConversation15", smile, "pathConversation16", L4, {}},
        {"pathConversation16", william, "pathConversation17", S1, {}},
        {"pathConversation17", smile, "pathConversation18", L5, {}},
        {"pathConversation18", william, "pathConversation19", S1, {}},
        {"pathConversation19", smile, "PathAMoney", S2, {}},
    });
    // Trail chain B, after the first map piece: the jigsaw's way out shows the briefcase.
    const std::vector<SlideRow> chainB = {
        {"pathConversation22", william, "pathConversation23", S1, {}},
        {"pathConversation23", smile, "pathConversation24", L4, {}},
        {"pathConversation24", william, "pathConversation25", S1, {}},
        {"pathConversation25", smile, "pathConversation26", L4, {}},
        {"pathConversation26", william, "pathConversation27", S1, {}},
        {"pathConversation27", neutral, "PathA", S1, {}},
    };
    // Appended after the helper has run on chain A, so these rows keep the flag's default.
    rows.insert(rows.end(), chainB.begin(), chainB.end());
    // The hints, each a single slide from the hub, which hides the briefcase, and back.
    const LineForm hintForms[] = {S1, S1, S1, S1, S2, S1, S2};
    // Hint 5 takes hintForms[4], which is S2, and hint 7 takes the last entry. An eighth hint
    // needs a form added along with the new bound, or the index runs past the array.
    for (int hint = 1; hint <= 7; ++hint) {
        // The fields are filled by position, so the kind is spelled out just to reach the closing
        // true, which marks the row as entered with the briefcase hidden.
        rows.push_back({"pathConversationHint" + std::to_string(hint),
                        neutral,
                        "PathA",
                        hintForms[hint - 1],
                        {kShowOnLeaving},
                        SlideKind::Plain,
                        true});
    }
    // The place the map marks, at the end of the dunes.
    rows.push_back({"PathBC", trail("PathBC"), "PathBCDig", S1, {}, SlideKind::Plain, true});
    return rows;
}

// Four separate entries that no row of this table leads to: ianConversation1, ianConversation30
// and the two short answers. All of them come out at PathCB, the first talk from slide 22 and the
// second from slide 33.
std::vector<SlideRow> ianTalks() {
    const std::string smile = trail("PathCCWilliamSmile"), frown = trail("PathCCWilliamFrown");
    const std::string ianA = trail("PathCCIanA"), ianB = trail("PathCCIanB");
    // The order of the extras matters in ianConversation22. Because it lists FadeOutText among its
    // Touch extras, Slide::touched leaves out its own fade, which would otherwise come ahead of
    // the music's stop. ianConversation33 lists none, so there the text fades first and the fact
    // is recorded after it.
    return {
        // The first talk; it has no slides 16 and 17.
        {"ianConversation1", smile, "ianConversation2", S1, {}},
        {"ianConversation2", ianA, "ianConversation3", S1, {}},
        {"ianConversation3",
         smile,
         "ianConversation4",
         S1,
         {{Moment::Touch, Op::Music, shell::kStopMyMusic}}},
        {"ianConversation4",
         ianB,
         "ianConversation5",
         S2,
         {{Moment::Create, Op::Music, shell::kPlayMyMusicB}}},
        {"ianConversation5", frown, "ianConversation6", S1, {}},
        {"ianConversation6", ianA, "ianConversation7", L5, {}},
        {"ianConversation7", frown, "ianConversation8", S2, {}},
        {"ianConversation8", ianB, "ianConversation9", S3, {}},
        {"ianConversation9", frown, "ianConversation10", S1, {}},
        {"ianConversation10", ianA, "ianConversation11", L4, {}},
        {"ianConversation11", smile, "ianConversation12", S2, {}},
        {"ianConversation12", ianA, "ianConversation13", L4, {}},
        {"ianConversation13", frown, "ianConversation14", S1, {}},
        {"ianConversation14", ianB, "ianConversation15", L4, {}},
        {"ianConversation15", ianB, "ianConversation18", S2, {}},
        {"ianConversation18", frown, "ianConversation19", S1, {}},
        {"ianConversation19", ianB, "ianConversation20", S3, {}},
        {"ianConversation20", frown, "ianConversation21", S1, {}},
        {"ianConversation21", ianB, "ianConversation22", L4, {}},
        // The music stops before the talk is recorded, and the trail's song starts after it.
        {"ianConversation22",
         ianB,
         "PathCB",
         S3,
         {{Moment::Touch, Op::Music, shell::kStopMyMusic},
          {Moment::Touch, Op::FadeOutText, ""},
          {Moment::Touch, Op::AddVariable, "ianTalkA"},
          {Moment::Touch, Op::Music, shell::kPlayMyMusicC}}},
        // The second talk; the screwdriver is handed over on exit, however the slide is left.
        {"ianConversation30", smile, "ianConversation31", S1, {}},
        {"ianConversation31", ianA, "ianConversation32", S3, {}},
        {"ianConversation32", frown, "ianConversation33", S1, {}},
        {"ianConversation33",
         ianB,
         "PathCB",
         S1,
         {{Moment::Touch, Op::AddVariable, "ianTalkB"},
          {Moment::Exit, Op::AddObject, "screwDriver"}}},
        // The short answers.
        {"ianConversationNo", ianA, "PathCB", S1, {}},
        {"ianConversationNoB", ianA, "PathCB", S1, {}},
    };
}

// Entered from the PathBCDig cut-scene and left for PitA, one slide after another with no
// branches.
std::vector<SlideRow> pitChain() {
    // closer is Nessa's picture here and William's in mazeChains, so a row moved between the two
    // chains would show the wrong face.
    const std::string william = pit("WilliamOnBackA"), closer = pit("NessaSeriousCloser");
    return {
        {"pitConversation1", william, "pitConversation2", S1, {onEnter(shell::kPlayMyMusicD)}},
        {"pitConversation2", closer, "pitConversation3", S1, {}},
        {"pitConversation3", william, "pitConversation4", S1, {}},
        {"pitConversation4", closer, "pitConversation5", S1, {}},
        {"pitConversation5", william, "pitConversation6", S1, {}},
        {"pitConversation6", pit("NessaSeriousA"), "pitConversation7", S3, {}},
        {"pitConversation7", william, "pitConversation8", S1, {}},
        {"pitConversation8", closer, "pitConversation9", L4, {}},
        {"pitConversation9", william, "pitConversation10", S1, {}},
        {"pitConversation10", closer, "PitA", S3, {}},
    };
}

// The numbers do not give the order of play. After the first puzzle the branches start at 20, 25
// and 30: the first runs 20, 21, 22, 32, the last 30, 31, 32, and both go on by 33 to 27, where
// the branch of 25 and 26 joins them. 30A and 30AA have nothing to do with 30: they open the two
// branches after the second puzzle, which meet at 40.
std::vector<SlideRow> mazeChains() {
    const std::string nessaA = maze("NessaCloseUpA"), nessaB = maze("NessaCloseUpB");
    const std::string william = maze("WilliamA"), closer = maze("WilliamBCloser");
    // Hiding is ordered again at several points although the chain is entered with the briefcase
    // hidden, and no row here shows it. mazeConversation1 has extras at two moments: its song
    // starts on entering, the hiding waits for the touch.
    return {
        // The maze intro, up to the first pattern puzzle.
        {"mazeConversation1",
         nessaA,
         "mazeConversation2",
         S2,
         {onEnter(shell::kPlayMyMusicB), kHideOnLeaving}},
        {"mazeConversation2", closer, "mazeConversation3", S3, {}},
        {"mazeConversation3", nessaB, "mazeConversation4", L5, {}},
        {"mazeConversation4", william, "mazeConversation5", S1, {}},
        {"mazeConversation5", nessaA, "mazeConversation6", L4, {}},
        {"mazeConversation6", william, "mazeConversation7", S1, {}},
        {"mazeConversation7", nessaA, "mazeConversation8", S3, {}},
        {"mazeConversation8", william, "mazeConversation9", S2, {}},
        {"mazeConversation9", nessaB, "mazeConversation10", S3, {}},
        {"mazeConversation10", closer, "mazeConversation11", S1, {}},
        {"mazeConversation11", nessaA, "mazeConversation12", S3, {}},
        {"mazeConversation12", nessaA, "mazeConversation13", S2, {}},
        {"mazeConversation13", william, "MazePatternPuzzle", S1, {kHideOnLeaving}},
        // After the first pattern puzzle: three branches by the score, then one way on.
        {"mazeConversation20", nessaB, "mazeConversation21", S2, {}},
        {"mazeConversation21", closer, "mazeConversation22", S1, {}},
        {"mazeConversation22", nessaA, "mazeConversation32", S2, {}},
        {"mazeConversation30", nessaB, "mazeConversation31", S2, {}},
        {"mazeConversation31", closer, "mazeConversation32", S1, {}},
        {"mazeConversation32", nessaA, "mazeConversation33", S1, {}},
        {"mazeConversation33", closer, "mazeConversation27", S1, {}},
        {"mazeConversation25", nessaA, "mazeConversation26", S2, {}},
        {"mazeConversation26", william, "mazeConversation27", S1, {}},
        {"mazeConversation27", nessaB, "mazeConversation28", S3, {}},
        {"mazeConversation28", closer, "mazeConversation29", S1, {kHideOnLeaving}},
        {"mazeConversation29", nessaA, "mazeConversation29A", S3, {}},
        {"mazeConversation29A", closer, "mazeConversation29B", S1, {kHideOnLeaving}},
        {"mazeConversation29B", nessaA, "mazeConversation29C", S1, {}},
        {"mazeConversation29C", closer, "MazePatternPuzzleB", S1, {kHideOnLeaving}},
        // After the second pattern puzzle: two branches, then into the maze.
        {"mazeConversation30A", nessaA, "mazeConversation30B", S1, {}},
        {"mazeConversation30B", closer, "mazeConversation40", S1, {kHideOnLeaving}},
        {"mazeConversation30AA", nessaA, "mazeConversation30BB", S1, {}},
        {"mazeConversation30BB", closer, "mazeConversation40", S1, {kHideOnLeaving}},
        {"mazeConversation40", nessaB, "mazeConversation41", L3, {}},
        {"mazeConversation41", closer, "mazeConversation42", S2, {}},
        {"mazeConversation42", nessaA, "mazeConversation43", L4, {}},
        {"mazeConversation43", nessaA, "mazeConversation44", S2, {}},
        {"mazeConversation44", nessaB, "mazeConversation45", S2, {}},
        {"mazeConversation45", closer, "mazeConversation46", S2, {}},
        {"mazeConversation46", nessaA, "mazeConversation47", S2, {}},
        {"mazeConversation47", closer, "mazeConversation48", S1, {kHideOnLeaving}},
        {"mazeConversation48", nessaA, "mazeConversation49", S3, {}},
        {"mazeConversation49",
         maze("NessaMazeA"),
         "MazeA",
         S1,
         {{Moment::Touch, Op::Music, shell::kPlayMyMusicA}}},
    };
}

}  // namespace

// The chains joined into one table, built at the first call and not changed afterwards. The scenes
// and their factories keep references to its rows, so it must not grow or be reordered once it has
// been handed out.
const std::vector<SlideRow>& slideTable() {
    static const std::vector<SlideRow> table = [] {
        std::vector<SlideRow> rows;
        // Ian's talks, the pit's and the maze's chains are entered with the briefcase hidden.
        const auto ian = [] { return briefcaseHidden(ianTalks()); };
        // This name and maze hide the picture helpers pit() and maze() for the rest of this
        // builder. pitChain and mazeChains stand outside it and still call the helpers.
        const auto pit = [] { return briefcaseHidden(pitChain()); };
        const auto maze = [] { return briefcaseHidden(mazeChains()); };
        // The plus turns a lambda without captures into a plain function pointer, the type that
        // morningChain and trailChains also take in this list. Without it each lambda has a type
        // of its own and the list has no common one to deduce.
        for (auto chain : {morningChain, trailChains, +ian, +pit, +maze}) {
            // The vector that chain() returns lives until the inner loop ends, so its rows can be
            // moved out rather than copied.
            for (SlideRow& row : chain()) rows.push_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

// The order is that of popping up, from left to right: the icons stand 131 apart at x = 550, 681
// and 812. ChoiceSlide looks the reply up by the key of the icon at the picked index, so each key
// needs its line in lines.tsv, or lineFor gives an empty reply. The users of this list loop over
// its size, so its length is fixed nowhere else.
const std::vector<ResponseIcon>& responseIcons() {
    // A flirtatious reply, a joking offer of coffee, an offer of riches.
    static const std::vector<ResponseIcon> icons = {
        {"morningHome7.smirk", "Images/WilliamSmirk.png", {550, 100}, S2, "a flirtatious reply"},
        {"morningHome7.neutral",
         "Images/WilliamNeutral.png",
         {681, 100},
         S1,
         "a joking offer of coffee"},
        {"morningHome7.smile", "Images/WilliamSmile.png", {812, 100}, S1, "an offer of riches"},
    };
    return icons;
}

}  // namespace story
