/*
 * Builds the steal mode's characters from simple shapes, rigs them and hangs gear on them. Each
 * look is a function that draws on a Figure: on and both choose a joint, and the shapes that
 * follow go there until another is chosen, so the order of calls matters. Tables pair these
 * functions with names. addCharacter makes the rig and the body, then the public builders add
 * gear: a player gets every wearable and weapon, hidden, and a rival gets one bat, shown. The
 * joint a shape sits on decides whether a hat hides it and which clips move it.
 */
#include "content/models/people/players.h"

#include "content/models/people/body.h"
#include "content/models/people/gear.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

using enum Joint;
using namespace palette;

/// Puts away the hair that would poke through it, while it is worn.
class Hat : public Component {
public:
    explicit Hat(Node& tuft) : tuft_(tuft) {}

private:
    // Both handlers set the tuft outright and keep no count of hats. When one hat replaces
    // another, the old one has to go off before the new one comes on, or its onDisable brings the
    // hair back under the new hat.
    void onEnable() override { tuft_->setActive(false); }
    void onDisable() override { tuft_->setActive(true); }

    Ref<Node> tuft_;
};

/// A freckled redhead in a hoodie.
void pip(Figure& f) {
    const Color hair = rgb(0xF26A22), hoodie = rgb(0x19BFC4);
    addBody(f, {.skin = kFairSkin,
                .shirt = hoodie,
                .trousers = rgb(0x34489E),
                .shoes = kRed,
                .longSleeves = true,
                .shorts = true});
    f.on(Chest).ring({0, 0.45F, -0.03F}, 0.14F, 0.055F, hoodie.shaded(0.85F), {14, 0, 0}, 8);
    f.spot({.at = {0, 30}, .radii = {36, 20}, .top = 0.2F}, hoodie.shaded(0.82F));
    f.plate(
        {{0.02F, 0.07F}, {-0.045F, -0.01F}, {-0.005F, -0.01F}, {-0.02F, -0.07F}, {0.045F, 0.015F}, {0.005F, 0.015F}},
        0.02F, {kGold, 0, 0.4F}, {f.onTorso({0, 57}), {-5, 0, 0}});

    addHead(f, {.skin = kFairSkin, .iris = rgb(0x2AA85A), .brows = hair.shaded(0.7F)});
    f.both(Head);
    for (const Vec2 at : {Vec2(37, -24), Vec2(44, -21), Vec2(46, -28)}) {
        f.spot({.at = at, .radii = Vec2(1.3F), .layer = 2}, rgb(0xC9713F));
    }
    // The close layer of hair belongs to Head and only the spikes below go on Tuft, so a hat hides
    // what would poke through it without leaving the head bald.
    f.on(Head).cap({{0, 40}, {45, 35}, {72, 4}, {92, 10}, {125, -28}, {180, -38}}, 0.03F, hair, 9);
    f.on(Tuft);
    for (const Vec2 at :
         {Vec2(0, 55), Vec2(52, 52), Vec2(-52, 52), Vec2(20, 82), Vec2(125, 52), Vec2(-125, 52), Vec2(180, 42)}) {
        // Each spike is rooted 0.02 below the skin, so that no gap shows at its base. The same
        // sideways and upward offset is added to every tip, which makes the whole tuft lean one
        // way; both would mirror that lean, hence the plain on above.
        f.spike(onHead(at, -0.02F), onHead(at, 0.13F) + Vec3(0.04F, 0.06F, 0), 0.105F, hair);
    }
    addStars(f);
}

