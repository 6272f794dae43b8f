#include "content/house/household.h"

#include "content/house/first_person.h"
#include "content/house/room_view.h"
#include "content/house/stagecraft.h"
#include "content/house/wayfinding.h"
#include "content/models/people/family.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/queries.h"
#include "engine/physics/queries.h"
#include "engine/ui/text.h"
#include "escape/doors/door.h"
#include "escape/family/baby.h"
#include "escape/family/father.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "escape/player/hide_place.h"
#include "escape/quests/quest_manager.h"

namespace blorvik::house {
namespace {

/// The mother's shout, and the mark over her head, as she spots the player.
class Outcry : public Component {
public:
    Outcry(Enemy& mother, AudioSource& voice, Node& mark) : mother_(mother), voice_(voice), mark_(mark) {}

private:
    void onUpdate() override {
        constexpr float kQuietSeconds = 7;
        const bool chasing = mother_->seePlayer && !mother_->player->locked;
        if (chasing && !mark_->isActive() && gameTime() >= quietUntil_ && !mother_->au->isPlaying()) {
            voice_->playOnce(lines_[nextLine_++ % lines_.size()]);
            quietUntil_ = gameTime() + kQuietSeconds;
        }
        if (mother_->player->locked) voice_->stop();  // The scolding takes over in mid-word.
        mark_->setActive(chasing);
    }

    Ref<Enemy> mother_;
    Ref<AudioSource> voice_;
    Ref<Node> mark_;
    std::vector<Sound> lines_ = numberedSounds("mother/chase", 3);
    std::size_t nextLine_ = 0;
    double quietUntil_ = 0;
};

/// Says when the mother sets off up the stairs, the only way down from the boy's room, so that he can keep out of her
/// way up there.
class StairsWarning : public Component {
    void onUpdate() override {
        constexpr float kHalfway = kUpstairs / 2 + kPivotHeight;
        const Enemy& mother = node().require<Enemy>();
        const NavAgent& agent = node().require<NavAgent>();
        const bool climbing = agent.isEnabled() && !mother.seePlayer && node().position().y < kHalfway &&
                              agent.destination().y > kHalfway;
        if (climbing && !climbing_) showInfo("Mom is coming upstairs!");
        climbing_ = climbing;
    }

    bool climbing_ = false;
};

/// The mother's `head`. The scolding turns the boy to a point 1 m below it, which should be her chin. It leads her by
/// enough for a door to swing clear.
constexpr Vec3 kGaze{0, 2.25F - kPivotHeight, 0.35F};
/// Degrees downwards. From that height a level gaze would pass over a boy who stands at her feet.
constexpr float kGazePitch = 25;

/// The grab turns him to `head` itself, so that sinks to her eyes for as long as she has him.
class GazeHeight : public Component {
public:
    GazeHeight(Enemy& mother, Node& eyes) : player_(mother.player), eyes_(eyes) {}

private:
    void onLateUpdate() override {
        node().setLocalPosition(player_->locked ? node().parent()->toLocal(eyes_->position()) : kGaze);
    }

