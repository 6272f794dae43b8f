/*
 * Plays a sliding puzzle by trading places between a tile and the gap. A tile's `ID` is the cell
 * that it occupies and its index in `blocks` is the cell where it belongs, so the puzzle is solved
 * when the two agree throughout. The shuffle uses the same moves as the player, so it cannot reach
 * an unsolvable layout.
 */
#include "escape/doors/puzzle.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

constexpr float kNeighbourDistanceSquared = 0.1F;
constexpr int kShuffleAttempts = 500;

}  // namespace

void PuzzleBlock::PuzzleMoveBlock() {
    puzzle->MovePuzzle(*this);
}

void Puzzle::onStart() {
    // An empty list counts as solved, so `randomElement` is not asked to pick from nothing.
    if (randomize && !CheckBlocks()) {
        for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) slide(*randomElement(blocks));
    }
    reportIfSolved();
}

void Puzzle::MovePuzzle(PuzzleBlock& block) {
    if (!activated) slide(block);
    reportIfSolved();
}

bool Puzzle::CheckBlocks() const {
    for (int cell = 0; cell < std::ssize(blocks); ++cell) {
        if (blocks[cell]->ID != cell) return false;
    }
    return true;
}

void Puzzle::LoadState() {
    if (activated) SolvedEvent();
}

void Puzzle::slide(PuzzleBlock& block) {
    Node& tile = block.node();
    Node& gap = emptyPuzzle->node();
    const Vec3 apart = tile.localPosition() - gap.localPosition();
    // Compared squared: a tile 0.3 away gives 0.09 and slides, a diagonal one at 0.42 gives about
    // 0.18 and stays.
    if (glm::dot(apart, apart) >= kNeighbourDistanceSquared) return;

    std::swap(block.ID, emptyPuzzle->ID);
    const Vec3 vacated = tile.position();
    tile.setPosition(gap.position());
    gap.setPosition(vacated);
}

void Puzzle::reportIfSolved() {
    if (activated || !CheckBlocks()) return;
    SolvedEvent();
    activated = true;
}

}  // namespace blorvik