/// A girl with two big puffs of hair, in dungarees.
void zuri(Figure& f) {
    const Color hair = rgb(0x43284A), dungarees = rgb(0xF5509B), shirt = rgb(0xFFDB45);
    addBody(f, {.skin = kBrownSkin, .shirt = shirt, .trousers = dungarees, .shoes = kPurple});
    f.on(Chest).panel({-180, 0}, {180, 28}, 2, dungarees).panel({-36, 28}, {36, 64}, 2, dungarees);
    f.spot({.at = {0, 46}, .radii = {16, 18}, .top = 0, .layer = 4}, kWhite);
    // The front straps start at 64, where the bib ends, but the back ones start at 28, the top of
    // the waistband, because there is no bib behind. The button in the next statement is still
    // drawn under both, so each front strap gets one.
    f.both(Chest).panel({22, 64}, {38, 96}, 2, dungarees).panel({144, 28}, {160, 96}, 2, dungarees);
    f.spot({.at = {28, 60}, .radii = {5, 3.6F}, .layer = 4}, kGold);

    addHead(
        f,
        {.skin = kBrownSkin, .brows = hair, .browWeight = 2, .eyeSize = 1.05F, .lashes = true, .lips = rgb(0x6E1730)});
    f.on(Head).cap({{0, 46}, {40, 35}, {75, 6}, {95, 8}, {125, -28}, {180, -38}}, 0.025F, hair);
    f.both(Head).ball(onHead({90, -26}, 0.02F), Vec3(0.024F), {kGold, 1, 0.3F}, 5);
    // The puffs hang on Locks and not on Tuft, so they stay visible beside a hat, and the gait
    // clips swing them. The ball after them is a hair tie on the same joint, and swings along.
    f.both(Locks).ball(onHead({100, 36}, 0.125F), Vec3(0.16F), hair, 10);
    f.ball(onHead({78, 38}, 0.06F), Vec3(0.05F), {rgb(0x2FE0CC), 0.8F, 0.2F}, 6);
    addStars(f);
}

/// A child in a dinosaur suit.
void rex(Figure& f) {
    const Color suit = rgb(0x17B978), spines = rgb(0xFF9A2B);
    addBody(f, {.skin = kTanSkin,
                .shirt = suit,
                .trousers = suit,
                .shoes = suit.shaded(0.85F),
                .soles = kCream,
                .longSleeves = true});
    f.on(Chest).spot({.at = {0, 42}, .radii = {42, 38}}, rgb(0xFFF0A0));
    f.on(Tail).rod({{0, 0, 0}, {0, -0.1F, -0.2F}, {0, -0.07F, -0.42F}}, {0.12F, 0.025F}, suit, 7);
    f.spike({0, 0, -0.16F}, {0, 0.11F, -0.23F}, 0.05F, spines, 4)
        .spike({0, -0.05F, -0.3F}, {0, 0.05F, -0.34F}, 0.04F, spines, 4);

    // The hood drawn next comes down over the sides of the head, where the ears would be, so the
    // head is made without them.
    addHead(f, {.skin = kTanSkin, .iris = rgb(0x8A4B1E), .brows = rgb(0x54301C), .ears = false});
    f.on(Head).cap({{0, 37}, {40, 32}, {62, 4}, {70, -50}, {180, -62}}, 0.04F, suit);
    f.both(Head);
    for (const Vec2 at : {Vec2(10, 39), Vec2(29, 37), Vec2(46, 30)}) {
        // A tooth hangs 13 degrees down from the hood's edge and leans a little to the middle: the
        // one at (29, 37) has its point at (29 - 2.32, 24), which is (26.68, 24).
        f.spike(onHead(at, 0.02F), onHead(at - Vec2(at.x * 0.08F, 13), 0.025F), 0.03F, {kWhite, 0, 0.5F}, 4);
    }
    f.both(Tuft).ball(onHead({36, 54}, 0.05F), Vec3(0.07F), {kWhite, 0.4F, 0.4F}, 7);
    f.ball(onHead({36, 54}, 0.05F) + Vec3(0, 0.01F, 0.052F), {0.034F, 0.038F, 0.025F}, kInk, 5);
    for (const float up : {88.0F, 58.0F, 26.0F, -6.0F}) {
        // The spines at 88 and 58 would stick through a hat, so they go on Tuft and vanish with
        // it. Those at 26 and -6 sit low on the back of the head and stay on Head.
        f.on(up > 30 ? Tuft : Head).spike(onHead({180, up}, 0.02F), onHead({180, up}, 0.17F), 0.075F, spines, 5);
    }
    addStars(f);
}

