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
    if (!goldenMaterial) {
        logWarning("Golden material is not assigned!");
        return;
    }
    for (MeshRenderer* renderer : node().getAllInChildren<MeshRenderer>()) {
        // Whether a floor casts a shadow is no matter of its colour.
        const bool castsShadows = renderer->material.castsShadows;
        renderer->material = *goldenMaterial;
        renderer->material.castsShadows = castsShadows;
    }
    if (auto* animator = node().get<Animator>()) {
        animator->rebind();
        animator->setEnabled(false);
    }
}

}  // namespace blorvik
