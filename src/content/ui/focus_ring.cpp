#include <algorithm>
#include <optional>
#include <span>

#include "content/ui/ui_kit.h"
#include "engine/core/time.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr float kStandOff = 4;  ///< Canvas units between the control and the ring.
constexpr float kBreath = 3;    ///< How far the ring swells and shrinks again.
constexpr float kBreathSeconds = 1.2F;
constexpr float kWhitening = 0.6F;  ///< How near to white the ring comes at the top of a breath.
constexpr float kBand = 17;         ///< The whole rim, outlines included.
constexpr float kOutline = 4;
constexpr float kGlideSeconds = 0.07F;  ///< About how long it takes to slide onto the next control.
constexpr float kFadeSeconds = 0.12F;
constexpr float kPopSeconds = 0.3F;
constexpr float kPopGrowth = 26;  ///< Canvas units that a ring appearing out of nothing shrinks onto its control.
constexpr float kReach = kStandOff + kBreath + kBand;
constexpr float kThinnest = 0.75F;  ///< The least part of its full width that it narrows to between close neighbours.

/// The radius of the corners of a control's face, in canvas units.
float cornerOf(const Node& node, Vec2 size) {
    const Image* face = node.get<Image>();
    const float half = std::min(size.x, size.y) / 2;
    if (face && face->sprite.empty()) return std::min(face->box.radius, half);
    return half * 0.45F;
}

/// A slider's handle, which is what the keys move; else the whole control.
const Node& ringed(const Control& control) {
    const auto* slider = dynamic_cast<const Slider*>(&control);
    return slider && slider->handle ? slider->handle->node() : control.node();
}

Area grown(const Area& area, float by) {
    return area.inset(Insets::all(-by));
}

bool isEmpty(const Area& area) {
    return area.max.x <= area.min.x || area.max.y <= area.min.y;
}

bool liesWithin(const Area& inner, const Area& outer) {
    constexpr float kSlack = 0.5F;
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - kSlack)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + kSlack));
}

bool overlaps(const Area& a, const Area& b) {
    return !isEmpty(a.intersect(b));
}

Area joined(const Area& a, const Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Where a node shows on the screen; nowhere for a glow or a shadow, which may lie under the ring.
Area seenArea(const Ui::Placed& placed) {
    const Image* image = placed.node->get<Image>();
    if (image && image->sprite.empty() && image->box.blur > 0) return {};
    return placed.frame.toDrawn(placed.frame.area).intersect(placed.frame.clip);
}

/// Canvas units from a control to the nearest part of another, such as a label or a badge, up to the ring's reach.
float roomAround(const Ui::Placed& target) {
    const Area face = target.frame.toDrawn(target.frame.area);
    const Node* other = nullptr;  // Whose parts are being passed.
    float room = kReach;
    for (const Ui::Placed& placed : ui().arrangement()) {
        if (other && !placed.node->isInside(*other)) other = nullptr;
        const bool isNeighbour = placed.control && placed.control->takesFocus() &&
                                 !placed.node->isInside(*target.node) && !target.node->isInside(*placed.node);
        if (!other && isNeighbour) other = placed.node;
        const Area area = seenArea(placed);
        if (!other || isEmpty(area)) continue;
        const Vec2 gap = glm::max(area.min - face.max, face.min - area.max);
        if (gap.x < 0 && gap.y < 0) continue;  // Over it, where no ring could keep clear.
        room = std::min(room, glm::length(glm::max(gap, Vec2(0))));
    }
    return room;
}

/// Paints a shown node as the screen did, once more.
void paintAgain(Painter& painter, const Ui::Placed& placed) {
    painter.beginNode(*placed.node, placed.frame);
    for (const auto& component : placed.node->components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->isLive()) element->paint(painter, placed.frame.area);
    }
}

