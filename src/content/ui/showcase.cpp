#include "content/ui/showcase.h"

#include "content/models/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stage_view.h"

namespace blorvik {
namespace {

/// Keeps a model facing the viewer, more or less.
class Turntable : public Component {
    void onEnable() override { onUpdate(); }

    void onUpdate() override {
        const auto swing = static_cast<float>(std::sin(realTime() * 0.8));
        node().setLocalRotation(euler(0, 170 + 24 * swing, 0));
    }
};

/// Of radius 1, with its top at the origin.
MeshPtr makePodium() {
    constexpr int kSides = 36;
    MeshData podium;
    addShape(podium, cone(1, 0.92F, 0.24F, kSides), theme::kPurple, Place{.at = {0, -0.27F, 0}}.matrix());
    addShape(podium, cone(0.9F, 0.9F, 0.04F, kSides), theme::kPaper, Place{.at = {0, -0.04F, 0}}.matrix());
    addShape(podium, cone(0.42F, 0.42F, 0.004F, kSides), theme::kSand, Mat4{1});
    addShape(podium, torus(0.91F, 0.06F, kSides, 8), {theme::kYellow, 0.8F}, Place{.at = {0, -0.03F, 0}}.matrix());
    addShape(podium, torus(1, 0.05F, kSides, 8), {theme::kYellow, 0.8F}, Place{.at = {0, -0.26F, 0}}.matrix());
    return makeMesh(std::move(podium));
}

}  // namespace

Node& addShowcase(Node& parent, const Placement& placement, float height) {
    static const MeshPtr podium = makePodium();

    Node& showcase = addGroup(parent, "Showcase", placement);
    addPicture(showcase, "Glow", "glow", stretched()).color = theme::kWhite.withAlpha(0.8F);
    auto& stage = showcase.addChild("Stage").add<Stage>();
    stage.target = Vec3{0, 0.41F, 0} * height;
    stage.eye = Vec3{0, 0.82F, -2.4F} * height;
    addGroup(showcase, "View").add<StageView>(stage);

    stage.node().addChild("Podium").setLocalScale(height * 0.37F).add<MeshRenderer>(podium);
    Node& stand = stage.node().addChild("Stand");
    stand.add<Turntable>();
    return stand;
}

}  // namespace blorvik
