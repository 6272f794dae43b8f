#include "content/house/step_cues.h"

#include "content/ui/ui_kit.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace blorvik::house {
namespace {

using namespace theme;

/// Whose footsteps a sound is, told by the start of its name.
struct Walker {
    std::string_view name;
    std::string_view steps;
    Ref<const Node> body;
    Color color;
};

/// Places its widget, a pair of footprints, on a ring round the middle of the screen: ahead is up, behind is down. The
/// prints fade with the distance, as the steps do, and soon after the last step.
class StepCue : public Element {
public:
    Walker walker;

    void arrange(Frame& frame) override {
        const Camera* camera = drawingCamera();
        const double age = realTime() - heardAt_;
        frame.alpha =
            camera && age < kShowSeconds ? blend(.3F, 1.0F, loudness_) * static_cast<float>(1 - age / kShowSeconds) : 0;
        if (frame.alpha <= 0) return;

        const Node& eye = camera->node();
        const Vec3 away = heardFrom_ - eye.position();
        const Vec2 along{glm::dot(away, eye.right()), glm::dot(away, flat(eye.forward()))};
        const Vec2 way = glm::length(along) > 1e-3F ? glm::normalize(along) : Vec2(0, 1);
        const Vec2 side{way.y, -way.x};
        const Vec2 spot = ui().size() / 2.0F + way * kRing;
        frame.toScreen = frame.toDrawn = {
            .x = side, .y = way, .origin = spot - side * frame.area.center().x - way * frame.area.center().y};
    }

private:
    static constexpr double kShowSeconds = .7;
    static constexpr Vec2 kRing{330, 220};  ///< The half-widths of the ring, in canvas units.

    void onCreate() override { audio().onPlayed.add(this, &StepCue::heard); }

    void heard(Sound sound) {
        const Camera* camera = drawingCamera();
        if (!camera || !walker.body || !sound.name().starts_with(walker.steps)) return;
        heardFrom_ = walker.body->position();
        const float metres = glm::distance(heardFrom_, camera->node().position());
        // As far as the steps carry from the walker's feet.
        const auto* feet = walker.body->get<AudioSource>();
        const SoundRange heard = feet ? feet->range : SoundRange{};
        if (metres >= heard.silent) return;
        loudness_ = 1 - fractionBetween(heard.full, heard.silent, metres);
        heardAt_ = realTime();
    }

    Vec3 heardFrom_{0};
    float loudness_ = 0;
    double heardAt_ = -kShowSeconds;
};

void addCue(Node& parent, const Walker& walker) {
    Node& node = addGroup(parent, walker.name, centered({84, 112}));
    node.add<StepCue>().walker = walker;
    addIcon(node, "footprints", stretched()).color = walker.color;
}

}  // namespace

void addStepCues(Node& parent, const Node& mother, const Node& father) {
    Node& cues = addGroup(parent, "Footsteps");
    addCue(cues, {"Mom's steps", "steps/heel", mother, kPink});
    addCue(cues, {"Dad's steps", "steps/heavy", father, kOrange});
}

}  // namespace blorvik::house
