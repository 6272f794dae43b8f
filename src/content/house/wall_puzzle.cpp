/*
 * Hangs a three-by-three sliding puzzle on a wall and keeps the chest lid down until it is solved.
 * addPuzzle makes the board and its nine blocks, eight tiles and a gap, in a layout one move from
 * solved, then hands the puzzle to addPrize. Using a tile asks its PuzzleBlock to move, and the
 * face, a child node with a component of its own, catches up over the next frames. SolvedEvent
 * swings the lid open and clears the way to the coins, which destroy themselves once taken.
 */
#include "content/house/thing_kit.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "escape/doors/puzzle.h"
#include "escape/items/scene_events.h"
#include "escape/level/escape_hub.h"
#include "escape/quests/quest_manager.h"
#include "escape/save/level_save.h"
#include "frontend/coins.h"

// A sliding puzzle on the study's wall, and the chest of coins that it opens.
namespace blorvik::house {
namespace {

using namespace palette;

constexpr int kSide = 3;
// Cells count from 0, row by row, so the last one, 8, is where the gap belongs when the puzzle is
// solved.
constexpr int kGap = kSide * kSide - 1;
constexpr float kCell = .3;  ///< Side by side, cells pass the puzzle's neighbour test; across a corner they do not.
constexpr int kPrizeCoins = 500;

/// Seen from the room, +X runs to the left.
constexpr Vec3 cellCenter(int cell) {
    // Integer division gives the row. Cell 0 lands at (.3, .3), the top left for the viewer; cell
    // 5 at (-.3, 0), the right end of the middle row.
    return {(1 - cell % kSide) * kCell, (1 - cell / kSide) * kCell, .06};
}

/// A tile jumps to its new cell, and its face glides after it.
class Gliding : public Component {
    void onUpdate() override {
        const Vec3 goal = node().parent()->position();
        if (shown_ == goal) return;
        // The first frame takes the goal as it is, so no face glides in from elsewhere. After that
        // a step of one cell, .3, takes about .14 s at 2.2 a second.
        shown_ = shown_ ? moveTowards(*shown_, goal, 2.2F * deltaTime()) : goal;
        node().setPosition(*shown_);
    }

