/*
 * Sets up a small 3D stage inside a widget, with a podium, a camera and a stand on which the
 * caller puts a figure. The camera and the podium scale with the given height, so figures of other
 * sizes are framed alike. The stand alone turns, while the podium keeps still.
 */
#include "content/ui/showcase.h"

#include "content/models/kit/model.h"
#include "engine/render/stage_view.h"

namespace blorvik {
namespace {

/// Keeps a model facing the viewer, more or less.
class Turntable : public Component {
    void onEnable() override { onUpdate(); }

    void onUpdate() override {
        // One swing there and back takes 2 * pi / 0.8, about 7.9 seconds, and the yaw runs from
        // 133 to 217 degrees. It stays near 180 because the eye is on the -Z side and the model
        // faces +Z.
        const auto swing = static_cast<float>(std::sin(realTime() * 0.8));
        node().setLocalRotation(euler(0, 175 + 42 * swing, 0));
    }
};

/// Of radius 1, with its top at the origin.
void podium(Model& m) {
    m.setSmoothness(1.7F);
    m.lathe({{0, -0.27F}, {1, -0.27F}, {0.92F, -0.03F}}, theme::kPurple);
    m.cylinder(0.9F, 0.04F, theme::kPaper, {.at = {0, -0.02F, 0}});
    m.cylinder(0.42F, 0.004F, theme::kSand, {.at = {0, 0.002F, 0}});
    m.torus(0.91F, 0.06F, glossy(theme::kYellow, 0.8F), {.at = {0, -0.03F, 0}});
    m.torus(1, 0.05F, glossy(theme::kYellow, 0.8F), {.at = {0, -0.26F, 0}});
}

}  // namespace

Node& addShowcase(Node& parent, const Placement& placement, float height) {
    Node& showcase = addGroup(parent, "Showcase", placement);
    addPicture(showcase, "Glow", "glow", stretched()).color = theme::kWhite.withAlpha(0.8F);
    auto& stage = showcase.addChild("Stage").add<Stage>();
    // At the default height of 2.3 the camera looks at a point 0.94 up, from 1.89 up and 5.52
    // away.
    stage.target = Vec3{0, 0.41F, 0} * height;
    stage.eye = Vec3{0, 0.82F, -2.4F} * height;
    addGroup(showcase, "View").add<StageView>(stage);

    addModel(stage.node().addChild("Podium").setLocalScale(height * 0.37F), podium);
    Node& stand = stage.node().addChild("Stand");
    stand.add<Turntable>();
    return stand;
}

}  // namespace blorvik
