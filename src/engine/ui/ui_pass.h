#pragma once

#include <memory>

#include "engine/core/math.h"

namespace blorvik {

/// Draws the labels and the canvases into the bound framebuffer. It needs a GL context for as long as it lives.
class UiPass {
public:
    UiPass();
    ~UiPass();

    /// Places the labels that stand in the world as seen in this view, before the canvases are painted: the glyphs
    /// that either needs then go into the atlas in the same order in every frame.
    void arrangeLabels(const Mat4& view, const Mat4& projection);
    /// Lays the canvases out as they stand and paints them, for the calls below.
    void paintCanvases();
    /// Before the world is drawn into the bound picture of `picture` pixels, which spans the window: where the canvases
    /// will hide it, takes its depth so that nothing is drawn there.
    void coverWorld(glm::ivec2 picture);
    /// After the world, with its depth buffer still bound: the labels as they were placed.
    void drawLabels();
    /// Over everything, at `ui().windowSize()`, what was painted.
    void drawCanvases();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace blorvik
