/*
 * Builds the playable things of the house, one function per toy, and hangs them under a single
 * "Toys" node. A builder places its node from the house plan, gives it a model and colliders, then
 * adds the escape mode's components and fills in the references they work with. Things that can be
 * thrown share one helper, which ties a loose body to its throw settings. The few components
 * defined here do the glue work on the built nodes: they answer triggers, or adjust positions late
 * in the frame. The boxing glove is the exception to the grouping, as it hangs under the
 * interaction's node.
 */
#include "content/house/stagecraft.h"
#include "content/house/thing_kit.h"
#include "content/models/furniture/toys.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/graph.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/queries.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "escape/family/noises.h"
#include "escape/items/interact.h"
#include "escape/items/inventory.h"
#include "escape/toys/locked_toys.h"
#include "escape/toys/mouse_machine.h"
#include "escape/toys/pickables.h"

namespace blorvik::house {
namespace {

using namespace palette;
using namespace furniture;

/// Indices into the interaction's hold points.
constexpr int kHoldLarge = 0;
// For the darts.
constexpr int kHoldSmall = 1;
// For the laser pointer.
constexpr int kHoldWide = 2;

/// The net takes the ball's speed and lets it drop through.
class Swish : public Component {
    void onTriggerEnter(Collider& other) override {
        const auto* toy = other.node().get<Item_Pickable>();
        // The trigger meets the whole item layer, so darts and other props get here too and must
        // be let through untouched.
        if (!toy || !toy->isBall || !toy->attack) return;
        // The flat offset pulls the ball sideways to the hoop's axis: 0.2 m off the middle gives
        // 0.44 m/s towards it. The new velocity replaces the old one, so a hard throw can't carry
        // on into the wall. The upward 1.4 m/s makes a hop of about 0.1 m before the ball drops.
        const Vec3 toMiddle = flat(node().position() - other.node().position());
        other.node().require<RigidBody>().setUsesGravity(true).setVelocity(toMiddle * 2.2F + kUp * 1.4F);
        audio().playAt(Sound{"ui/reward"}, node().position());
    }
};

/// Ends the beam, with a dot, on whatever it points at.
class LaserBeam : public Component {
public:
    // Both must be set before the first late update. The dot is placed by its local position, in
    // the same space as the line's points, so it has to be a child of the beam's node.
    Ref<LineRenderer> line;
    Ref<Node> dot;

private:
    void onLateUpdate() override {
        constexpr float kReach = 30;
        // The player, the items and the hand layer are left out, so that neither the pointer
        // itself nor whoever holds it cuts the beam short.
        const LayerMask solid = layerBit(0) | layerBit(kDoorLayer) | layerBit(kFamilyLayer);
        const auto hit = raycast(node().position(), node().forward(), kReach, solid);
        // The points are local, so only the length changes: a wall 4 m away gives (0, 0, 4), and
        // no hit gives the full 30 m. The line must already have a point to overwrite.
        line->points.back() = kForward * (hit ? hit->distance : kReach);
        dot->setLocalPosition(line->points.back());
    }
};

/// Keeps its node at the end of an arm that stretches by its scale.
class AtEndOf : public Component {
public:
    explicit AtEndOf(Node& arm) : arm_(arm) {}

private:
    // The arm and this node must share a parent, since one's scale becomes the other's local
    // position. At the resting stretch of 0.2 the fist sits at 0.45; stretched to 2, it sits at
    // 2.25.
    void onLateUpdate() override { node().setLocalPosition(kForward * (arm_->localScale().z + .25F)); }

    Ref<Node> arm_;
};

/// Shows the machine's invitation while the player is near.
class PlayOffer : public Component {
public:
    explicit PlayOffer(MouseMachine& machine) : machine_(machine) {}

private:
    // Asked for again as long as the player stays, not just on entry; leaving the zone takes it
    // back.
    void onTriggerStay(Collider& /*player*/) override { machine_->PlayBtnStatus(true); }
    void onTriggerExit(Collider& /*player*/) override { machine_->PlayBtnStatus(false); }

