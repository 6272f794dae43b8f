/*
 * Makes the small parts from which the things are put together: aim boxes, trigger zones, loose
 * bodies, models and particles. What a collider meets is set by its layer mask, so one node can
 * carry a solid shape, an aim box and a zone that do not disturb each other.
 */
#include "content/house/thing_kit.h"

#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"

namespace blorvik::house {

using namespace palette;

Node& addUsable(Node& parent, std::string name, const Place& place) {
    // `Interact` casts its ray against `kItemLayer` among others, so without this layer the thing
    // could not be aimed at.
    return addChild(parent, std::move(name), place).setTag("Interact").setLayer(kItemLayer);
}

Collider& addAimBox(Node& node, Vec3 size, Vec3 center) {
    auto& box = node.add<BoxCollider>(size, center);
    // Meeting no layer, the box may be larger than the thing and still push nothing. Left out of
    // the navigation mesh, it does not make walkers go round empty air.
    box.meets = 0;
    box.shapesNavMesh = false;
    return box;
}

Node& addPlayerZone(Node& parent, std::string name, const Zone& zone) {
    Node& node = parent.addChild(std::move(name), zone.center);
    node.add<BoxCollider>(zone.size).setTrigger().meets = layerBit(kPlayerLayer);
    return node;
}

RigidBody& addLooseBody(Collider& shape, float mass) {
    // Every layer but the player's and the hand's, so it still lands on floors and furniture.
    shape.meets = ~(layerBit(kPlayerLayer) | layerBit(kHandLayer));
    auto& body = shape.node().add<RigidBody>().setKinematic();
    body.mass = mass;
    return body;
}

MeshRenderer& addSmallModel(Node& node, ModelFunction model) {
    MeshRenderer& renderer = addModel(node, model, {.castsShadows = false});
    renderer.maxDistance = 11;
    return renderer;
}

Node& addGlitter(Node& parent, Vec3 area, Vec3 at) {
    Node& node = parent.addChild("Glitter", at);
    node.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Sparkle,
                                            .colors = {kWhite, kButter, kYellow},
                                            .rate = 7,
                                            .size = {.08, .17},
                                            .speed = {.05, .2},
                                            .area = area,
                                            .prewarmed = true});
    return node;
}

Node& addConfetti(Node& parent, Vec3 at) {
    // A second burst needs the node hidden and shown again.
    Node& node = parent.addChild("Confetti", at).setActive(false);
    node.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Square,
                                            .colors = {kRed, kYellow, kSky, kLime, kPink},
                                            .burst = 70,
                                            .lifetime = {1.1, 1.8},
                                            .size = {.05, .09},
                                            .speed = {1.2, 3},
                                            .spread = 100,
                                            .gravity = 2.5,
                                            .drag = 2,
                                            .spin = 300,
                                            .tumbles = true});
    return node;
}

}  // namespace blorvik::house