/// A small robot with a screen for a face.
void zip(Figure& f) {
    const Color shell = rgb(0xF2F6FF), trim = rgb(0x3D8BFF);
    const Paint light(rgb(0x5CFFE9), 0, 1);
    addBody(f, {.skin = rgb(0x8E9BBC),
                .shirt = shell,
                .trousers = trim,
                .shoes = kOrange,
                .sleeves = trim,
                .hands = shell,
                .soles = kCharcoal,
                .shorts = true,
                .gloss = 0.7F});
    f.on(Chest).spot({.at = {0, 50}, .radii = {28, 21}}, kCharcoal);
    f.spot({.at = {0, 50}, .radii = {18, 13.5F}, .layer = 3}, {rgb(0xFF5C8A), 0, 1})
        .panel({-180, 0}, {180, 12}, 2, kOrange);

    // Zip does without addHead, so everything that moves in the face has to be put on its joint
    // here. The clips scale Eyes, Lids, Smile, Shout and Frown and turn the brows; a light left on
    // Head would ignore every expression.
    f.on(Head).panel({-180, -90}, {180, 90}, 0, {shell, 0.8F, 0.15F});
    // The dark screen is 5 degrees smaller than the trim both ways, 57 by 38 against 62 by 43, and
    // one layer up, which leaves an even rim. The lights take layers 4 and 5 to lie on top of the
    // screen.
    f.spot({.at = {0, -8}, .radii = {62, 43}}, trim)
        .spot({.at = {0, -8}, .radii = {57, 38}, .layer = 2}, {rgb(0x1C2148), 0.5F});
    f.both(Eyes).spot({.at = kEyeAt, .radii = {10, 14}, .layer = 4}, light);
    f.spot({.at = kEyeAt + Vec2(2, 5), .radii = {3.5F, 4.5F}, .layer = 5}, {kWhite, 0, 1});
    f.both(Lids).spot({.at = kEyeAt + Vec2(0, 3), .radii = {12, 2.6F}, .bow = -7, .layer = 4}, light);
    f.both(BrowR).spot({.at = kBrowAt - Vec2(2, 3), .radii = {8, 1.6F}, .bow = -1.5F, .layer = 4}, light);
    f.on(Smile).spot({.at = kMouthAt + Vec2(0, 4), .radii = {14, 9}, .top = 0, .bow = 3, .layer = 4}, light);
    f.on(Shout).spot({.at = kMouthAt, .radii = {10, 10}, .layer = 4}, light);
    f.on(Frown).spot({.at = kMouthAt, .radii = {12, 2.2F}, .bow = -5, .layer = 4}, light);
    f.both(Head).spot({.at = {41, -22}, .radii = {6, 3.5F}, .layer = 4}, {kPink, 0, 0.9F});
    f.turned({{0.11F, 0}, {0.105F, 0.05F}, {0.06F, 0.075F}, {0, 0.08F}}, {kOrange, 0.6F},
             {onHead({90, -4}, -0.025F), {0, 0, -90}});
    f.on(Tuft).rod({onHead({0, 90}, -0.01F), onHead({0, 90}, 0.12F)}, {0.016F, 0.012F}, kCharcoal, 5);
    f.ball(onHead({0, 90}, 0.16F), Vec3(0.055F), {kRed, 0.8F, 0.6F});
    addStars(f);
}

// The look the four rivals share; Hexie and Sly Rusty change their copy before passing it to
// addHead. The eye layer is a parameter for Sneaky Pete, who passes 2 so that his eyes lie over
// the mask drawn round them.
Face slyFace(Color skin, Color iris, int eyeLayer = 1) {
    return {.skin = skin,
            .iris = iris,
            .browWeight = 3.6F,
            .browSlant = 3,
            .smirk = 3.5F,
            .eyeLayer = eyeLayer,
            .blush = false};
}