    std::optional<Vec3> shown_;
};

void board(Model& m) {
    constexpr float kInner = kSide * kCell + .02;
    m.box({kInner, kInner, .04}, kCocoa, {.at = {0, 0, .02}});
    // One rail along the top edge is turned in quarter circles for the other sides. It is longer
    // than the board by twice its own width of .09, so the ends meet at the corners.
    for (float roll : {0, 90, 180, 270}) {
        m.group({.turn = {0, 0, roll}}, [&] {
            m.roundedBox({kInner + .18, .09, .11}, .025, glossy(kWood, .3), {.at = {0, kInner / 2 + .045, .055}});
        });
    }
}

void addTileFace(Node& tile, int number) {
    constexpr Color kRowColors[]{kCoral, kGold, kTeal};
    // Tiles 1 to 3 give row 0, 4 to 6 row 1, 7 and 8 row 2. The colour thus shows the row where a
    // tile belongs, not the one it is in now.
    const int row = (number - 1) / kSide;
    Node& face = tile.addChild("Face");
    const auto build = [row, &kRowColors](Model& m) {
        m.roundedBox({kCell - .015, kCell - .015, .05}, .02, glowing(glossy(kRowColors[row], .4), .2));
    };
    addModel(face, baked("puzzle tile " + std::to_string(row), build), {.castsShadows = false}).maxDistance = 10;
    face.add<Gliding>();

    auto& label = face.addChild("Number", {0, 0, .03}, euler(0, 180, 0)).add<Label3D>();
    label.facesCamera = false;
    label.style.size = .22;
    label.fadeStart = 8;
    label.fadeEnd = 10;
    label.format("{}", number);
}

// `home` is where the block belongs and fixes its name, number, colour and save ID; `cell` is just
// where it starts, and goes into the block's ID. The gap returns early, so it has no face and
// nothing to aim at.
PuzzleBlock& addBlock(Puzzle& puzzle, int home, int cell) {
    const std::string name = home == kGap ? "Gap" : "Tile " + std::to_string(home + 1);
    Node& node = addUsable(puzzle.node(), name, {.at = cellCenter(cell)});
    auto& block = node.add<PuzzleBlock>();
    block.puzzle = puzzle;
    block.ID = cell;
    node.add<ObjectSaveID>(saveId::kTiles + home, ObjectType::puzzle);
    if (home == kGap) return block;

    addTileFace(node, home + 1);
    addAimBox(node, {kCell, kCell, .06});
    node.add<InteractCallEvent>().interactEvent.wire(block, [&block] {
        const int before = block.ID;
        block.PuzzleMoveBlock();
        // An ID that is the same after the call means the tile had nowhere to go, which ticks
        // instead of sliding.
        audio().playAt(Sound{block.ID == before ? "ui/tick" : "house/puzzle_slide"}, block.node().position());
    });
    return block;
}

void chest(Model& m) {
    m.box({.5, .22, .34}, glossy(kPurple, .4), {.at = {0, .11, 0}});
    m.mirrored([&] { m.box({.05, .225, .35}, glossy(kGold), {.at = {.17, .11, 0}}); });
    // The joint sits on the top back edge, so turning it about x works like a hinge. addPrize
    // finds it by the name "Lid".
    m.joint("Lid", {0, .22, -.17}, [&] {
        m.roundedBox({.52, .14, .36}, .05, glossy(kPurple, .4), {.at = {0, .29, 0}});
        m.mirrored([&] { m.roundedBox({.05, .15, .37}, .02, glossy(kGold), {.at = {.17, .29, 0}}); });
        m.box({.08, .11, .03}, glowing(glossy(kGold), .3), {.at = {0, .23, .18}});
    });
}

void coinHeap(Model& m) {
    constexpr Paint kCoin = glowing(glossy(kGold, 1), .45);
    m.dome({.22, .08, .14}, kCoin);
    for (int i = -2; i <= 2; ++i) {
        m.cylinder(.05, .015, glowing(kYellow, .5),
                   {.at = {i * .07, .08 - i * i * .008, i % 2 * .05}, .turn = {40, i * 50, 0}});
    }
}

void addPrize(const Contents& home, Puzzle& puzzle) {
    Node& box = addUsable(home.things, "Chest", facing(kEast, kPuzzlePrize.at));
    addSmallModel(box, chest);
    addAimBox(box, {.6, .45, .45}, {0, .22, 0});
    box.add<InteractCallEvent>().interactEvent.wire([] { showInfo("Slide the tiles into order to open the chest."); });

    Node& coins = addUsable(box, "Prize", {.at = {0, .22, 0}});
    addSmallModel(coins, coinHeap);
    // This box lies wholly inside the chest's own aim box, so the chest is what the player hits
    // until the solved handler turns that collider off.
    addAimBox(coins, {.55, .4, .4});
    coins.add<ObjectSaveID>(saveId::kPrize, ObjectType::switchable);
    coins.add<InteractCallEvent>().interactEvent.wire(home.level.hub, [&hub = home.level.hub, &coins] {
        CoinsManager::instance->Add_Coins(kPrizeCoins);
        hub.ShowCoins();
        hub.OnScreenCoinsEffect();
        audio().play(Sound{"ui/coins"});
        coins.destroy();
    });

    Node& glitter = addGlitter(coins, {.5, .3, .3}, kUp * .15F).setActive(false);
    Node& confetti = addConfetti(puzzle.node(), {0, 0, .3});
    // The glitter is a child of the coins and goes with them, so it is held by a Ref that can be
    // empty. The lid opens before that check, so a solved game that is loaded again still shows an
    // open chest.
    puzzle.SolvedEvent.wire(box, [&box, &confetti, glitter = Ref<Node>(glitter)] {
        box.require<Collider>().setEnabled(false);
        tweenRotation(box.require("Lid"), {-100, 0, 0}, .6).ease(Ease::OutBack);
        if (!glitter || glitter->isDestroying()) return;  // A saved game whose prize was taken.
        glitter->setActive(true);
        confetti.setActive(true);
        audio().playAt(Sound{"house/puzzle_solved"}, box.position());
        showInfo("Solved! The chest is open.");
    });
}

}  // namespace

void addPuzzle(const Contents& home) {
    Node& node = addChild(home.things, "Puzzle", kPuzzle);
    addSmallModel(node, board);
    auto& puzzle = node.add<Puzzle>();
    puzzle.randomize = true;
    // One legal move from solved: tiles that start in order are not shuffled, and any other swap has no solution.
    for (int tile = 0; tile <= kGap; ++tile) {
        const int cell = tile == kGap ? kGap - 1 : tile == kGap - 1 ? kGap : tile;
        puzzle.blocks.emplace_back(addBlock(puzzle, tile, cell));
    }
    // The loop adds the gap last, so back() is the gap.
    puzzle.emptyPuzzle = puzzle.blocks.back();
    addPrize(home, puzzle);
}

}  // namespace blorvik::house
