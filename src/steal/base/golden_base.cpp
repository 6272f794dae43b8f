/*
 * Puts the golden material on every mesh renderer at or below the node and then stops its
 * animator, at start if the grant is stored or whenever MakeGolden() is called.
 */
#include "steal/base/golden_base.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "steal/entitlements.h"

namespace blorvik {

void MakeItGolden::onStart() {
    if (kGoldenBased.get() == 1) MakeGolden();
}

void MakeItGolden::MakeGolden() {
    // Returning here leaves the animator running too, so the part stays wholly as it was.
    if (!goldenMaterial) {
        logWarning("Golden material is not assigned!");
        return;
    }
    for (MeshRenderer* renderer : node().getAllInChildren<MeshRenderer>()) {
        // Its shadow and its way with the camera are no matter of colour.
        const Material plain = std::exchange(renderer->material, *goldenMaterial);
        renderer->material.castsShadows = plain.castsShadows;
        renderer->material.clearsView = plain.clearsView;
    }
    if (auto* animator = node().get<Animator>()) {
        animator->rebind();
        animator->setEnabled(false);
    }
}

}  // namespace blorvik
