#include "trail/ring.hpp"

#include <string>

#include "trail/regions.hpp"

namespace trail {

namespace {

using rooms::ClearsText;
using rooms::Hotspot;
using shell::Op;

constexpr const char* kMoneyFlower = "TrailImages/MoneyFlower.png";
constexpr const char* kNotAFlower = "That is not a flower - cool another map piece.";
constexpr const char* kOneMore = "One more map piece.";

std::string pictureOf(const std::string& room) {
    return "TrailImages/" + room + ".jpg";
}

// Map piece `number` lying where `lie` says; picking it up adds the map pieces to the briefcase.
rooms::Pickup piece(int number, const std::string& image, const PieceLie& lie,
                    const std::string& text, double fadeOutMs = 200) {
    return {.name = "map piece " + std::to_string(number),
            .image = image,
            .placed = lie.byCorner ? rooms::Placed::TopLeft : rooms::Placed::Centre,
            .x = lie.x,
            .y = lie.y,
            .scale = lie.scale,
            .item = "PuzzleAs",
            .variable = "MapAPiece" + std::to_string(number),
            .text = text,
            .fadeOutMs = fadeOutMs};
}

rooms::RoomRow room(const std::string& scene, std::vector<Hotspot> hotspots, ClearsText clears,
                    std::vector<rooms::Pickup> pickups = {}, shell::Acts onEnter = {}) {
    return {.scene = scene,
            .picture = pictureOf(scene),
            .hotspots = std::move(hotspots),
            .clearsText = clears,
            .pickups = std::move(pickups),
            .onEnter = std::move(onEnter)};
}

// Ian's talk: the first that holds of his first talk, the word that he has no more to say, his
// second talk once the wheel has been tried, and the word that he cannot help yet.
std::vector<Hotspot> ianAndTheWayBack() {
    // The room clears the text as it is left.
    const shell::Acts toIan = {{Op::FootStep}, {Op::ShutInventory}, {Op::HideInventory}};
    return {
        {"Ian", kPathCCIan, "ianConversation1", toIan, {.notRecorded = {"ianTalkA"}}},
        {"Ian", kPathCCIan, "ianConversationNoB", toIan, {.recorded = {"ianTalkB"}}},
        {"Ian", kPathCCIan, "ianConversation30", toIan, {.recorded = {"wheelPathF"}}},
        {"Ian", kPathCCIan, "ianConversationNo", toIan},
        {"the way back", kPathCCBack, "PathCB"},
    };
}

}  // namespace

const std::vector<rooms::RoomRow>& ringRows() {
    static const std::vector<rooms::RoomRow> rows = {
        // (655, 100) lies on the way on and by the dunes; the way on is tested first.
        room("PathB",
             {{"the path ahead", kPathBAhead, "PathC"},
              {"the way to the dunes", kPathBDunes, "PathBA"},
              {"the way back", kPathBBack, "PathA"}},
             ClearsText::No),
        room("PathC",
             {{"the side path", kPathCSide, "PathCA"},
              {"the path ahead", kPathCAhead, "PathD"},
              {"the way back", kPathCBack, "PathB"}},
             ClearsText::First, {piece(7, "TrailImages/Piece7Ground.png", kPiece7, kOneMore)}),
        room("PathCA",
             {{"the path ahead", kPathCAAhead, "PathCB"}, {"the way back", kPathCABack, "PathC"}},
             ClearsText::First,
             {piece(3, "TrailImages/MapPuzzleA/Piece3.png", kPiece3, kNotAFlower)}),
        // Ian's talks all end here; the briefcase they hid comes back.
        room("PathCB",
             {{"the camp", kPathCBCamp, "PathCC"}, {"the way back", kPathCBBack, "PathCA"}},
             ClearsText::No, {}, {{Op::ShowSmooth}}),
        room("PathCC", ianAndTheWayBack(), ClearsText::OnLeaving,
             {piece(1, "TrailImages/Piece1Table.png", kPiece1, "Cool - Another map piece!")}),
        room("PathD",
             {{"the path ahead", kPathDAhead, "PathE"}, {"the way back", kPathDBack, "PathC"}},
             ClearsText::OnLeaving, {piece(6, kMoneyFlower, kPiece6, kNotAFlower)}),
        room("PathE",
             {{"the path ahead", kPathEAhead, "PathF"},
              {"the side path", kPathESide, "PathEA"},
              {"the way back", kPathEBack, "PathD"}},
             ClearsText::First, {piece(8, "TrailImages/Piece8Ground.png", kPiece8, kOneMore)}),
        room("PathEA",
             {{"the shed", kPathEAShed, "PathEB"}, {"the way back", kPathEABack, "PathE"}},
             ClearsText::OnLeaving, {piece(2, kMoneyFlower, kPiece2, kNotAFlower)}),
        room("PathH",
             {{"the path ahead", kPathHAhead, "PathA"}, {"the way back", kPathHBack, "PathG"}},
             ClearsText::OnLeaving),
    };
    return rows;
}

const rooms::RoomRow& windRoomRow() {
    static const rooms::RoomRow row = room(
        "PathG", {{"the path ahead", kPathGAhead, "PathH"}, {"the way back", kPathGBack, "PathF"}},
        ClearsText::No,
        {piece(5, "TrailImages/MapPuzzleA/Piece5.png",
               {false, kWindPieceStartX, kWindPieceYFrom, kWindPieceScale, kWindPieceWidth,
                kWindPieceHeight},
               "Got it!", 50)});
    return row;
}

}  // namespace trail
