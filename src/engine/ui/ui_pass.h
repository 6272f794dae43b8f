#pragma once

#include <memory>

#include "engine/core/math.h"

namespace blorvik {

/// Draws the labels and the canvases into the bound framebuffer. It needs a GL context for as long as it lives.
class UiPass {
public:
    UiPass();
    ~UiPass();

    /// After the world, with its depth buffer still bound.
    void drawLabels(const Mat4& view, const Mat4& projection);
    /// Over everything, at `ui().windowSize()`.
    void drawCanvases();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace blorvik