    Ref<PlayerController> player_;
    Ref<Node> eyes_;
};

/// Having caught the boy at arm's length, the mother backs off until she fits into his view.
class StepBack : public Component {
    void onLateUpdate() override {
        constexpr float kScoldingDistance = 1.4F, kSpeed = 1.2F;
        const PlayerController& boy = *node().require<Enemy>().player;
        const Vec3 away = flat(node().position() - boy.node().position());
        if (!boy.locked || node().require<NavAgent>().isEnabled() || glm::length(away) >= kScoldingDistance) return;
        const Vec3 step = unitOrZero(away) * kSpeed * deltaTime();
        if (const auto floor = nearestNavPoint(node().position() + kDown * kPivotHeight + step, .3F))
            node().setPosition(*floor + kUp * kPivotHeight);
    }
};

struct Walker {
    Node& node;
    FamilyModel model;
    NavAgent& agent;
};

Walker addWalker(Node& parent, const char* name, const Place& place, FamilyModel (*addFigure)(Node&), float radius,
                 float height) {
    Node& node = addPivot(parent, name, place).setLayer(kFamilyLayer);
    const FamilyModel model = addFigure(node);
    model.root->setLocalPosition(kDown * kPivotHeight);
    addFootShadow(*model.root, radius);
    auto& agent = node.add<NavAgent>();
    agent.baseOffset = kPivotHeight;
    agent.radius = radius;
    node.add<CapsuleCollider>(radius, height, kUp * (height / 2 - kPivotHeight));
    return {node, model, agent};
}

void onFootfall(Animator& animator, Object& owner, std::function<void()> play) {
    // A clip that is fading out still fires its events.
    const auto heard = [play = std::move(play)](AnimEvent event) {
        if (event.weight > 0.5F) play();
    };
    animator.on("FootStepPlay", {owner, heard});
}

std::vector<Ref<Node>> addRoute(Node& parent, const char* name, std::span<const Vec3> points) {
    Node& route = parent.addChild(name);
    std::vector<Ref<Node>> stops;
    for (const Vec3& point : points) stops.emplace_back(addPivot(route, "Stop", {.at = point}));
    return stops;
}

void giveVoice(Enemy& mother, Node& mouth) {
    mother.au = addSpeaker(mouth, 45);
    mother.goinglaundry = Sound{"mother/laundry"};
    mother.goingmaindoor = Sound{"mother/main_door"};
    mother.goingkitchen = Sound{"mother/kitchen"};
    mother.catchOpeningClip = Sound{"mother/catch_opening"};
    mother.sneakingClip = Sound{"mother/sneaking"};
    mother.airClip = Sound{"mother/air"};
    mother.itoldClip = Sound{"mother/told"};
    mother.catchSound = Sound{"house/grab"};
    mother.hitSound = Sound{"house/hit"};
    mother.footSteps = numberedSounds("steps/heel", 4);
}

Node& addAlarmMark(Node& mother) {
    Node& mark = mother.addChild("Alarm", {0, 1.55, 0}).setActive(false);
    auto& label = mark.add<Label3D>();
    label.style = {.size = .8, .color = palette::kRed, .outline = .05, .outlineColor = palette::kWhite};
    label.setText("!");
    return mark;
}

/// Her patrol, and her trips to the laundry and to the front door.
void addRounds(Enemy& mother, Node& parent) {
    mother.patrolTime = 7;
    mother.wayPointWaitTime = 2.5;
    mother.timetowashroom = 50;
    mother.waitinwashroom = 14;
    mother.waitatmaindoor = 8;
    mother.wayPoints = addRoute(parent, "Patrol", kPatrolPoints);
    mother.washroomPosition = addPivot(parent, "Laundry goal", kLaundryGoal);
    mother.maindoorPosition = addPivot(parent, "Main door goal", kMainDoorGoal);
}

Enemy& placeMother(Level& level, Node& parent) {
    // In a group of her own, which the intro can put away while the level's rules switch her on and off.
    const auto [node, model, agent] =
        addWalker(parent.addChild("On patrol"), "Mother", kMotherStart, addMother, .3, 1.7);
    node.setTag("Enemy");
    agent.stoppingDistance = .4;
    agent.turnSpeed = 400;
    addSpeaker(node, 14).volume = .8;

    auto& mother = node.add<Enemy>();
    mother.player = level.player;
    mother.head = node.addChild("Gaze", kGaze, euler(kGazePitch, 0, 0));
    mother.head->add<GazeHeight>(mother, *model.eyes);
    mother.walkSpeed = 1.85;
    mother.seeDistance = 8;
    mother.enemyFOV = {0, 68};
    mother.closeDistance = 3.5;
    mother.catchDistance = 1.55;
    mother.lostTime = 2;
    mother.doorsLayer = layerBit(kDoorLayer);
    addRounds(mother, parent);
    giveVoice(mother, *model.eyes);

    onFootfall(*model.animator, mother, [&mother] { mother.FootStepPlay(); });
    model.animator->on("PlayAnimationSound", {mother, [&mother](AnimEvent) { mother.PlayAnimationSound(); }});
    node.add<IKControl>();
    node.add<StepBack>();
    node.add<Outcry>(mother, addSpeaker(*model.eyes, 30), addAlarmMark(node));
    node.add<StairsWarning>();
    return mother;
}

/// The boy spins round in time to see it coming. He is held from the wind-up, since the slap cannot miss by then.
void stageSlap(Father_AI& father, const FamilyModel& model) {
    PlayerController& player = *father.player;
    father.onWindUp.wire(player, [&player, model] {
        player.startRoutine(player.turnTo(model.eyes->position() + kDown * .15F, .25F));
        player.seize();
    });
    father.onSlap.wire(player, [&player] { knockSilly(player); });
}

/// Throws open the doors that the father is about to run through.
class DoorBarger : public Component {
    void onUpdate() override {
        constexpr float kReach = 2.2F;  // Time for the leaf to swing, and farther than he can slap.
        if (!node().require<NavAgent>().isEnabled()) return;  // He is in his chair.
        const Vec3 here = node().position();
        const Vec3 boy = node().require<Father_AI>().player->node().position();
        const Doorway* way = ways_.nextOpening(here + kDown * kPivotHeight, boy + kDown * kPivotHeight);
        if (!way) return;
        const auto hit = raycast(here, way->middle.at + kUp * kPivotHeight - here, kReach, layerBit(kDoorLayer));
        DoorSiders* side = hit ? hit->collider->node().get<DoorSiders>() : nullptr;
        if (side && side->genDoor->state == Door::kClosed) side->InteractWithDoor("Enemy");
    }