/// The red rival, a pirate.
void captainSnatch(Figure& f) {
    const Color beard = rgb(0x4A2A22);
    addBody(f,
            {.skin = kTanSkin, .shirt = kRed, .trousers = kCharcoal, .shoes = beard, .stripes = kWhite, .soles = kInk});
    f.on(Chest).panel({-180, 0}, {180, 14}, 2, beard).panel({-13, -1}, {13, 16}, 4, {kGold, 0.8F});

    addHead(f, slyFace(kTanSkin, rgb(0x3877C9)));
    // The hair's range runs past 180 on purpose: from 100 to 260 it goes round the back of the
    // head, 80 degrees to either side of the middle. Written as 100 to -100 it would name the same
    // edges but run through the face.
    f.on(Head).cap({{0, 33}, {60, 26}, {100, 8}, {180, -16}}, 0.028F, kRed).panel({100, -45}, {260, 12}, 3, beard);
    // Multiplying by (-1, 1) moves the patch to the other eye only, as on, unlike both, draws a
    // shape once. It takes a layer above its strap, which is 6.
    f.spot({.at = kEyeAt * Vec2(-1, 1), .radii = {15.5F, 17.5F}, .layer = 7}, kInk);
    f.spot({.at = {-12, 13}, .radii = {64, 2}, .tilt = 24, .layer = 6}, kInk);
    f.ring(onHead({90, -28}, 0.03F), 0.04F, 0.012F, {kGold, 1, 0.3F}, {90, 0, 0}, 7);
    f.spike(onHead({0, -56}, -0.03F), onHead({0, -56}, 0.13F), 0.085F, beard);
    f.both(Head).rod({onHead({4, -22}, 0.015F), onHead({22, -24}, 0.02F), onHead({38, -16}, 0.035F)}, {0.02F, 0.006F},
                     beard, 5);
    // Head is still chosen with both from the moustache, so these four places give eight dots.
    // They lie on the bandana and not on the skin, and so need a much higher layer than the face.
    for (const Vec2 at : {Vec2(24, 50), Vec2(78, 42), Vec2(140, 25), Vec2(130, 62)})
        f.spot({.at = at, .radii = {7, 5}, .layer = 12}, kWhite);
    f.both(Locks).ball(onHead({168, -24}, 0.08F), {0.05F, 0.12F, 0.03F}, kRed, 6, {20, 0, 28});
    addStars(f);
}

/// The blue rival, a burglar.
void sneakyPete(Figure& f) {
    const Color navy = rgb(0x22306E);
    addBody(f, {.skin = kFairSkin,
                .shirt = kBlue,
                .trousers = navy,
                .shoes = kBlue,
                .stripes = rgb(0xD6ECFF),
                .hands = navy,
                .longSleeves = true});
    f.on(Chest).ball({0.03F, 0.24F, -0.3F}, {0.2F, 0.21F, 0.17F}, rgb(0xE0BC82));
    f.spike({0.13F, 0.52F, -0.26F}, {0.08F, 0.36F, -0.29F}, 0.07F, rgb(0xE0BC82), 5);

    addHead(f, slyFace(kFairSkin, rgb(0x35A0E8), 2));
    f.both(Head).spot({.at = {27, -1}, .radii = {30, 20}, .tilt = 4}, navy);
    f.on(Head).cap({{0, 36}, {90, 14}, {180, -18}}, 0.04F, kBlue).panel({100, -42}, {260, 12}, 3, kBrown);
    f.ring(kHeadCenter + Vec3(0, 0.075F, -0.025F), 0.3F, 0.05F, rgb(0x7DBBFF), {-25, 0, 0}, 14);
    // The bobble sits on Locks, so it swings with the gait while the rest of the cap keeps still
    // on the head.
    f.on(Locks).ball(onHead({180, 72}, 0.09F), Vec3(0.08F), kWhite, 7);
    addStars(f);
}

/// The purple rival, a witch.
void hexie(Figure& f) {
    const Color skin = rgb(0xB5E889), hair = rgb(0xFF5FB5), dark = rgb(0x5B2AA6);
    addBody(f, {.skin = skin,
                .shirt = kPurple,
                .trousers = dark,
                .shoes = dark,
                .shins = kWhite,
                .soles = kInk,
                .longSleeves = true,
                .shorts = true});
    addSkirt(f, 0.19F, 0.33F, kPurple, hair);
    f.on(Chest).ball(f.onTorso({0, 74}), Vec3(0.04F), {kGold, 1, 0.3F}, 5);

    Face face = slyFace(skin, kPurple);
    face.lashes = true;
    face.ears = false;
    face.browWeight = 2.4F;
    addHead(f, face);
    f.on(Head).cap({{0, 38}, {45, 30}, {68, -34}, {180, -45}}, 0.04F, hair, 9);
    // Brim and band are turned about this one place, so they stay together if the hat is moved or
    // tilted.
    const Place tilt{kHeadCenter + Vec3(0, 0.2F, -0.04F), {-14, 0, 0}};
    f.on(Crown)
        .turned({{0, 0}, {0.46F, 0}, {0.26F, 0.05F}}, dark, tilt, 12)
        .turned({{0.27F, 0.04F}, {0.23F, 0.12F}}, kGold, tilt, 12);
    // The cone's points are only shifted by tilt.at, not turned, so its lean is written into them:
    // the first stretch rises 0.27 and goes back 0.07, about 14.5 degrees, to match the 14 of the
    // brim. A new tilt needs new points here.
    f.rod({tilt.at + Vec3(0, 0.06F, -0.02F), tilt.at + Vec3(0, 0.33F, -0.09F), tilt.at + Vec3(0.04F, 0.47F, -0.26F)},
          {0.235F, 0.015F}, kPurple, 8);
    addStars(f);
}

