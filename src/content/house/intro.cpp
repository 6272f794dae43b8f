/*
 * Prepares the opening cutscene in full before it plays: an inactive stage node with a Timeline,
 * to which the functions here add camera glides, actors' cues, spinning props with captions, and
 * voice lines. They return at once and leave callbacks behind, which hold references to nodes and
 * components under the stage. Pictures, props and actors take their times from the same named
 * starts, which keeps them in step. addIntro hands the stage to the hub, which also receives a tap
 * on the skip button.
 */
#include "content/house/intro.h"

#include "content/house/escape_hud.h"
#include "content/house/room_view.h"
#include "content/house/stagecraft.h"
#include "content/house/subtitles.h"
#include "content/models/furniture/fittings.h"
#include "content/models/people/family.h"
#include "content/ui/scene_music.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "escape/menus/player_look.h"

namespace blorvik::house {
namespace {

// When each part of the story begins, in seconds.
constexpr float kRules = 5, kResolve = 9.3, kKey = 13.3, kPills = 16.8, kCocoa = 20.3, kMainKey = 23.8, kOut = 27.3;
// The last shot runs from kOut to here, so this has to be later than 27.3, and later than 30.5 for
// the boy to finish his walk.
constexpr float kEnd = GameManger::kCutsceneSeconds;
/// The voice lines, in order.
constexpr float kLines[]{1, 5.2, 9.8, 13.6, 17.1, 20.6, 24.1, 27.7};

constexpr float kFloor = kUpstairs;  ///< The bedroom's.
// The two marks face each other 1.6 m apart on z = 3.4, and the first shot aims at x = 3.7,
// halfway between them.
constexpr Place kBoyMark = facing(kEast, {2.9, kFloor, 3.4});
constexpr Place kMotherMark = facing(kWest, {4.5, kFloor, 3.4});

/// The camera glides from one eye and target to another.
struct Shot {
    // No end is stored: a shot lasts until the next one starts, so the table has to be in order of
    // time.
    float start;
    Vec3 fromEye, fromTarget;
    Vec3 toEye, toTarget;
};

// For the second and third shots the camera stands about where the boy and then the mother stood.
// directActors hides each of them for that time, so a change to these eyes or starts has to be
// matched there.
constexpr Shot kShots[]{
    // The two of them, then each as the other sees them.
    {0, {4.5, kFloor + 1.7, .9}, {3.7, kFloor + 1, 3.4}, {4.2, kFloor + 1.35, 1.3}, {3.7, kFloor + 1, 3.4}},
    {kRules, {2.5, kFloor + 1.05, 3.6}, {4.5, kFloor + 1.2, 3.4}, {2.95, kFloor + 1.05, 3.5}, {4.5, kFloor + 1.3, 3.4}},
    {kResolve, {5, kFloor + 1.2, 2.7}, {2.9, kFloor + .85, 3.4}, {4.3, kFloor + 1.05, 3}, {2.9, kFloor + .92, 3.4}},
    // The storeroom from outside and inside.
    {kKey, {20.6, 1.4, 3.2}, {20, 1.25, 7}, {20.2, 1.3, 4.1}, {20, 1.25, 7}},
    {kPills, {20, 1.5, 7.6}, {20, 1.15, 11}, {20.1, 1.35, 8.4}, {20, 1.15, 11}},
    // The father, the gate, and the way out.
    {kCocoa, {.9, 1.35, 4.5}, {3.3, 1, 3.8}, {1.25, 1.25, 4.6}, {3.4, 1.05, 3.9}},
    {kMainKey, {9.6, 1.4, -6}, {10.6, 1.15, -10}, {10, 1.3, -7}, {10.6, 1.15, -10}},
    {kOut, {11.2, 1, -14.2}, {10.5, 1, -10.5}, {11.6, 1.2, -18}, {10.3, 1.7, -10.5}},
};

/// A thing of the plan, which the boy pictures spinning in the air.
struct Step {
    float start, end;
    ModelFunction model;
    Place place;
    std::string_view icon, caption;
};

// Each step ends as the next begins, so one caption at a time fills the place on screen that they
// share. The third uses the pill bottle again, at half the size, floating .38 above the drink.
constexpr Step kSteps[]{
    {kKey, kPills, furniture::storeroomKey, {.at = {20.05, .85, 5.7}, .scale = Vec3{2.2}}, "key", "1. STOREROOM KEY"},
    {kPills, kCocoa, furniture::pillBottle, {.at = {20, .9, 9.9}, .scale = Vec3{2.4}}, "pills", "2. SLEEPING PILLS"},
    {kCocoa,
     kMainKey,
     furniture::pillBottle,
     {.at = kDrink.at + Vec3{0, .38, 0}, .scale = Vec3{1.2}},
     "pills",
     "3. DAD'S DRINK"},
    {kMainKey, kOut, furniture::mainKey, {.at = {10.35, .85, -8.6}, .scale = Vec3{2.2}}, "key", "4. MAIN KEY"},
};

void directCamera(Timeline& timeline) {
    Node& camera = timeline.node().addChild("Intro camera");
    // The shots are framed for a wide screen: a narrower one keeps their width, so that the cast stays in them.
    camera.add<Camera>().lens = {.fieldOfView = 55, .keepsWidthBelow = 1.6F};
    // Gives the camera the first shot's view before the timeline has moved it.
    camera.setLocalPose(kShots[0].fromEye, lookRotation(kShots[0].fromTarget - kShots[0].fromEye));
    // The loop must go by reference, because the end is found from the shot's address in kShots.
    // The first shot runs from 0 to 5, the start of the second, and the last has no successor and
    // takes kEnd. The callbacks keep that reference too, which holds because kShots lives as long
    // as the program.
    for (const Shot& shot : kShots) {
        const float end = &shot == std::end(kShots) - 1 ? kEnd : (&shot + 1)->start;
        timeline.during(shot.start, end, camera, [&camera, &shot](float progress) {
            // The position comes first, since lookAt aims from where the camera stands.
            camera.setPosition(blend(shot.fromEye, shot.toEye, progress));
            camera.lookAt(blend(shot.fromTarget, shot.toTarget, progress));
        });
    }
}

// The callback keeps the bare pointer, so `state` has to be a string literal or something else
// that outlives the timeline.
void cue(Timeline& timeline, float time, Animator& actor, const char* state) {
    timeline.at(time, {actor, [&actor, state] { actor.play(state); }});
}

/// Has an actor walk or run in a straight line, at whatever pace that takes.
void walk(Timeline& timeline, float start, float end, Animator& actor, Vec3 from, Vec3 to) {
    cue(timeline, start, actor, "Idle");
    // The animator is told the true speed so that the legs match the ground covered: 3.92 m in 3.2
    // s is about 1.2 m/s. At progress 1 it gets 0, which ends the stride. `end` must be later than
    // `start`, and the two points must differ, or there is no speed or direction to work out.
    const auto stride = [&actor, from, to, speed = glm::distance(from, to) / (end - start)](float progress) {
        actor.node().setPose(blend(from, to, progress), lookRotation(to - from));
        actor.setFloat("Magnitude", progress < 1 ? speed : 0);
    };
    // Linear, because the speed above is one constant; an eased pace would make the feet slide.
    timeline.during(start, end, actor, stride, Ease::Linear);
}

void directActors(Timeline& timeline) {
    Node& stage = timeline.node();
    Node& motherNode = addChild(stage, "Intro mother", kMotherMark).setActive(false);
    Animator& mother = *addMother(motherNode).animator;
    addFootShadow(motherNode);
    // She is gone by kResolve, when the camera moves to where she stood.
    timeline.show(0, kResolve, motherNode);
    cue(timeline, .6, mother, "Scold");
    cue(timeline, 4.2, mother, "idle");
    cue(timeline, kRules, mother, "yelling3");

    Node& boyNode = addChild(stage, "Intro boy", kBoyMark);
    Animator& boy = *addBoy(boyNode, boyNode.add<PlayerTextures>()).animator;
    addFootShadow(boyNode);
    timeline.at(kRules, hides(boyNode));  // The camera takes his place.
    timeline.at(kResolve, shows(boyNode));
    cue(timeline, 1, boy, "Scared");
    cue(timeline, kResolve, boy, "Angry");
    timeline.at(kResolve, {boy, [&boy] { boy.setBool("Angry", true); }});
    // Taken back as the camera leaves the bedroom, so that he starts his walk at kOut without it.
    timeline.at(kKey, {boy, [&boy] { boy.setBool("Angry", false); }});
    // Sounds at the moment the mother is put away, so that she is heard to leave.
    timeline.at(kResolve, {[] { audio().play(Sound{"house/door_close"}); }});
    // This moves him from the bedroom to the gate in one jump, which goes unseen because the
    // camera cuts to its last shot at the same time.
    walk(timeline, kOut, kOut + 3.2F, boy, {10.5, 0, -10.5}, {10.9, 0, -14.4});
    cue(timeline, kOut + 3.2F, boy, "Talk");

    Node& fatherNode = addChild(stage, "Intro father", kArmchair);
    Animator& father = *addFather(fatherNode).animator;
    // At 22.2, inside the shot of him that lasts from 20.3 to 23.8, so that he is seen to drop
    // off.
    cue(timeline, kCocoa + 1.9F, father, "Sleep");
}

void showStep(Timeline& timeline, Node& page, const Step& step) {
    // Two nodes, one in the other: the outer has the place and scale and is switched on and off,
    // the inner one spins. The sparkles hang on the outer one and so do not turn with the thing.
    Node& idea = addChild(timeline.node(), "Idea", step.place).setActive(false);
    Node& thing = idea.addChild("Thing");
    addModel(thing, step.model, {.castsShadows = false});
    thing.add<PopIn>();
    // From 140 to 580 degrees, a turn and a quarter or so. Each step lasts 3.5 s, which makes
    // about 126 degrees a second.
    timeline.during(
        step.start, step.end, thing,
        [&thing](float progress) { thing.setLocalRotation(euler(0, 140 + 440 * progress, 12)); }, Ease::Linear);
    idea.addChild("Sparkles", {0, .16, 0})
        .add<ParticleEmitter>(ParticleStyle{.shape = Shape::Sparkle,
                                            .colors = {palette::kYellow, palette::kWhite},
                                            .rate = 14,
                                            .burst = 10,
                                            .size = {.08, .17},
                                            .endScale = .2,
                                            .speed = {.35, .7}});
    soundWhenShown(idea, "house/objective", .5);
    timeline.show(step.start, step.end, idea);

    Text& caption = addPill(page, "Step", step.icon, step.caption, pinned(anchor::kTopLeft, {36, -92}, {380, 64}));
    // addPill returns the text, but its parent is what gets hidden and shown, so that the pill
    // goes along with its caption.
    Node& pill = caption.node().parent()->setActive(false);
    pill.add<PopIn>();
    timeline.show(step.start, step.end, pill);
}

Node& addCinemaScreen(Node& stage, GameManger& hub) {
    constexpr float kBarHeight = 64;
    Node& screen = addScreen(stage, "Intro screen", 1);
    // Edge 0 is the bottom and 1 the top. The anchors stretch a bar over the full width, so its
    // own width is 0, and the pivot on the same edge makes it grow inwards, down from the top or
    // up from the bottom.
    for (const float edge : {0.0F, 1.0F}) {
        const Placement bar{
            .anchorMin = {0, edge}, .anchorMax = {1, edge}, .pivot = {.5, edge}, .size = {0, kBarHeight}};
        addBox(screen, "Bar", bar, theme::flatBox(theme::kInk));
    }
    Node& page = addPage(screen, "Page");
    addSubtitles(page);
    // Above the skip button on a tall screen, which has no room beside it.
    whenTall(*page.find("Subtitles"), {.shift = {0, 90}});
    Button& skip = addAdButton(page, "Skip", pinned(anchor::kBottomRight, {-theme::kMargin, 14}, {200, 76}), "SKIP");
    skip.key = Hotkey::Space;
    onTap(skip, {hub, &GameManger::On_Skip_FirstCutscene});
    return page;
}

}  // namespace

// Needs level.mother and level.hub to be set, so the household has to be added first. The stage
// stays inactive here.
void addIntro(Level& level) {
    Node& stage = level.root.addChild("Intro").setActive(false);
    level.hub.startCutscene = stage;
    addSceneMusic(stage.addChild("Music"), "music/intro");
    auto& timeline = stage.add<Timeline>();

    // An actress stands in for the mother, who would otherwise walk through the shots.
    Node& patrol = *level.mother->node().parent();
    // Tied to the stage being shown or hidden and not to a time, so the mother comes back whenever
    // the stage is put away, early or at the end.
    auto& watcher = stage.add<ShowWatcher>();
    watcher.shown.wire(hides(patrol));
    watcher.hidden.wire(shows(patrol));

    directCamera(timeline);
    directActors(timeline);
    Node& page = addCinemaScreen(stage, level.hub);
    for (const Step& step : kSteps) showStep(timeline, page, step);

    auto& voice = stage.add<AudioSource>();
    // The number of sounds follows kLines, so a further time there needs a further numbered sound.
    // Those times are written out apart from the starts of the parts, as 5.2 is for kRules at 5,
    // and have to be moved along with them.
    const std::vector<Sound> lines = numberedSounds("intro/", std::size(kLines));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The sound is copied into the callback because `lines` is gone by the time it fires,
        // while the voice lives on with the stage and is held by reference.
        timeline.at(kLines[i], {voice, [&voice, line = lines[i]] { voice.playOnce(line); }});
    }
}

}  // namespace blorvik::house