    Wayfinder ways_;
};

/// The slap, the snore and the muttering in his chair.
void giveVoice(Father_AI& father, const FamilyModel& model) {
    father.audioSource = addSpeaker(*model.eyes, 16);
    father.slapVoiceClip = Sound{"father/slap_voice"};
    father.slapSound = Sound{"house/slap"};
    father.snoreClip = Sound{"father/snore"};
    father.fatherRandomSounds = father.node().addChild("Muttering");
    auto& muttering = father.fatherRandomSounds->add<FatherAudioManageer>();
    muttering.audioClips = numberedSounds("father/mutter", 4);
    muttering.range = {.full = 2, .silent = 9};
}

/// What he sees from his armchair. Whoever walks into it is chased.
void addView(Node& corner) {
    Node& view = corner.addChild("Father's view", kFatherView.center);
    view.add<BoxCollider>(kFatherView.size).setTrigger().meets = layerBit(kPlayerLayer);
    view.add<FatherDetectRadius>();
}

Father_AI& placeFather(Level& level, Node& parent) {
    Node& corner = parent.addChild("Father's corner").setActive(false);
    level.hub.Father = corner;
    const auto [node, model, agent] = addWalker(corner, "Father", kArmchair, addFather, .35, 1.7);
    agent.turnSpeed = 0;

    auto& father = node.add<Father_AI>();
    father.player = level.player;
    father.sittingPosition = addPivot(corner, "Seat", kArmchair);
    father.chaseSpeed = 3.8;
    father.slapDistance = 1.65;
    giveVoice(father, model);
    stageSlap(father, model);
    node.add<DoorBarger>();

    AudioSource& feet = addSpeaker(node, 14);
    onFootfall(*model.animator, feet,
               [&feet, steps = numberedSounds("steps/heavy", 3)] { feet.playOnce(randomElement(steps)); });

    addView(corner);
    return father;
}

/// The baby's chatter. It has a source of its own, because the baby cannot cry while its voice is busy.
class Babble : public Component {
    void onStart() override { chatter(); }

    void chatter() {
        const Baby& baby = *node().getInParent<Baby>();
        giggles_ = !giggles_;
        if (!baby.au->isPlaying())
            node().require<AudioSource>().playOnce(Sound{giggles_ ? "baby/giggle" : "baby/babble"});
        callLater("chatter", 9, &Babble::chatter);
    }

    bool giggles_ = false;
};

void placeBaby(Level& level, Node& parent) {
    const auto [node, model, agent] = addWalker(parent, "Baby", {.at = kBabyRound[0]}, addBaby, .26, .85);
    agent.speed = .8;
    agent.turnSpeed = 240;

    auto& baby = node.add<Baby>();
    baby.animator = model.animator;
    baby.waypoints = addRoute(parent, "Baby's round", kBabyRound);
    agent.stoppingDistance = baby.stoppingDistance - .05F;  // Or it would glide on after its legs have stopped.
    baby.au = addSpeaker(node, 30);
    baby.babyCry = Sound{"baby/cry"};
    baby.motherai = level.mother;

    Node& chatter = node.addChild("Chatter");
    addSpeaker(chatter, 8);
    chatter.add<Babble>();
}

void addHidingPlace(Node& parent, const HidingPlace& plan) {
    Node& node = parent.addChild(std::string(plan.name), plan.inside.center);
    node.add<BoxCollider>(plan.inside.size).setTrigger().meets = layerBit(kPlayerLayer);
    auto& place = node.add<HidePlace>();
    place.enemyPosition = addPivot(parent, "Searcher", plan.searcher);
    place.cameraAnimationName = kFoundClip;
    place.hideSound = Sound{"house/hide"};
    place.unhideSound = Sound{"house/unhide"};
}

}  // namespace

void addHousehold(Level& level) {
    Node& household = level.root.addChild("Household");
    level.mother = placeMother(level, household);
    level.father = placeFather(level, household);
    placeBaby(level, household);
    level.rules.enemy = level.mother;
    level.rules.enemySpawnPoint = addPivot(household, "Mother's start", kMotherStart);

    Node& hiding = level.root.addChild("Hiding places");
    for (const HidingPlace& place : kHidingPlaces) addHidingPlace(hiding, place);
}

}  // namespace blorvik::house
