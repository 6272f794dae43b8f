/*
 * Draws an image whole, cut to its fill from the left or as a sector, and sweeps a glint over it.
 * Partial drawing sets up `Painter::Cut` half-planes as locals, each facing the side to keep, and
 * then draws through `paintWhole` or `paintSilhouette` while they are in scope.
 */
#include "engine/ui/image.h"

#include "engine/core/time.h"
#include "engine/ui/painter.h"

namespace blorvik {

void Image::setFill(float amount) {
    fill_ = amount > 0 ? std::min(amount, 1.0F) : 0;
}

void Image::paint(Painter& painter, const Area& area) {
    if (fill_ <= 0 || color.a <= 0) return;
    if (fill_ >= 1) return paintWhole(painter, area);
    if (fillMode == Fill::Radial) return paintSector(painter, area);

    const Vec2 end = area.at({fill_, 1});
    const Painter::Cut cut(painter, end, {-1, 0});
    const bool shortens = sprite.empty() || slices.total().x > 0;
    // No shorter than its two round ends: from there on it is only cut.
    const float ends = sprite.empty() ? std::min(2 * box.radius, area.size().y) : slices.total().x;
    // A box 200 wide and 20 high with radius 10, filled to 0.05, is drawn 20 wide and cut at 10.
    paintWhole(painter, shortens ? Area{area.min, {std::max(end.x, area.min.x + ends), end.y}} : area);
}

void Image::paintSector(Painter& painter, const Area& area) const {
    const float angle = fill_ * 2 * kPi;
    // Square to the hand, on the side it has swept: at a quarter it is (0, 1), which keeps the
    // top.
    const Vec2 behindHand{-std::cos(angle), std::sin(angle)};
    // A sector is convex only up to half a turn, so each half is drawn on its own.
    for (const float side : {1.0F, -1.0F}) {
        const Painter::Cut half(painter, area.center(), {side, 0});
        // The hand lies in the right half up to a fill of 0.5. Beyond that the right half is drawn
        // uncut first, and the hand cuts the left.
        if ((side > 0) == (fill_ <= 0.5F)) {
            const Painter::Cut hand(painter, area.center(), behindHand);
            return paintWhole(painter, area);
        }
        paintWhole(painter, area);
    }
}

void Image::paintWhole(Painter& painter, const Area& area) const {
    if (sprite.empty()) {
        painter.box(area, box, color);
    } else {
        painter.sprite(area, *this, color, Painter::Ink::Colors);
    }
}

void Image::paintSilhouette(Painter& painter, const Area& area, const Color& tint) const {
    if (sprite.empty()) {
        painter.box(area.inset(Insets::all(box.border)), {.radius = std::max(box.radius - box.border, 0.0F)}, tint);
    } else {
        painter.sprite(area, *this, tint, Painter::Ink::Silhouette);
    }
}

void Shine::paint(Painter& painter, const Area& area) {
    const Image* image = node().get<Image>();
    // Reaches 1 when the sweep ends and stays above it through the pause, when nothing is drawn.
    const auto progress = static_cast<float>(std::fmod(realTime(), sweepSeconds + pauseSeconds)) / sweepSeconds;
    if (!image || progress >= 1) return;

    const Vec2 across = glm::normalize(Vec2(2, -1));
    const float span = glm::dot(area.size(), glm::abs(across));
    const float width = std::min(area.size().x, area.size().y) * 0.45F;
    // Travels one streak width beyond the area's extent, so that at progress 1 the tail has just
    // left the far corner.
    const Vec2 front = area.at(anchor::kTopLeft) + across * (span + width) * progress;
    // A broad streak with a thin one behind it.
    for (const Vec2 streak : {Vec2(0, 0.6F), Vec2(0.78F, 1)}) {
        const Painter::Cut leading(painter, front - across * width * streak.x, -across);
        const Painter::Cut trailing(painter, front - across * width * streak.y, across);
        image->paintSilhouette(painter, area, color);
    }
}

}  // namespace blorvik