/// The orange rival, a fox.
void slyRusty(Figure& f) {
    const Color paws = rgb(0x5A3226);
    addBody(f, {.skin = kOrange,
                .shirt = kOrange,
                .trousers = kOrange,
                .shoes = paws,
                .hands = paws,
                .soles = paws,
                .longSleeves = true});
    f.on(Chest)
        .spot({.at = {0, 44}, .radii = {36, 38}}, kCream)
        .ring({0, 0.44F, 0}, 0.13F, 0.05F, rgb(0x2FB58A), Vec3(0), 8);
    f.on(Tail).rod({{0, 0, 0}, {0, 0.02F, -0.2F}, {0, 0.18F, -0.34F}}, {0.07F, 0.135F}, kOrange, 7);
    f.spike({0, 0.22F, -0.36F}, {0, 0.48F, -0.42F}, 0.125F, kCream, 7);

    Face face = slyFace(kOrange, rgb(0x58B82E));
    // The fox has its own ears on Tuft and its own nose on the muzzle, so the ordinary ones are
    // left out.
    face.ears = face.nose = false;
    face.brows = paws;
    addHead(f, face);
    f.on(Head).panel({-180, 54}, {180, 90}, 0, {kOrange, 0, kFaceGlow});
    f.spot({.at = {0, -38}, .radii = {72, 24}, .bow = 16}, {kCream, 0, kFaceGlow});
    f.ball(onHead({0, -17}, 0.01F), {0.07F, 0.045F, 0.075F}, {kCream, 0, kFaceGlow}, 7)
        .ball(onHead({0, -14}, 0.08F), {0.036F, 0.028F, 0.028F}, {kInk, 1}, 6);
    f.both(Head).spike(onHead({76, -22}, -0.04F), onHead({82, -26}, 0.12F), 0.08F, {kCream, 0, kFaceGlow}, 5);
    const Vec3 root = onHead({84, 50}, -0.04F), tip = root + Vec3(0.12F, 0.3F, 0), front(0, 0.01F, 0.05F);
    // The dark inside of the ear is a smaller spike set forward by front, so that it shows on the
    // face side only. It ends at 0.8 of the way to the tip, (0.096, 0.24, 0) from the root, plus
    // 0.7 of front.
    f.both(Tuft)
        .spike(root, tip, 0.125F, kOrange)
        .spike(root + front, glm::mix(root, tip, 0.8F) + front * 0.7F, 0.085F, paws, 5);
    addStars(f);
}

// The rivals' bats follow the rule of kWeapons: the grip is at the origin and the length runs up
// +Y. A bat has no rig, so no joint is chosen, not even for both.
void fish(Figure& f) {
    const Color scales = rgb(0x57C4E8);
    f.ball({0, 0.42F, 0}, {0.075F, 0.38F, 0.15F}, {scales, 0.8F}, 8);
    // A plate is drawn flat in X and Y. The quarter turn about Y lays the tail along Z, the way
    // the body is widest, 0.15 against 0.075.
    f.plate({{0, 0.12F}, {-0.14F, -0.16F}, {0, -0.09F}, {0.14F, -0.16F}}, 0.035F, kRed, {.turn = {0, 90, 0}});
    f.spike({0, 0.45F, -0.1F}, {0, 0.32F, -0.24F}, 0.05F, kRed, 4)
        .ring({0, 0.78F, 0}, 0.035F, 0.02F, kPink, Vec3(0), 6);
    f.both().ball({0.05F, 0.64F, -0.01F}, Vec3(0.042F), kWhite, 6).ball({0.08F, 0.645F, -0.01F}, Vec3(0.022F), kInk, 4);
}