/// Rings the control that the keys stand on. It glides from one control to the next, breathes while it rests, and
/// pops onto the first. What the control wears beyond its edge, such as the key that presses it or the mark of an ad,
/// stays on top: the ring passes beneath it. Between close neighbours it narrows, so as to cover none of them.
class FocusRing : public Element {
public:
    void arrange(Frame& frame) override {
        const double now = realTime();
        const auto dt = static_cast<float>(now - std::exchange(arrangedAt_, now));
        const Control* target = ui().keyFocus();
        const Ui::Placed* placed = target ? ui().find(ringed(*target)) : nullptr;

        if (placed) {
            ringed_ = placed->node;
            const Area area = placed->frame.toDrawn(placed->frame.area);
            const float corner = cornerOf(*placed->node, placed->frame.toScreen(placed->frame.area).size());
            const float width = std::clamp(roomAround(*placed) / kReach, kThinnest, 1.0F);
            if (fade_ <= 0) {
                shown_ = area;
                corner_ = corner;
                width_ = width;
                poppedAt_ = now;
            }
            // The shape glides too, from a disc to a card.
            const float glide = dt > 0 ? 1 - std::exp(-dt / kGlideSeconds) : 0;
            shown_ = {blend(shown_.min, area.min, glide), blend(shown_.max, area.max, glide)};
            corner_ = blend(corner_, corner, glide);
            width_ = blend(width_, width, glide);
            clip_ = grown(placed->frame.clip, kReach);
            fade_ = std::min(1.0F, fade_ + dt / kFadeSeconds);
        } else {
            fade_ = std::max(0.0F, fade_ - dt / kFadeSeconds);
        }
        if (fade_ <= 0) {
            frame.alpha = 0;
            return;
        }

        const auto popped = static_cast<float>(now - poppedAt_) / kPopSeconds;
        const float pop = popped < 1 ? kPopGrowth * (1 - popped) * (1 - popped) : 0;
        swell_ = 0.5F + 0.5F * std::sin(static_cast<float>(now) * 2 * kPi / kBreathSeconds);
        const float outset = (kStandOff + kBreath * swell_) * width_ + pop;
        frame.area = grown(shown_, outset + kBand * width_);
        frame.toScreen = frame.toDrawn = Affine{};
        frame.clip = clip_.intersect({.max = ui().size()});
        frame.alpha *= fade_;
        radius_ = corner_ + outset + kBand * width_;
    }

    void paint(Painter& painter, const Area& area) override {
        const auto rim = [&](Vec2 shift, float inset, float width, Color color) {
            const Area at{area.min + shift + Vec2(inset), area.max + shift - Vec2(inset)};
            painter.box(at,
                        {.radius = radius_ - inset, .top = Color{0, 0, 0, 0}, .border = width, .borderColor = color},
                        Color{1, 1, 1, 1});
        };
        const float w = width_;
        rim({0, -5 * w}, 0, kBand * w, kInk.withAlpha(0.3F));  // Its shadow.
        rim({0, 0}, 0, kBand * w, kInk);
        // It brightens as it swells, so that it shows on a yellow button too.
        const Color band = blend(kYellow, kWhite, kWhitening * swell_);
        rim({0, 0}, kOutline * w, (kBand - 2 * kOutline) * w, band);
        rim({0, 0}, (kOutline + 2) * w, 3 * w, blend(band, kWhite, 0.7F));  // A shine along it.
        paintWhatSticksOut(painter);
    }

private:
    /// Paints again, over the ring, the parts of the ringed control that show beyond its rectangle, with whatever of
    /// the control lies over those, so that they keep their order.
    void paintWhatSticksOut(Painter& painter) const {
        if (!ringed_) return;
        const std::span<const Ui::Placed> shown = ui().arrangement();
        const auto control = std::ranges::find(shown, ringed_.get(), &Ui::Placed::node);
        if (control == shown.end()) return;
        const Area face = control->frame.toDrawn(control->frame.area);
        const Node* lifted = nullptr;
        std::optional<Area> liftedArea;
        // Its descendants follow it in the arrangement, each after its parent.
        for (auto part = control + 1; part != shown.end() && part->node->isInside(*control->node); ++part) {
            const Area seen = seenArea(*part);
            if (isEmpty(seen)) continue;
            if (!lifted || !part->node->isInside(*lifted)) {
                const bool again = !liesWithin(seen, face) || (liftedArea && overlaps(seen, *liftedArea));
                lifted = again ? part->node : nullptr;
            }
            if (!lifted) continue;
            paintAgain(painter, *part);
            liftedArea = liftedArea ? joined(*liftedArea, seen) : seen;
        }
    }

    Ref<Node> ringed_;  ///< Kept while the ring fades away from it.
    Area shown_{};
    Area clip_{};
    float corner_ = 0;
    float radius_ = 0;
    float fade_ = 0;
    float width_ = 1;  ///< The part of its full width, narrower between close neighbours.
    float swell_ = 0;  ///< From 0 to 1 and back, once a breath.
    double arrangedAt_ = 0;
    double poppedAt_ = -1;
};

}  // namespace

Node& addFocusRing(Node& parent, int sortOrder) {
    Node& screen = addScreen(parent, "FocusScreen", sortOrder);
    addGroup(screen, "FocusRing").add<FocusRing>();
    return screen;
}

}  // namespace blorvik