    Ref<MouseMachine> machine_;
};

// How a thing flies and lands. What a toy leaves out falls back to the large hold point and the
// plain drop sound.
struct Throw {
    float mass;   ///< kg
    float speed;  ///< m/s
    float bounce;
    int holdPoint = kHoldLarge;
    Sound landing{"house/drop"};
};

/// `shape` must be the first collider on its node.
template <class Toy>
Toy& addThrowing(Collider& shape, const Throw& how) {
    addLooseBody(shape, how.mass).bounce = how.bounce;
    auto& toy = shape.node().add<Toy>();
    // A momentum rather than a speed: the ball gets 0.6 kg × 8 m/s = 4.8, a dart 0.1 × 11 = 1.1.
    // Applied as an impulse, it gives back the speed asked for, whatever the mass.
    toy.throwStrength = how.mass * how.speed;
    toy.holdingIndex = how.holdPoint;
    toy.DropSoundFx = how.landing;
    return toy;
}

void addRobotCleaner(Node& parent) {
    Node& node = addUsable(parent, "Robot cleaner", kRobotCleaner);
    addSmallModel(node, robotCleaner);
    addAimBox(node, {.75, .4, .75}, {0, .2, 0});

    auto& cleaner = node.add<RobotCleaner>();
    cleaner.agent = node.add<NavAgent>();
    cleaner.agent->speed = 1.3;
    cleaner.agent->turnSpeed = 240;
    cleaner.agent->radius = .3;
    // The waypoints are children of the parent, not of the cleaner, or they would move along with
    // it. The last one is its starting place.
    for (const Vec3 point : kCleanerRoute) cleaner.waypoints.emplace_back(parent.addChild("Cleaner waypoint", point));

    Clip sweep = Clip("Sweep", .4).looped();
    sweep.wave(Clip::Channel::Turn, "BrushR", Vec3{0}, {0, 70, 0})
        .wave(Clip::Channel::Turn, "BrushL", Vec3{0}, {0, -70, 0});
    cleaner.animator = node.add<Animator>();
    cleaner.animator->setGraph(makeClipGraph({sweep}));
    // The brushes rest until the animator is enabled.
    cleaner.animator->setEnabled(false);
    cleaner.au = addSpeaker(node, 14);
    cleaner.vacumcleanerSound = Sound{"toys/cleaner"};
    cleaner.vacumcleaneroffSound = Sound{"toys/cleaner_off"};
    cleaner.roboticParticels = addGlitter(node, {.7, .3, .7}, kUp * .3F);
}

Punching& addGlove(Node& eyes) {
    Node& glove = eyes.addChild("Glove", {.42, -.34, .3}, euler(-7, -12, 0)).setActive(false);
    // Shortened to a fifth along its length; the punch stretches this scale, and the fist follows
    // it.
    Node& arm = glove.addChild("Arm").setLocalScale({1, 1, .2});
    addSmallModel(arm, gloveArm);
    Node& fist = glove.addChild("Fist").setLocalScale(1.5);
    addSmallModel(fist, boxingGlove);
    fist.add<AtEndOf>(arm);
    // Has to come after the arm and the fist are built, since it can reach only nodes that exist
    // by then.
    setLayerOfAll(glove, kHandLayer);

    auto& punching = glove.add<Punching>();
    punching.BoxStretch = arm;
    const ParticleStyle stars{.shape = Shape::Star,
                              .colors = {kYellow, kWhite, kOrange},
                              .burst = 14,
                              .lifetime = {.2, .25},
                              .size = {.1, .2},
                              .speed = {2, 3},
                              .spin = 400};
    punching.PunchParticles = fist.addChild("Stars").add<ParticleEmitter>(stars, false);
    return punching;
}

/// Away from the front, and back and forth until it stands still.
Clip bagSwing(const char* name, float roll) {
    Clip::Keys keys{{0, Vec3{0}}};
    float time = .22;
    // Each swing goes the other way at 58% of the last: -34, 19.7, -11.4, 6.6, -3.8 and 2.2
    // degrees, from 0.22 s to 1.42 s. The next would be under 2 degrees, so the bag comes to rest
    // at 1.66 s. The factor must stay below 1 in size, or the loop would not end.
    for (float pitch = -34; std::abs(pitch) > 2; pitch *= -.58F, time += .24F)
        keys.push_back({time, {pitch, 0, pitch * roll}});
    keys.push_back({time, Vec3{0}});
    return Clip(name, time).turn("Bag", keys);
}

void addPunchingBag(Node& parent, Node& eyes) {
    Node& node = addUsable(parent, "Punching bag", kPunchingBag);
    addSmallModel(node, punchingBag).maxDistance = 15;
    node.add<BoxCollider>(Vec3{.6, 1.6, .6}, Vec3{0, .8, 0});
    auto& bag = node.add<MousePunchingBag>();
    bag.animator = node.add<Animator>();
    // The two swings differ in the sign of their roll, so the bag veers to one side or the other.
    bag.animator->setGraph(
        makeClipGraph({Clip("Rest", 1), bagSwing("PunchingBag1", .4), bagSwing("PunchingBag2", -.4)}));
    bag.au = addSpeaker(node, 14);
    bag.punchingSound = Sound{"toys/punch_bag"};
    bag.punchingScripts = addGlove(eyes);
}

void addBallAndNet(Node& parent) {
    Node& ball = addUsable(parent, "Ball", raised(kBall, kBallRadius));
    addSmallModel(ball, basketball);
    // The net's trigger tells the ball from other items by this flag.
    addThrowing<Item_Pickable>(ball.add<SphereCollider>(kBallRadius), {.mass = .6, .speed = 8, .bounce = .65}).isBall =
        true;
    ball.require<RigidBody>().linearDamping = .1;
    addAimBox(ball, Vec3{.42});

    Node& net = addChild(parent, "Net", kNet);
    addSmallModel(net, basketballNet).maxDistance = 15;
    // The backboard hangs about 2 m up, so it must not cut a hole in the floor that people walk
    // on.
    net.add<BoxCollider>(kBackboardSize, kBackboardCenter).shapesNavMesh = false;
    Node& hoop = net.addChild("Hoop", kHoopCenter);
    hoop.add<SphereCollider>(kHoopRadius).setTrigger().meets = layerBit(kItemLayer);
    hoop.add<ParticlesOnCollision>().particles = addConfetti(hoop, Vec3{0});
    hoop.add<Swish>();
}

void addDarts(Node& parent) {
    Node& board = addChild(parent, "Dart board", kDartBoard).setTag(kDartBoardTag);
    addConfetti(board, {0, 0, .25});
    addSmallModel(board, dartBoard);
    // A square stands in for the round board: its sides lie at 0.9 of the radius, and its corners
    // stick out to about 1.27.
    constexpr float kWidth = 1.8F * kDartBoardRadius;
    board.add<BoxCollider>(Vec3{kWidth, kWidth, .06}, Vec3{0, 0, .03}).shapesNavMesh = false;

    for (std::size_t i = 0; i < std::size(kDarts); ++i) {
        // The plan gives the surface, while the node is the middle of the thing, so it is raised
        // by half the collider's height: 0.045 for 0.09 here. The laser and the duck do the same.
        Node& node = addUsable(parent, "Dart " + std::to_string(i + 1), raised(kDarts[i], .045));
        addSmallModel(node, dart);
        // The point lies outside the collider, so that it sinks in.
        Collider& shaft = node.add<BoxCollider>(Vec3{.09, .09, .26}, Vec3{0, 0, -.04});
        addThrowing<Item_Pickable>(shaft, {.mass = .1, .speed = 11, .bounce = 0, .holdPoint = kHoldSmall}).isDart =
            true;
        node.require<RigidBody>().keepsUpright = true;
        addAimBox(node, {.28, .24, .44});
    }
}

void laserDot(Model& m) {
    m.ball(.07, glowing(rgb(0xff2030)));
}

void addLaser(Node& parent) {
    Node& node = addUsable(parent, "Laser", raised(kLaser, .04));
    addSmallModel(node, laserPointer);
    auto& laser = addThrowing<Laser_Pickable>(node.add<BoxCollider>(Vec3{.08, .08, .3}),
                                              {.mass = .15, .speed = 6, .bounce = .2, .holdPoint = kHoldWide});
    addAimBox(node, {.36, .28, .44});
    laser.laserParticles = addGlitter(node, Vec3{.35}, kUp * .1F);

    Node& beam = node.addChild("Beam", kLaserTip).setActive(false);
    auto& ray = beam.add<LaserBeam>();
    ray.line = beam.add<LineRenderer>(LineStyle{.color = rgb(0xff2030), .width = .045, .shape = Shape::Beam});
    // The first point stays at the tip; the second is a placeholder that LaserBeam moves to the
    // hit.
    ray.line->points = {Vec3{0}, kForward};
    ray.dot = beam.addChild("Dot");
    addModel(*ray.dot, laserDot, {.castsShadows = false});
    // The sound is tied to the beam's node, so switching the beam on is enough to start it.
    beam.add<AudioSource>(Sound{"toys/laser"}).playWhenEnabled = true;
    parent.addChild("Laser light").add<LaserLightParticles>().laserParticle = beam;
}

/// It squeaks where it lands, and the mother comes to look.
void addRubberDuck(Node& parent) {
    Node& node = addUsable(parent, "Rubber duck", raised(kThrowable, .16));
    addSmallModel(node, rubberDuck);
    auto& duck =
        addThrowing<Item_Pickables_Video>(node.add<BoxCollider>(Vec3{.26, .32, .32}),
                                          {.mass = .3, .speed = 9, .bounce = .5, .landing = Sound{"toys/squeak"}});
    addAimBox(node, Vec3{.48});
    duck.particles = addGlitter(node, Vec3{.5});
    node.add<EnemyCall>();
    node.add<CollideEvent>().collideSound = Sound{"house/duck"};
}

Node& addMouse(Node& den, float x, float denScale) {
    // Dividing by the den's scale cancels it, so that `x` stays in metres and the mouse keeps its
    // size. In a den scaled by 0.5, an `x` of 0.39 becomes 0.78 locally and 0.39 m in the world.
    Node& node = den.addChild("Mouse", Vec3{x, 0, 0} / denScale).setLocalScale(1.3F / denScale);
    addSmallModel(node, toyMouse);
    auto& agent = node.add<NavAgent>();
    agent.speed = 2.4;
    agent.radius = .15;
    agent.turnSpeed = 720;
    // Off at first, so that the agent doesn't steer the mouse while it waits in its den.
    agent.setEnabled(false);
    node.add<Mouse>().runawayDistance = 5;
    node.add<Animator>().setGraph(
        makeClipGraph({Clip("Wind", .5).looped().wave(Clip::Channel::Turn, "Key", Vec3{0}, {0, 80, 0})}));
    return node;
}

AnimGraphPtr hatchGraph() {
    const auto hatchAt = [](const char* name, float height) {
        // A single key makes a still pose, and looping holds it until `isOpen` changes.
        return stateOf(Clip(name, 1).looped().move("Door", {{0, kUp * height}}));
    };
    return makeAnimGraph({.layers = {{.states = {hatchAt("Shut", 0), hatchAt("Open", .4)},
                                      .transitions = {{.from = "Shut", .to = "Open", .when = {isOn("isOpen")}},
                                                      {.from = "Open", .to = "Shut", .when = {isOff("isOpen")}}}}}});
}

Label3D& addDisplayText(Node& machine, std::string name, std::string_view text, Color color) {
    auto& label = machine.addChild(std::move(name), kMouseMachineDisplay, euler(0, 180, 0)).add<Label3D>();
    label.facesCamera = false;
    label.style.size = .2;
    label.style.color = color;
    label.setText(text);
    return label;
}

void addMouseMachine(Node& parent) {
    Node& node = addUsable(parent, "Mouse machine", kMouseMachine);
    addSmallModel(node, mouseMachine).maxDistance = 15;
    node.add<BoxCollider>(kMouseMachineSize, kUp * (kMouseMachineSize.y / 2));
    auto& machine = node.add<MouseMachine>();
    machine.anim = node.add<Animator>();
    machine.anim->setGraph(hatchGraph());
    machine.Particles = addGlitter(node, {1.6, .6, 1}, kUp * 1.3F);
    // "PLAY" and "MICE" share one place on the display. "PLAY" starts hidden, and the watcher
    // below swaps the name out and back whenever it is shown or hidden, so that the two don't
    // overlap.
    machine.PlayBtn = addDisplayText(node, "Play", "PLAY", kLime).node().setActive(false);
    Node& name = addDisplayText(node, "Name", "MICE", kYellow).node();
    auto& offer = machine.PlayBtn->add<ShowWatcher>();
    offer.shown.wire(hides(name));
    offer.hidden.wire(shows(name));
    // Reaches 3 m to either side and from 0.5 m behind the machine's middle to 4.5 m in front.
    addPlayerZone(node, "Nearby", {{0, 1, 2}, {6, 2, 5}}).add<PlayOffer>(machine);

    // The den's scale puts the mice's way out a metre in front of the machine.
    constexpr float kDenScale = 1 / Mouse::kOutsideZ;
    Node& den = node.addChild("Den").setLocalScale(kDenScale);
    for (float x : {-.39, -.13, .13, .39}) machine.Mouse.emplace_back(addMouse(den, x, kDenScale));
}

}  // namespace

// The punching bag also takes the interaction's node, because its glove has to move with the
// player's eyes and not stay with the toys.
void addToys(const Contents& home) {
    Node& toys = home.things.addChild("Toys");
    addRobotCleaner(toys);
    addPunchingBag(toys, home.interact.node());
    addBallAndNet(toys);
    addDarts(toys);
    addLaser(toys);
    addRubberDuck(toys);
    addMouseMachine(toys);
}

}  // namespace blorvik::house
