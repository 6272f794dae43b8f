#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace blorvik {
namespace {

/// Things smaller than this share of the picture's height are left out.
constexpr float kSmallestSeen = 0.006F;
/// Below this share, a moving thing's shadow is not worth a draw call.
constexpr float kSmallestCaster = 0.035F;
/// The last lamp to shine fades over these metres, so that the next can take its place unnoticed.
constexpr float kLampFade = 2;

/// Nearest first, but the wider a thing is the later: the ground after all that stands on it, and a room after its
/// furniture, though before the rooms that its walls hide.
float depthOrder(const Draw& draw) {
    const Vec3 size = draw.bounds.size();
    const bool isGround = size.y < 1;
    return draw.distance + glm::length(size) * (isGround ? 1 : 0.15F);
}

/// Nearest first puts a room's walls, which are all around the eye, before the stairs or the wardrobe that stand a few
/// metres off: these then cover walls that have been shaded already. So what stands within an enclosing draw that
/// holds the eye moves up to just before it, each keeping its place among the others.
void drawContentsFirst(std::vector<Draw>& draws) {
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& room = draws[i];
        if (!room.renderer->material.enclosing || room.distance > 0) continue;
        const Bounds inside = room.bounds;
        for (std::size_t j = i + 1; j < draws.size(); ++j) {
            const Draw& draw = draws[j];
            if (draw.distance > 0 && !draw.renderer->material.enclosing && inside.contains(draw.bounds.center())) {
                std::rotate(draws.begin() + static_cast<std::ptrdiff_t>(i),
                            draws.begin() + static_cast<std::ptrdiff_t>(j),
                            draws.begin() + static_cast<std::ptrdiff_t>(j + 1));
                ++i;
            }
        }
    }
}

}  // namespace

bool reaches(const Lamp& lamp, const Draw& draw) {
    if (distanceTo(draw.bounds, lamp.position) >= lamp.range) return false;
    // The pieces of a skinned mesh are each in the space of some joint.
    const std::vector<Bounds>& pieces = draw.mesh->pieces;
    if (pieces.size() < 2 || !draw.renderer->joints.empty()) return true;
    const Mat4& world = draw.renderer->node().worldMatrix();
    // Merged scenery is only ever moved, which spares turning every piece into the world.
    if (glm::mat3(world) == glm::mat3(1)) {
        const Vec3 at = lamp.position - Vec3(world[3]);
        return std::ranges::any_of(pieces, [&](const Bounds& piece) { return distanceTo(piece, at) < lamp.range; });
    }
    return std::ranges::any_of(
        pieces, [&](const Bounds& piece) { return distanceTo(transformed(piece, world), lamp.position) < lamp.range; });
}

Daylight currentDaylight() {
    Daylight daylight;
    float count = 0;
    for (const SunLight* sun : SunLight::all()) {
        const float share = 1 / ++count;
        for (Color Lighting::*color : {&Lighting::sun, &Lighting::sky, &Lighting::ground, &Lighting::rim}) {
            daylight.lighting.*color = blend(daylight.lighting.*color, sun->lighting.*color, share);
        }
        daylight.direction = unitOrZero(blend(daylight.direction, sun->node().forward(), share));
        daylight.shadowDistance = blend(daylight.shadowDistance, sun->shadowDistance, share);
    }
    return daylight;
}

void DrawList::collect(const View& view, const Stage* stage, const Frustum* shadowed, std::uint32_t foregroundLayers) {
    for (auto* draws : {&foreground, &opaque, &seeThrough, &staticCasters, &movingCasters}) draws->clear();

    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->mesh || stageOf(renderer->node()) != stage) continue;
        const Bounds bounds = renderer->worldBounds();
        if (bounds.isEmpty()) continue;
        const float distance = distanceTo(bounds, view.eye);
        if (distance > renderer->maxDistance) continue;
        const float share = glm::length(bounds.size()) * view.projection[1][1] / (2 * distance + 0.001F);
        const Mesh* simplest = renderer->farMesh ? renderer->farMesh.get() : renderer->mesh.get();
        const bool inFront = (foregroundLayers & layerBit(renderer->node().layer())) != 0;
        const bool solid = renderer->material.blend == Blend::Opaque;

        if (shadowed && solid && !inFront && renderer->material.castsShadows && shadowed->touches(bounds)) {
            const Draw caster{renderer, simplest, bounds, distance};
            // A shadow is seldom longer than twice the height of what casts it.
            const float throwLength = 2 * bounds.size().y;
            if (renderer->isStatic) {
                staticCasters.push_back(caster);
            } else if (share > kSmallestCaster &&
                       view.frustum.touches({bounds.min - throwLength, bounds.max + throwLength})) {
                movingCasters.push_back(caster);
            }
        }
        if (renderer->occluded || share < kSmallestSeen || !view.frustum.touches(bounds)) continue;
        const Mesh* mesh = distance > renderer->farDistance ? simplest : renderer->mesh.get();
        if (solid && !inFront) {
            opaque.push_back({renderer, mesh, bounds, distance, renderer->seenWithin});
        } else {
            (solid ? foreground : seeThrough).push_back({renderer, mesh, bounds, distance});
        }
    }
    std::ranges::sort(opaque, {}, depthOrder);
    drawContentsFirst(opaque);
    std::ranges::sort(seeThrough, std::greater{},
                      [&](const Draw& draw) { return lengthSquared(draw.bounds.center() - view.eye); });

    collectLamps(view, stage);
    collectEffects(view, stage);
}

void DrawList::collectLamps(const View& view, const Stage* stage) {
    lamps.clear();
    for (const PointLight* light : PointLight::all()) {
        const Vec3 at = light->node().position();
        if (stageOf(light->node()) != stage || !view.frustum.touches({at - light->range, at + light->range})) continue;
        lamps.push_back(
            {at, light->range, light->color.toVec3() * light->intensity, glm::distance(at, view.eye), light->room});
    }
    if (lamps.size() <= kMaxLamps) return;
    std::ranges::sort(lamps, {}, &Lamp::distance);
    const float firstLeftOut = lamps[kMaxLamps].distance;
    lamps.resize(kMaxLamps);
    for (Lamp& lamp : lamps) lamp.color *= clamp01((firstLeftOut - lamp.distance) / kLampFade);
}

void DrawList::collectEffects(const View& view, const Stage* stage) {
    quads.clear();
    for (const LineRenderer* line : LineRenderer::all()) {
        if (stageOf(line->node()) == stage) line->addQuads(quads, view);
    }
    emitters_.clear();
    for (const ParticleEmitter* emitter : ParticleEmitter::all()) {
        if (stageOf(emitter->node()) != stage || !view.frustum.touches(emitter->worldBounds())) continue;
        emitters_.emplace_back(lengthSquared(emitter->node().position() - view.eye), emitter);
    }
    std::ranges::sort(emitters_, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, emitter] : emitters_) emitter->addQuads(quads, view);
}

}  // namespace blorvik
