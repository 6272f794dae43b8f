#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace blorvik {

class Puzzle;

/// A tile of a sliding puzzle, or its gap.
class PuzzleBlock : public Component {
public:
    Ref<Puzzle> puzzle;
    int ID = 0;  ///< The cell that it lies in.

    void PuzzleMoveBlock();
};

/// Tiles that slide into a gap until each lies in its own cell. Lay them out so that cells side by side are less
/// than 0.316 apart in their parent's space, and all others more.
class Puzzle : public Component {
public:
    Ref<PuzzleBlock> emptyPuzzle;
    std::vector<Ref<PuzzleBlock>> blocks;  ///< In the order of their own cells, the gap included.
    Event<> SolvedEvent;
    bool randomize = false;  ///< Shuffles at the start, unless the tiles are in order.
    bool activated = false;  ///< Solved, and reported.

    void MovePuzzle(PuzzleBlock& block);
    bool CheckBlocks() const;
    void LoadState();

private:
    void onStart() override;
    void slide(PuzzleBlock& block);
    void reportIfSolved();
};

}  // namespace blorvik
