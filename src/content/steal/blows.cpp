/*
 * Builds the sights of a bat fight on a character: what shows when a blow lands on it, and the arc
 * of its own swings. The nodes and emitters are made once, at set-up, and then wait idle. A blow
 * is played through the returned Action, which restarts the bursts, the word and the dizzy stars
 * together, while a swing starts from an event of the animator.
 */
#include "content/steal/blows.h"

#include "content/models/kit/model.h"
#include "content/ui/theme.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace blorvik {
namespace {

using namespace palette;

constexpr float kBonkSeconds = 0.9F;
constexpr float kBonkSize = 0.85F;
constexpr float kDizzyTurnRate = 620;  // Degrees a second.
constexpr float kArcDelay = 0.08F;     // From the swing's sound to where the bat comes down.
constexpr float kArcSeconds = 0.26F;

/// A crescent that stands in the YZ plane, from over the head to before the knees.
void swingArc(Model& m) {
    // The outer edge runs from -20 to 100 degrees and the inner one back from 70 to -5, so the
    // joined points go round the shape once. The inner arc stops short at both ends, which draws
    // the crescent out to tips.
    Outline crescent = arcOutline(Vec2{1.5}, -20, 100, 9);
    const Outline inner = arcOutline(Vec2{1.1}, 70, -5, 6);
    crescent.insert(crescent.end(), inner.begin(), inner.end());
    m.extrusion(crescent, 0.14F, glowing(kWhite), {.turn = {0, -90, 0}});
}

/// A trail of stars that circles the head for a while, from each call.
Action addDizziness(Node& character, float seconds) {
    Node& orbit = character.addChild("Dizziness", kUp * 2.05F);
    const ParticleStyle trail{.shape = Shape::Star,
                              .colors = {kYellow, kGold},
                              .rate = 11,
                              .lifetime = {0.45F, 0.45F},
                              .size = {0.42F, 0.42F},
                              .endScale = 0.5F,
                              .speed = {0, 0},
                              .spin = 200};
    auto& stars = orbit.addChild("Stars", kRight * 0.6F).add<ParticleEmitter>(trail, false);
    const auto play = [&orbit, &stars, seconds] {
        // A second blow may land while the orbit still turns. Without this, the first tween's
        // onComplete would stop the stars too early.
        killTweens(orbit);
        stars.play();
        const Tween circling = tweenSpin(orbit, {0, kDizzyTurnRate * seconds, 0}, seconds);
        circling.ease(Ease::Linear).onComplete({stars, &ParticleEmitter::stop});
    };
    return {stars, play};
}

}  // namespace

Action addBlowEffect(Node& character, float dazedSeconds) {
    Node& effect = character.addChild("Blow", kUp * 1.5F);
    const auto addBurst = [&](ParticleStyle style) { effect.add<ParticleEmitter>(std::move(style), false); };
    addBurst({.shape = Shape::Ring,
              .colors = {kWhite},
              .burst = 1,
              .lifetime = {0.3F, 0.3F},
              .size = {0.8F, 0.8F},
              .endScale = 4.5F,
              .speed = {0, 0}});
    addBurst({.shape = Shape::Star,
              .colors = {kYellow, kGold, kWhite},
              .burst = 12,
              .lifetime = {0.55F, 0.85F},
              .size = {0.4F, 0.65F},
              .endScale = 0.4F,
              .speed = {4.5F, 7.5F},
              .spread = 105,
              .gravity = 6,
              .drag = 3,
              .spin = 400});

    auto& bonk = effect.addChild("Bonk", kUp * 1.3F).setActive(false).add<Label3D>();
    bonk.style = theme::outlinedText(kBonkSize, theme::kYellow);
    bonk.setText("BONK!");

    const auto play = [&effect, &bonk, daze = addDizziness(character, dazedSeconds)] {
        daze();
        // The dizzy stars hang from the character and not from this node, so the loop doesn't
        // reach them and daze() has to start them.
        for (ParticleEmitter* burst : effect.getAllInChildren<ParticleEmitter>()) burst->play();
        Node& word = bonk.node().setActive(true).setLocalScale(0.2F);
        killTweens(word);
        // Grows for 0.2 s, waits 0.55 s and shrinks for 0.15 s, kBonkSeconds in all. The 0.35 is
        // the sum of the two scalings and must change with them.
        Sequence(word)
            .then(tweenScale(word, Vec3{1}, 0.2F).ease(Ease::OutBack))
            .then(tweenScale(word, Vec3{0}, 0.15F).delay(kBonkSeconds - 0.35F))
            .call({word, [&word] { word.setActive(false); }});
    };
    return {bonk, play};
}

void addSwingEffect(Node& character) {
    Node& arc = character.addChild("SwingArc", {0.3F, 1.05F, 0.1F}).setActive(false);
    MeshRenderer& look = addModel(arc, swingArc, {.blend = Blend::Transparent, .unlit = true});
    const auto sweep = [&arc, &look](float progress) {
        arc.setActive(progress < 1).setLocalRotation(euler(0, 0, -35) * euler(blend(-65.0F, 15.0F, progress), 0, 0));
        // Stays at 0.85 for the first two thirds of the sweep, then fades to nothing: at a
        // progress of 0.8 it is 0.85 * 0.6 = 0.51.
        look.material.tint = kWhite.withAlpha(0.85F * std::min(1.0F, 3 * (1 - progress)));
    };
    const auto play = [&look, sweep](AnimEvent) { tweenProgress(look, kArcSeconds, sweep).delay(kArcDelay); };
    character.require<Animator>().on("PlayattackSOund", {look, play});
}

}  // namespace blorvik