void plunger(Figure& f) {
    f.rod({{0, -0.12F, 0}, {0, 0.58F, 0}}, {0.028F, 0.028F}, kWood);
    // The outline goes up to the rim at 0.78 and then back down to 0.68 on the axis, which hollows
    // the cup.
    f.turned({{0.04F, 0.52F}, {0.06F, 0.6F}, {0.14F, 0.66F}, {0.17F, 0.77F}, {0.15F, 0.78F}, {0, 0.68F}},
             {kBlue, 0.7F});
}

void broom(Figure& f) {
    f.rod({{0, -0.15F, 0}, {0.02F, 0.2F, 0}, {0, 0.5F, 0}}, {0.026F, 0.026F}, rgb(0x8A5632));
    f.turned({{0.03F, 0.42F}, {0.065F, 0.52F}, {0.14F, 0.68F}, {0.15F, 0.86F}, {0, 0.82F}}, kGold);
    f.ring({0, 0.52F, 0}, 0.065F, 0.024F, kPurple, Vec3(0), 8);
}

void carrot(Figure& f) {
    f.turned({{0, -0.16F}, {0.04F, 0}, {0.1F, 0.42F}, {0.115F, 0.6F}, {0.07F, 0.68F}, {0, 0.69F}}, rgb(0xFF6A1F));
    for (const Vec3 tip : {Vec3(0.12F, 0.9F, 0), Vec3(-0.1F, 0.9F, 0.06F), Vec3(0, 0.96F, -0.08F)}) {
        f.rod({{0, 0.67F, 0}, tip}, {0.015F, 0.045F}, kGreen, 5);
    }
}

constexpr std::array<Design, kPlayerCount> kPlayers{{{"Pip", pip}, {"Zuri", zuri}, {"Rex", rex}, {"Zip", zip}}};
// The index is the rival's identity: kRivalBats has to keep the same order, and the header
// promises red, blue, purple, orange.
constexpr std::array<Design, kRivalCount> kRivals{
    {{"Captain Snatch", captainSnatch}, {"Sneaky Pete", sneakyPete}, {"Hexie", hexie}, {"Sly Rusty", slyRusty}}};
constexpr std::array<Design, kRivalCount> kRivalBats{
    {{"Fish", fish}, {"Plunger", plunger}, {"Broom", broom}, {"Carrot", carrot}}};

CharacterModel addCharacter(Node& parent, const Design& design) {
    Node& root = parent.addChild(design.name);
    // The right side of an assignment is evaluated first, so the rig exists before the design is
    // drawn and its joints are handed over. The lookups by name below need the rig too.
    addDesign(root, design).joints = addRig(root, design.build);
    // On the hips, so that a load bobs with the steps but does not nod with the head.
    return {.root = root,
            .carryAnchor = root.require(nameOf(Hips)).addChild("CarryAnchor", {0, 1.17F, 0}),
            .hand = root.require(nameOf(Grip))};
}

// Gear starts inactive and is drawn without joints of its own; it moves with the joint it hangs
// on. The caller decides when to show it.
Node& addGear(Node& joint, const Design& design) {
    Node& node = joint.addChild(design.name).setActive(false);
    addDesign(node, design);
    return node;
}

}  // namespace

// An index out of range, a negative one included, throws from at before any node is added to the
// parent.
CharacterModel addPlayerModel(Node& parent, int index) {
    CharacterModel model = addCharacter(parent, kPlayers.at(index));
    for (const WearableItem& item : kWearableItems) {
        Node& node = addGear(model.root->require(nameOf(item.joint)), item.design);
        // Hat is added to a node that is already inactive, so the hair stays until the hat is put
        // on. Things worn elsewhere leave the tuft alone.
        if (item.joint == Crown) node.add<Hat>(model.root->require(nameOf(Tuft)));
        model.items.emplace_back(node);
    }
    for (const Design& weapon : kWeapons) model.weapons.emplace_back(addGear(*model.hand, weapon));
    return model;
}

const char* playerName(int index) {
    return kPlayers.at(index).name;
}

CharacterModel addRivalModel(Node& parent, int index) {
    // Like a player's, a bad index throws here, before anything is built.
    CharacterModel model = addCharacter(parent, kRivals.at(index));
    addGear(*model.hand, kRivalBats.at(index)).setActive(true);
    return model;
}

const char* rivalName(int index) {
    return kRivals.at(index).name;
}

}  // namespace blorvik
