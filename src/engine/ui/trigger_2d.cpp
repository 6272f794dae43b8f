#include "engine/ui/trigger_2d.h"

#include <utility>

#include "engine/ui/ui.h"

namespace blorvik {
namespace {

/// How near the way from `from` to `to` comes to the origin.
float nearestApproach(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return glm::length(way == Vec2(0) ? to : blend(from, to, -glm::dot(from, way) / lengthSquared(way)));
}

}  // namespace

void Trigger2D::onEnable() {
    lastSeen_.clear();
}

void Trigger2D::onUpdate() {
    if (watched.empty()) return setUpdating(false);
    lastSeen_.resize(watched.size());
    ui().arrange();
    for (std::size_t i = 0; i < watched.size(); ++i) {
        Trigger2D* other = watched[i];
        const Ui::Placed* here = ui().find(node());
        const Ui::Placed* there = other && other->isLive() ? ui().find(other->node()) : nullptr;
        if (!here || !there) {
            lastSeen_[i].reset();
            continue;
        }
        const Vec2 now = there->frame.screenCenter() - here->frame.screenCenter();
        const std::optional<Vec2> before = std::exchange(lastSeen_[i], now);
        const float reach = radius + other->radius;
        // The whole way counts, so that something fast cannot jump over the disc.
        const bool wasInside = before && glm::length(*before) < reach;
        if (!wasInside && nearestApproach(before.value_or(now), now) < reach) onEnter(*other);
        if (lastSeen_.empty()) return;  // A listener switched this off and on.
    }
}

}  // namespace blorvik
