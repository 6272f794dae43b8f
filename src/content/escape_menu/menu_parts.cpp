/*
 * Builds the backdrops, the title, the loading page and the rating dialog of the escape mode's
 * menus. Each backdrop is a set from `addSet` with a boy from `addMenuBoy`, who wears the stored
 * skin. The loading page and the dialog are returned to the scene that asked for them, which
 * decides when they are seen.
 */
#include "content/escape_menu/menu_parts.h"

#include "content/house/building.h"
#include "content/models/people/family.h"
#include "content/ui/scene_music.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "escape/menus/escape_menu.h"
#include "escape/menus/player_look.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr int kStarCount = 5;

/// Keeps the boy in the chosen skin, which can change while the menu is open.
class FollowsSkin : public Component {
    // Reads the stored skin anew at each update, so no one has to report a change. It needs a
    // `PlayerTextures` on the same node.
    void onUpdate() override { node().require<PlayerTextures>().Apply_Materials(kSelectedSkin.get()); }
};

Animator& addMenuBoy(Node& root, const Place& place) {
    Node& boy = addChild(root, "Boy", place);
    // May come before the `PlayerTextures` it needs, because it looks for them only when it
    // updates.
    boy.add<FollowsSkin>();
    return *addBoy(boy, boy.add<PlayerTextures>()).animator;
}

void addSet(Node& root, Vec3 eye, Vec3 gaze, float fieldOfView) {
    house::addBuilding(root);
    // A tall screen sees the whole cast, with more of the ceiling and the floor.
    Camera& camera = root.addChild("Camera", eye).setTag(kMainCameraTag).lookAt(gaze).add<Camera>();
    camera.lens.fieldOfView = fieldOfView;
    camera.lens.keepsWidthBelow = 1.0F;
    addSceneMusic(root.addChild("Music"), "music/escape_menu", kInMenus);
}

}  // namespace

void addGardenBackdrop(Node& root) {
    // In depth the boy stands 4.3 from the camera, the baby 6 and the mother 7, which puts him in
    // front of the two he flees.
    addSet(root, {10.5, 1.25, -9.2}, {10.5, 2, 0}, 46);
    addMother(addChild(root, "Mother", house::facing(190, {10.6, 0, -2.2}))).animator->play("Scold");
    addBaby(addChild(root, "Baby", house::facing(205, {12.85, 0, -3.2})));
    addMenuBoy(root, house::facing(165, {9.1, 0, -4.9})).play("Scared");
}

void addBedroomBackdrop(Node& root) {
    // Heights are counted from the upper floor, so the view and the boy move along if `kUpstairs`
    // changes.
    addSet(root, {5.6, house::kUpstairs + 1.15, 1.2}, {3.2, house::kUpstairs + .95, 5.6}, 48);
    addMenuBoy(root, house::facing(135, {3, house::kUpstairs, 3.5})).setBool("Angry", true);
}

void addEscapeTitle(Node& parent, const Placement& placement) {
    Node& title = addGroup(parent, "GameTitle", placement);
    // Sits on the group, so that the name and the ribbon sway as one.
    title.add<Sway>(SwayStyle{.bob = 3, .rock = 1.2F, .period = 3.2F});
    Text& name = addLabel(title, "Name", "ESCAPE!", pinned(anchor::kTop, {0, 0}, {560, 136}), 116, kYellow);
    name.style.outline = 0.13F;
    name.style.drop = 0.07F;
    addRibbon(title, "SNEAK PAST MOM AND DAD", pinned(anchor::kBottom, {0, 6}, {420, 56}), kRed);
}

EscapeLoadingPage addEscapeLoadingPage(Node& screen, std::string_view caption) {
    Node& root = addBackdrop(screen, "Loading", kTeal);
    Node& page = addPage(root, "Content");
    addEscapeTitle(page, centered({560, 190}, {0, 170}));
    float x = -210;
    // The icons stand at -210, 0 and 210, and their periods come out as 0.795, 0.9 and 1.005
    // seconds, so they drift out of step.
    for (const char* icon : {"key", "pills", "door"}) {
        addIcon(page, icon, centered(Vec2{140}, {x, -50}))
            .node()
            .add<Sway>(SwayStyle{.bob = 10, .rock = 6, .period = 0.9F + x / 2000});
        x += 210;
    }
    Image& bar = addProgressBar(page, "Progress", centered({600, 52}, {0, -200}));
    bar.setFill(0);
    // Belongs to the bar's parent and not to the image whose fill changes.
    addLabel(*bar.node().parent(), "Caption", caption, stretched(), 30);
    addLabel(page, "Tip", "Crouch, and Mom can hardly hear you.\nHide, and she cannot see you at all.",
             centered({620, 84}, {0, -284}), 28);
    return {root, bar};
}

// Sets only the limits and leaves the slider's value alone.
void setSensitivityRange(Slider& slider) {
    slider.minValue = 10;
    slider.maxValue = 100;
}

Node& addRatingDialog(Node& screen) {
    const Dialog dialog = addDialog(screen, "RatingPanel", {.title = "RATE US", .size = {660, 430}, .color = kPink});
    auto& panel = dialog.root.add<RateUs>();
    onTap(*dialog.close, {panel, &RateUs::Back});
    addParagraph(dialog.body, "Message", "Having fun sneaking about?\nTap a star to tell us!",
                 pinned(anchor::kTop, {0, -4}, {560, 88}), 32);

    // Five stars of 106 with four gaps of 8 take 562 of the 580.
    Node& row = addRow(dialog.body, "Stars", centered({580, 110}, {0, 0}), 8);
    for (int count = 1; count <= kStarCount; ++count) {
        Node& star = addPicture(row, "Star " + std::to_string(count), "icons/star_empty", sized(Vec2{106})).node();
        // The filled star lies over the empty one and starts hidden. The button and the entry in
        // `panel.stars` belong to the empty star, its parent.
        addIcon(star, "star", stretched()).node().setActive(false).add<PopIn>();
        onTap(star.add<Button>(), {panel, [&panel, count] { panel.GiveRating(count); }});
        // Added in rising order, so the star for a rating of n is at index n - 1.
        panel.stars.emplace_back(star);
    }

    Node& choices = addRow(dialog.body, "Choices", pinned(anchor::kBottom, {0, 2}, {580, 88}), 20);
    onTap(addButton(choices, "Later", sized({250, 88}), {.text = "LATER", .icon = "clock", .color = kBlue}),
          {panel, &RateUs::Back});
    Button& visit = addButton(choices, "Visit", sized({250, 88}), {.text = "SEND", .icon = "tick"});
    onTap(visit, {panel, &RateUs::Visit});
    // Hidden at first, and kept by the panel so that it can be brought out later.
    panel.VisitBtn = visit.node().setActive(false);
    return dialog.root;
}

}  // namespace blorvik
