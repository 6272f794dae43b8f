/*
 * Draws the four family members and assembles each as a node tree. A drawing function such as
 * `mother` paints a Figure with addBody and addHead and adds clothes, hair and things to hold.
 * addRelative turns that design into a mesh on a child node, gives it a rig, and puts the animator
 * with its graph on the node it was handed. The boy alone is split by garment into several meshes
 * on one set of joints, so that a Wardrobe can recolour them separately.
 */
#include "content/models/people/family.h"

#include "content/models/people/body.h"
#include "content/models/people/family_motions.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "frontend/characters/wardrobe.h"

namespace blorvik {
namespace {

using enum Joint;
using namespace palette;

constexpr float kBabyScale = 0.55F;
constexpr float kBoyScale = 0.85F;

void addMug(Figure& f, const Color& color) {
    // Turned 90 degrees, the mug points along the hand's +Z, which is up once the forearm is level
    // in front.
    const Place upright{{0.12F, -0.05F, -0.06F}, {90, 0, 0}, Vec3(1.25F)};
    f.on(Mug).turned({{0, 0}, {0.06F, 0}, {0.07F, 0.14F}, {0.055F, 0.14F}}, {color, 0.6F}, upright, 8);
    // The cocoa lies at 0.135, just under the rim at 0.14, and closes the open mug. Listed from
    // the edge inwards, it faces up.
    f.turned({{0.06F, 0.135F}, {0, 0.13F}}, kCocoa, upright, 8);
}

void mother(Figure& f) {
    const Color hair = rgb(0x8E3B22), dress = rgb(0xE8488A);
    addBody(f,
            {.skin = kFairSkin, .shirt = dress, .trousers = dress, .shoes = kLilac, .soles = kPurple, .shorts = true});
    addSkirt(f, 0.4F, 0.37F, dress, kWhite);
    f.on(Chest)
        .panel({-180, 4}, {180, 18}, 3, kWhite)
        .spot({.at = {0, 18}, .radii = {44, 8}, .top = 6, .layer = 2}, kWhite);
    f.spot({.at = {0, 42}, .radii = {22, 16}, .top = 0, .layer = 4}, kTeal)
        .ring({0, 0.49F, 0.01F}, 0.115F, 0.024F, {kCream, 1}, {16, 0, 0});
    f.both(Chest).ball(f.onTorso({155, 12}, 0.02F), {0.075F, 0.045F, 0.03F}, kWhite, 5);
    // `v` runs down from the waist, `u` across. The sheet is 100 degrees wide at the top and 70 at
    // the bottom (100 * (1 - 0.3)), narrowing mostly near the end. The radii and the 0.92 follow
    // the skirt from addSkirt, and 0.008 holds the sheet in front of it, so a change to the
    // skirt's length or flare needs a new curve here.
    const auto apron = [](float u, float v) {
        const Vec3 out = euler(0, (u - 0.5F) * 100 * (1 - 0.3F * v * v * v), 0) * kForward;
        const float radius = Curve{{0, 0.19F}, {0.55F, 0.312F}, {1, 0.358F}}.at(v);
        return SurfacePoint{out * radius * Vec3(1, 1, 0.92F) + Vec3(0, 0.1F - 0.41F * v, 0.008F), out + kUp * 0.3F};
    };
    f.on(Skirt).sheet(4, 4, apron, kWhite);

    addHead(f, {.skin = kFairSkin,
                .iris = rgb(0x2E9E8E),
                .brows = hair.shaded(0.6F),
                .browWeight = 2.2F,
                .eyeSize = 0.92F,
                .lashes = true,
                .ears = false,
                .lips = rgb(0xC81E4B)});
    // Pairs of angle from the front and height of the hairline. At 50 in front, the hair overlaps
    // the skin that addHead ends at 54.
    f.on(Head).cap({{0, 50}, {35, 36}, {66, 4}, {80, -26}, {180, -40}}, 0.045F, hair);
    f.ball(onHead({180, 62}, 0.09F), {0.16F, 0.14F, 0.16F}, hair)
        .ring(onHead({180, 62}, 0.04F), 0.14F, 0.028F, kTeal, {-28, 0, 0}, 8);
    f.both(Head).ball(onHead({80, -34}, 0.025F), Vec3(0.03F), {kCream, 1, 0.3F}, 4);

    // The origin is where the hand holds it, in the middle of a handle from -0.1 to 0.1.
    f.on(Grip).turned({{0, -0.1F}, {0.028F, -0.09F}, {0.026F, 0.1F}}, kRed, {}, 5);
    f.turned({{0, 0.09F}, {0.058F, 0.1F}, {0.058F, 0.42F}, {0, 0.43F}}, kSand, {}, 8)
        .spike({0, 0.52F, 0}, {0, 0.36F, 0}, 0.028F, kRed, 5);
    f.ball({0, 0.52F, 0}, Vec3(0.03F), kRed, 4);
    addMug(f, kTeal);
}

void father(Figure& f) {
    const Color hair = rgb(0x4A3329), vest = rgb(0xF2A93B), shirt = rgb(0xBFE4FF);
    addBody(f, {.skin = kTanSkin,
                .shirt = vest,
                .trousers = rgb(0x4B5A94),
                .shoes = kBrown,
                .stripes = vest.shaded(0.88F),
                .sleeves = shirt,
                .soles = kCocoa,
                .longSleeves = true});
    f.on(Chest).spot({.at = {0, 97}, .radii = {38, 36}, .top = 0, .layer = 2}, shirt);
    f.spot({.at = {0, 68}, .radii = {8, 22}, .layer = 4}, kRed)
        .ball(f.onTorso({0, 89}), {0.04F, 0.035F, 0.03F}, kRed, 5);

    addHead(f, {.skin = kTanSkin, .brows = hair, .browWeight = 4.2F, .eyeSize = 0.8F, .nose = false, .blush = false});
    // The bald crown takes over at 54, where addHead's skin stops.
    f.on(Head).panel({-180, 54}, {180, 90}, 0, {kTanSkin, 0.6F, kFaceGlow});
    f.ball(onHead({0, -13}, 0.01F), {0.06F, 0.05F, 0.055F}, {rgb(0xE8926B), 0, kFaceGlow}, 7);
    std::vector<Vec3> fringe;
    // Half a sine wave from one temple round the back to the other, as 208 degrees times 0.865 is
    // about 180. The height falls from 14 at the temples to -8 at the back.
    for (const float around : {76, 105, 140, 180, 220, 255, 284})
        fringe.push_back(onHead({around, 14 - 22 * std::sin(glm::radians((around - 76) * 0.865F))}, -0.03F));
    f.rod(fringe, Vec2(0.09F), hair);
    for (const float forward : {-8, 8, 24}) {
        std::vector<Vec3> strand;
        for (const float up : {35, 58, 82, 106, 128}) {
            // Each strand crosses the top from side to side, then gets tipped forward. The
            // rotation is about the origin, so the head's centre is taken off first and added
            // again after.
            const Vec3 point = onHead({90, up}, 0.012F) - kHeadCenter;
            strand.push_back(kHeadCenter + euler(forward, 0, 0) * point);
        }
        f.rod(strand, {0.016F, 0.008F}, hair, 4);
    }
    f.both(Head).ball(onHead({14, -24}, 0.012F), {0.088F, 0.032F, 0.035F}, hair, 6, {0, 16, -12});
    f.ring(onHead(kEyeAt, 0.03F), 0.088F, 0.011F, kInk, {90, 16, 0}, 12);
    f.rod({onHead({42, 0}, 0.02F), onHead({64, 2}, 0.015F), onHead({86, 2}, 0.01F)}, Vec2(0.01F), kInk, 4);
    addMug(f, kRed);
}

void baby(Figure& f) {
    const Color romper = rgb(0x8FDCFF), hair = rgb(0xC9722E);
    addBody(
        f,
        {.skin = kFairSkin, .shirt = romper, .trousers = kWhite, .shoes = kYellow, .soles = kYellow, .shorts = true});
    f.on(Chest).spot({.at = {0, 88}, .radii = {48, 48}, .top = 0.1F, .layer = 2}, kYellow);
    f.spot({.at = {0, 62}, .radii = {13, 11}, .layer = 4}, kCoral);
    addHead(f, {.skin = kFairSkin, .iris = kBlue, .brows = hair, .browWeight = 1.5F, .eyeSize = 1.1F});
    f.on(Head).panel({-180, 54}, {180, 90}, 0, {kFairSkin, 0, kFaceGlow});
    f.on(Tuft).rod({onHead({0, 72}, -0.01F), onHead({10, 72}, 0.08F), onHead({-30, 70}, 0.14F),
                    onHead({-62, 62}, 0.11F), onHead({-45, 64}, 0.07F)},
                   {0.035F, 0.012F}, hair, 5);
    // The dummy takes the place of the smile, so it pops out for a cry.
    f.on(Smile).ball(onHead(kMouthAt - Vec2(0, 3), 0.012F), {0.092F, 0.06F, 0.025F}, {kTeal, 0.7F, 0.2F}, 8,
                     {30, 0, 0});
    f.ring(onHead(kMouthAt - Vec2(0, 7), 0.05F), 0.034F, 0.011F, kYellow, {70, 0, 0}, 8);
    // The tears hang on the lids, so the shut eyes of the cry bring them along.
    f.both(Lids).ball(onHead({42, -16}, 0.01F), {0.025F, 0.05F, 0.025F}, {kSky, 1, 0.6F}, 6, {0, 0, 25});
    f.on(Grip)
        .rod({{0, -0.08F, 0}, {0, 0.2F, 0}}, Vec2(0.025F), kYellow, 5)
        .ball({0, 0.26F, 0}, Vec3(0.1F), {kCoral, 0.7F});
    f.ring({0, 0.26F, 0}, 0.1F, 0.02F, kWhite);
}

/// White wherever a skin gives the colour.
void boy(Figure& f) {
    addBody(f, {.skin = kWhite,
                .shirt = kWhite,
                .trousers = kWhite,
                .shoes = kWhite,
                .stripes = kWhite.shaded(0.8F),
                .shorts = true});
    // addBody leaves the garment on Other, so the star is not part of the shirt and stays white in
    // all three skins.
    f.on(Chest).plate(starOutline(5, 0.085F, 0.042F), 0.03F, {kWhite, 0, 0.4F}, {f.onTorso({0, 52}), {-5, 0, 0}});
    addHead(f, {.skin = kWhite, .brows = kWhite.shaded(0.65F), .smirk = 1.5F});
    f.on(Head).as(Garment::Hair).cap({{0, 42}, {45, 36}, {72, 4}, {92, 10}, {125, -28}, {180, -38}}, 0.035F, kWhite);
    for (const float around : {-34.0F, -6.0F, 22.0F}) {
        f.spike(onHead({around - 14, 60}, -0.005F), onHead({around + 20, 30}, 0.045F), 0.085F, kWhite);
    }
    f.spike(onHead({180, 66}), onHead({170, 56}, 0.15F), 0.05F, kWhite, 5)
        .spike(onHead({180, 66}), onHead({220, 76}, 0.15F), 0.045F, kWhite, 5);
}

FamilyModel addRelative(Node& node, const Design& design, AnimGraphPtr graph, Garment garment = Garment::Count) {
    Node& root = node.addChild(design.name);
    // The right side of an assignment is evaluated first, so the rig is there before the mesh is
    // added.
    addDesign(root, design, garment).joints = addRig(root, design.build);
    auto& animator = node.add<Animator>();
    animator.setGraph(std::move(graph));
    // Measured at the head but hung on the root, so that head motions don't reach it. As a child
    // it still shrinks with the root's scale.
    const Vec3 eyes = root.toLocal(root.require(nameOf(Head)).toWorld(kHeadCenter));
    return {.root = root, .animator = animator, .eyes = root.addChild("EyeLevel", eyes)};
}

}  // namespace

FamilyModel addMother(Node& node) {
    return addRelative(node, {"Mother Model", mother, kMotherBuild}, motherGraph());
}

FamilyModel addFather(Node& node) {
    return addRelative(node, {"Father Model", father, kFatherBuild}, fatherGraph());
}

FamilyModel addBaby(Node& node) {
    FamilyModel model = addRelative(node, {"Baby Model", baby, kBabyBuild}, babyGraph());
    model.root->setLocalScale(kBabyScale);
    return model;
}

FamilyModel addBoy(Node& node, Wardrobe& wardrobe) {
    const Design design{"Boy Model", boy, kBoyBuild};
    // This first mesh holds just what is filed under Other, such as eyes, mouths, soles and the
    // star.
    FamilyModel model = addRelative(node, design, boyGraph(), Garment::Other);
    const auto part = [&](const char* name, Garment garment) -> MeshRenderer& {
        MeshRenderer& renderer = addDesign(model.root->addChild(name), design, garment);
        // The parts borrow the joints of the one rig that addRelative made, so a single animator
        // moves them together.
        renderer.joints = model.root->require<MeshRenderer>().joints;
        return renderer;
    };
    // clang-format off
    wardrobe = {
        .hair = part("Hair", Garment::Hair), .shoes = part("Shoes", Garment::Shoes), .skin = part("Skin", Garment::Skin),
        .shirt = part("Shirt", Garment::Shirt), .pant = part("Trousers", Garment::Trousers),
        .hair_1{kBrown},    .shoes_1{kTeal},   .skin_1{kFairSkin},  .shirt_1{kRed},    .pant_1{kBlue},
        .hair_2{kGold},     .shoes_2{kOrange}, .skin_2{kTanSkin},   .shirt_2{kLime},   .pant_2{kPine},
        .hair_3{kCharcoal}, .shoes_3{kYellow}, .skin_3{kBrownSkin}, .shirt_3{kPurple}, .pant_3{kOrange},
    };
    // clang-format on
    wardrobe.dress(0);
    // Shrinks the five parts and the eye level too, as they are children of the root.
    model.root->setLocalScale(kBoyScale);
    return model;
}

}  // namespace blorvik
