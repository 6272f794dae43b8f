/*
 * Builds the interface as a tree of nodes, from plain groups and boxes up to whole dialogs, with
 * the larger builders made of the smaller ones. A button, for example, is a raised box with a
 * button component, to which an icon and a label are added. What a builder returns is a reference
 * into the tree, valid for as long as that node lives. A few private components keep adjusting
 * finished nodes on every update, to the shape of the screen, the player's balance or the current
 * hotkey target. Two of them, BesideAd and TallShape, both write a node's local position, so the
 * moment at which each does so matters.
 */
#include "content/ui/ui_kit.h"

#include <charconv>

#include "engine/ui/touch_controls.h"
#include "engine/ui/ui.h"
#include "services/ads/remove_ads.h"

namespace blorvik {
namespace {

using namespace theme;

// The builders of buttons and pills give their label this name, and labelOf finds it by the same
// name.
constexpr std::string_view kLabelName = "Label";
constexpr float kLipRise = 4;  ///< Lifts what is on a raised face to the middle of the part above the lip.

/// Tells how to walk, and once the mouse is captured, how to get the cursor back.
class MouseHint : public Component {
    void onUpdate() override {
        const bool captured = input().mouseCaptured();
        // Stores the new state and compares it with the old one in a single step, so the text is
        // set only on a change. The optional starts empty and equals neither state, which makes
        // the first update set the text.
        if (std::exchange(captured_, captured) == captured) return;
        node().require<Text>().setText(captured ? "Hold Alt for the cursor" : "Drag, or use WASD");
    }

    std::optional<bool> captured_;
};

/// Keeps a centred window to the right of the medium rectangle, whatever the width of the screen.
class BesideAd : public Component {
    void onEnable() override { onUpdate(); }

    void onUpdate() override {
        // With the ads removed no rectangle ever shows, and the window keeps to the middle.
        // A tall screen has room for the rectangle below the window.
        const Vec2 screen = ui().size();
        // The gap to the left of the window if it were centred. A window of 600 on a screen of
        // 1200 has 300, less than the 320 of the rectangle, so it moves 20 to the right. On a
        // screen of 1280 the gap is 340 and it stays centred.
        const float left = (screen.x - node().require<Widget>().size.x) / 2;
        const float shift = adsRemoved() || screen.y > screen.x ? 0 : std::max(0.0F, kRectangleRoom.x - left);
        node().setLocalPosition({shift, node().localPosition().y, 0});
    }
};

/// Greys its button while the player cannot pay for what it buys.
class UnaffordableLook : public Component {
public:
    // Both fields must be filled before the first update: calling an empty std::function throws.
    Ref<Button> button;
    std::function<bool()> affordable;

private:
    void onEnable() override { onUpdate(); }
    void onUpdate() override { button->looksUnavailable = !affordable(); }
};

/// Lays its node out for a tall screen while there is one.
class TallShape : public Component {
public:
    // A zero size keeps the wide size, zero columns leave the layout alone, and a negative spacing
    // takes over the row's horizontal one.
    TallLook look;

private:
    // Remembers the wide shape from what the node has at this moment, so its placement and its
    // layout style must be set before the component is created. The layout is optional.
    void onCreate() override {
        Widget& widget = node().require<Widget>();
        wideSize_ = widget.size;
        wideAt_ = Vec2(node().localPosition());
        if (const Layout* layout = node().get<Layout>()) wideStyle_ = layout->style;
    }

    void onEnable() override { apply(isTall()); }

    // Only on a change of shape, so that what else moves the node between them, such as keeping clear of an ad,
    // has its way.
    void onUpdate() override {
        if (const bool tall = isTall(); tall != tall_) apply(tall);
    }

    // A square screen counts as wide.
    static bool isTall() { return ui().size().y > ui().size().x; }

    void apply(bool tall) {
        tall_ = tall;
        // Adds the shift to the remembered position, not to the current one, so that turning the
        // screen back and forth does not add it up. The depth is kept as it is.
        node().setLocalPosition(Vec3(wideAt_ + (tall ? look.shift : Vec2{0}), node().localPosition().z));
        node().require<Widget>().size = tall && look.size != Vec2{0} ? look.size : wideSize_;
        if (Layout* layout = node().get<Layout>(); layout && look.columns > 0) {
            // Goes back to the wide style first. That undoes the flow, the columns and the line
            // spacing of the tall shape when the screen turns wide again.
            layout->style = wideStyle_;
            if (tall) {
                layout->style.flow = Flow::Grid;
                layout->style.columns = look.columns;
                layout->style.spacing.y = look.spacing < 0 ? layout->style.spacing.x : look.spacing;
            }
        }
    }

    Vec2 wideSize_{0};
    Vec2 wideAt_{0};
    LayoutStyle wideStyle_;
    bool tall_ = false;
};

// Rows, columns, grids and the content of a scroll row are all made here and differ just in the
// style they pass.
Node& addLayout(Node& parent, std::string_view name, const Placement& placement, const LayoutStyle& style) {
    Node& node = addGroup(parent, name, placement);
    node.add<Layout>().style = style;
    return node;
}

Text& addText(Node& parent, std::string_view name, std::string_view content, const Placement& placement,
              const TextStyle& style) {
    auto& text = addGroup(parent, name, placement).add<Text>();
    text.style = style;
    text.setText(content);
    return text;
}

// The part that clickable and held buttons share. It uses the colour and the key of the look,
// while the icon and the text are left to the caller.
template <class T>
T& addFace(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look, float radius) {
    Node& face = addBox(parent, name, placement, raisedBox(look.color, radius)).node();
    auto& button = face.add<T>();
    button.key = look.key;
    return button;
}

template <class T>
T& addIconFace(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look, float radius) {
    T& button = addFace<T>(parent, name, placement, look, radius);
    const float side = placement.size.y;
    const bool captioned = !look.text.empty();
    // The exact comparison works because the round builders pass this same constant. A disc has
    // less room in its corners, so its icon is smaller: 0.62 * 76 = 47 units against 52 on a
    // square face.
    const float iconSide = side * (radius == kRound ? 0.62F : 0.68F);
    addIcon(button.node(), look.icon, centered(Vec2{iconSide}, {0, kLipRise + (captioned ? side * 0.06F : 0)}));
    if (captioned) {
        // The caption grows with the button between two limits: a height of 104 gives about 25,
        // anything under 83 gives 20 and anything over 125 gives 30. It hangs a little below the
        // bottom edge and may stick out 8 units on either side.
        const float size = std::clamp(side * 0.24F, 20.0F, 30.0F);
        addLabel(button.node(), kLabelName, look.text,
                 pinned(anchor::kBottom, {0, -size * 0.35F}, {placement.size.x + 16, size * 1.5F}), size);
    }
    return button;
}

}  // namespace

Node& addScreen(Node& parent, std::string_view name, int sortOrder) {
    Node& node = parent.addChild(std::string(name));
    node.add<Canvas>().sortOrder = sortOrder;
    return node;
}

Node& addPage(Node& parent, std::string_view name) {
    Widget& page = addWidget(parent, std::string(name));
    page.insideSafeArea = true;
    return page.node();
}

Node& addGroup(Node& parent, std::string_view name, const Placement& placement) {
    return addWidget(parent, std::string(name), placement).node();
}

Node& addRow(Node& parent, std::string_view name, const Placement& placement, float spacing, Vec2 align) {
    return addLayout(parent, name, placement, {.flow = Flow::Row, .spacing = Vec2{spacing}, .align = align});
}

Node& addColumn(Node& parent, std::string_view name, const Placement& placement, float spacing, Vec2 align) {
    return addLayout(parent, name, placement, {.flow = Flow::Column, .spacing = Vec2{spacing}, .align = align});
}

Node& addGrid(Node& parent, std::string_view name, const Placement& placement, int columns, Vec2 spacing) {
    return addLayout(parent, name, placement, {.flow = Flow::Grid, .spacing = spacing, .columns = columns});
}

// Makes two nodes: a window that clips and carries the ScrollView, and inside it the content, to
// which the caller adds its items. The content's parent is thus the node with the view, which
// addShopDialog makes use of.
ScrollView& addScrollRow(Node& parent, std::string_view name, const Placement& placement, float spacing) {
    Widget& window = addWidget(parent, std::string(name), placement);
    window.clips = true;
    // Spans the height of the window along its left edge. With the pivot on the left too, the
    // content grows to the right as fitWidth widens it.
    const Placement alongLeft{.anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft};
    Node& content = addLayout(window.node(), "Content", alongLeft,
                              {.flow = Flow::Row, .spacing = Vec2{spacing}, .padding = {spacing, 0, spacing, 0}});
    auto& view = window.node().add<ScrollView>();
    view.horizontal = true;
    view.content = content.require<Widget>();
    view.content->fitWidth = true;
    return view;
}

Image& addBox(Node& parent, std::string_view name, const Placement& placement, const BoxStyle& style) {
    auto& image = addGroup(parent, name, placement).add<Image>();
    image.box = style;
    return image;
}

Image& addCard(Node& parent, std::string_view name, const Placement& placement, Color color) {
    return addBox(parent, name, placement, raisedBox(color, 24));
}

// The icon's name serves twice, as the name of the node and as the sprite's path under "icons/".
Image& addIcon(Node& parent, std::string_view icon, const Placement& placement) {
    return addPicture(parent, icon, "icons/" + std::string(icon), placement);
}

Image& addPicture(Node& parent, std::string_view name, Sprite sprite, const Placement& placement) {
    auto& image = addGroup(parent, name, placement).add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& addLogo(Node& parent, const Placement& placement) {
    Image& logo = addPicture(parent, "Logo", "logo", placement);
    logo.node().add<Sway>(SwayStyle{.bob = 4, .rock = 1.2F, .period = 3.2F});
    return logo;
}

// The outer node holds the placement and the inner one spins. The image returned is the inner one,
// so to move the rays take its parent.
Image& addRays(Node& parent, const Placement& placement, Color color) {
    Image& rays = addPicture(addGroup(parent, "Rays", placement), "Beams", "rays", stretched());
    rays.color = color;
    rays.node().add<Sway>(SwayStyle{.spin = 14});
    return rays;
}

Image& addShade(Node& parent, std::string_view name, float strength) {
    Image& shade = addBox(parent, name, stretched(), flatBox(rgb(0x1c1060, strength)));
    // Keeps touches from reaching whatever lies under the shade, so that a dialog on it has the
    // player's input to itself.
    shade.node().require<Widget>().blocksTouches = true;
    return shade;
}

Node& addBackdrop(Node& parent, std::string_view name, Color color, Vec2 sun) {
    Node& page = addBox(parent, name, stretched(), {.top = color, .bottom = blend(color, kInk, 0.55F)}).node();
    page.require<Widget>().blocksTouches = true;
    addRays(page, centered(Vec2{1100}, sun), kWhite.withAlpha(0.3F));
    return page;
}

Text& addLabel(Node& parent, std::string_view name, std::string_view text, const Placement& placement, float size,
               Color color) {
    return addText(parent, name, text, placement, outlinedText(size, color));
}

Text& addParagraph(Node& parent, std::string_view name, std::string_view text, const Placement& placement, float size) {
    return addText(parent, name, text, placement, bodyText(size));
}

// All measures follow from the height. At 56 the icon is 70 units, sticks out 11 to the left, and
// the text begins at about 62. Without an icon the text has the same inset of 17 at both ends. The
// label is returned, and its parent is the pill.
Text& addPill(Node& parent, std::string_view name, std::string_view icon, std::string_view text,
              const Placement& placement) {
    const float height = placement.size.y;
    Node& pill = addBox(parent, name, placement, glassBox()).node();
    if (!icon.empty()) addIcon(pill, icon, pinned(anchor::kLeft, {-height * 0.2F, 0}, Vec2{height * 1.25F}));
    const float end = height * 0.3F;
    return addLabel(pill, kLabelName, text, stretched({icon.empty() ? end : height * 1.1F, 0, end, 0}), height * 0.58F);
}

Text& addRibbon(Node& parent, std::string_view title, const Placement& placement, Color color) {
    const float height = placement.size.y;
    Node& ribbon = addGroup(parent, "Ribbon", placement);
    // The side of -1 gives an anchor at 0 and the side of 1 an anchor at 1, so there is a tail at
    // each end. The pivot goes to the centre so that the negative scale mirrors the left tail in
    // place instead of swinging it over its edge.
    for (const float side : {-1.0F, 1.0F}) {
        Placement at = pinned({0.5F + side / 2, 0.5F}, {side * height * 0.1F, -height * 0.08F}, Vec2{height * 0.9F});
        at.pivot = anchor::kCenter;
        Image& tail = addPicture(ribbon, "Tail", "ribbon_tail", at);
        tail.color = blend(color, kInk, 0.18F);
        tail.node().setLocalScale({side, 1, 1});
    }
    addBox(ribbon, "Band", stretched(), raisedBox(color, 16));
    // A bottom inset of twice the rise moves the middle of the text up by exactly the rise, to the
    // part of the band above the lip.
    return addLabel(ribbon, "Title", title, stretched({18, 0, 18, 2 * kLipRise}), height * 0.56F);
}

// Gives the fill, not the track. Its parent is the track, which shows as a rim of 5 units around
// it.
Image& addProgressBar(Node& parent, std::string_view name, const Placement& placement, Color color) {
    Node& track = addBox(parent, name, placement, flatBox(kInk, kRound)).node();
    const BoxStyle style{.radius = kRound, .top = blend(color, kWhite, 0.45F), .bottom = color};
    return addBox(track, "Fill", stretched(Insets::all(5)), style);
}

Button& addButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look) {
    // A look without text becomes an icon button, which needs other proportions.
    if (look.text.empty()) return addIconButton(parent, name, placement, look);

    const float height = placement.size.y;
    auto& button = addFace<Button>(parent, name, placement, look, height * 0.3F);
    Insets room{16, 0, 16, 2 * kLipRise};
    if (!look.icon.empty()) {
        const float side = height * 0.64F;
        addIcon(button.node(), look.icon, pinned(anchor::kLeft, {height * 0.2F, kLipRise}, Vec2{side}));
        // The text starts just after the icon. At a height of 112 the icon begins at 22.4 and is
        // 71.7 wide, so it ends at 94.1, and the text begins at 98.6. Without an icon the room is
        // 16 on both sides.
        room.left = side + height * 0.24F;
    }
    addLabel(button.node(), kLabelName, look.text, stretched(room), height * 0.44F);
    return button;
}

Button& addIconButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look) {
    return addIconFace<Button>(parent, name, placement, look, placement.size.y * 0.28F);
}

Button& addRoundButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look) {
    return addIconFace<Button>(parent, name, placement, look, kRound);
}

HoldButton& addHoldButton(Node& parent, std::string_view name, const Placement& placement, const ButtonLook& look,
                          std::string action) {
    auto& button = addIconFace<HoldButton>(parent, name, placement, look, kRound);
    button.action = std::move(action);
    return button;
}

Button& addAdButton(Node& parent, std::string_view name, const Placement& placement, std::string_view text) {
    return addButton(parent, name, placement, {.text = text, .icon = "ad", .color = kPurple});
}

Button& addCardButton(Node& parent, std::string_view name, const Placement& placement, Color color) {
    auto& button = addCard(parent, name, placement, color).node().add<Button>();
    button.squash = 0.04F;
    return button;
}

Button& addBackButton(Node& page) {
    return addIconButton(page, "Back", pinned(anchor::kTopLeft, {kMargin, -kMargin}, {96, kTouchSize}),
                         {.icon = "arrow_left", .color = kOrange, .key = Hotkey::Escape});
}

// The button must have been built with a text, since a button without one gets no label node.
Text& labelOf(Button& button) {
    return button.node().require(kLabelName).require<Text>();
}

Slider& addSlider(Node& parent, std::string_view name, const Placement& placement, Color color) {
    auto& slider = addGroup(parent, name, placement).add<Slider>();
    // The anchors at both sides and a width of 0 make the track as wide as the slider, while its
    // height stays at 28. The slider's own node can be taller than that, as in the settings, where
    // it is 76 high.
    const Placement across{.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .size = {0, 28}};
    slider.fill = addProgressBar(slider.node(), "Track", across, color);
    slider.handle =
        addBox(slider.node(), "Handle", centered({54, 58}), raisedBox(kYellow, kRound)).node().get<Widget>();
    return slider;
}

namespace {

/// Shows a button's key only while that key would press it: of two buttons with one key, only one shows it.
class KeyCap : public Element {
public:
    explicit KeyCap(Button& button) : button_(button) {}

private:
    // Asked of the whole last arrangement: while the screen is being arranged, only what lies beneath is known.
    void onLateUpdate() override { pressed_ = ui().hotkeyTarget(button_->key) == button_.get(); }
    // Hides the cap by its alpha and leaves the node active, so that onLateUpdate goes on running
    // and can bring it back. What it found applies from the next arrangement on, and until the
    // first check the cap counts as shown.
    void arrange(Frame& frame) override {
        if (!pressed_) frame.alpha = 0;
    }

    Ref<Button> button_;
    bool pressed_ = true;
};

}  // namespace

// `key` is just the text on the cap. Whether the cap shows depends on the button's own key, so the
// caller has to keep the two in step.
void addKeyCap(Button& button, std::string_view key) {
    // Estimates the width from the number of bytes instead of measuring the letters: "E" gives 31
    // units and "Space" 75.
    const Vec2 size{20 + 11.0F * static_cast<float>(key.size()), 30};
    Node& cap = addBox(button.node(), "KeyCap", pinned(anchor::kTopLeft, {0, 8}, size), glassBox(9)).node();
    cap.add<KeyCap>(button);
    addLabel(cap, "Key", key, stretched(), 19);
}

Joystick& addJoystick(Node& parent, std::string xAxis, std::string yAxis) {
    // The node covers the left 36 percent and the lower 58 percent of the parent, far more than
    // the picture of the stick.
    auto& joystick = addGroup(parent, "Joystick", {.anchorMax = {0.36F, 0.58F}}).add<Joystick>();
    joystick.xAxis = std::move(xAxis);
    joystick.yAxis = std::move(yAxis);

    const Placement rest{.anchorMax = anchor::kBottomLeft, .offset = {170, 160}, .size = Vec2{210}};
    Node& base = addPicture(joystick.node(), "Base", "joystick", rest).node();
    joystick.base = base.get<Widget>();
    // The knob is a child of the base, so its position counts from there and it goes along when
    // the base moves.
    joystick.knob = addBox(base, "Knob", centered(Vec2{92}), raisedBox(rgb(0xe6eaff), kRound)).node().get<Widget>();
    addLabel(joystick.node(), "Hint", "", pinned(anchor::kBottomLeft, {40, 10}, {260, 32}), 22).node().add<MouseHint>();
    return joystick;
}

LookPad& addLookPad(Node& parent, std::string xAxis, std::string yAxis) {
    auto& pad = addGroup(parent, "LookPad").add<LookPad>();
    pad.xAxis = std::move(xAxis);
    pad.yAxis = std::move(yAxis);
    return pad;
}

// Reads the ribbon's width from the placement's size, so the window needs a fixed size and not a
// stretched one. A width of 600 gives a ribbon of 370, and from 670 on it stays at 440. The body
// loses 60 units of width and 90 of height to its insets.
Window addWindow(Node& parent, std::string_view title, const Placement& placement, Color color) {
    Node& frame = addBox(parent, "Window", placement, raisedBox(color, 38)).node();
    frame.add<PopIn>();
    addBox(frame, "Paper", stretched({13, 13, 13, 19}),
           {.radius = 27, .top = kWhite, .bottom = kPaper, .border = 3, .borderColor = blend(color, kInk, 0.5F)});
    Node& body = addGroup(frame, "Body", stretched({30, 56, 30, 34}));
    const Vec2 ribbonSize{std::min(placement.size.x - 230, 440.0F), 76};
    return {frame, body, addRibbon(frame, title, pinned(anchor::kTop, {0, 34}, ribbonSize), color)};
}

Dialog addDialog(Node& parent, std::string_view name, const DialogLook& look) {
    // The root is the shade itself, so switching it on or off takes the window, the ribbon and the
    // block on touches with it.
    Node& root = addShade(parent, name).node().setActive(false);
    // The ribbon stands above the window, so the two together are centred in the room below the banner.
    const auto [window, body, title] = addWindow(root, look.title, centered(look.size, {0, -42}), look.color);
    window.require<Widget>().shrinksToFit = true;
    if (look.besideAd) window.add<BesideAd>();
    // Stays null for a dialog that cannot be closed, so check it before use unless the look is
    // known to be closable. The button has no handler yet, and a press of it or of Escape does
    // nothing until the caller wires one.
    Button* close = nullptr;
    if (look.closable) {
        close = &addRoundButton(window, "Close", pinned(anchor::kTopRight, {22, 26}, Vec2{kTouchSize}),
                                {.icon = "close", .color = kRed, .key = Hotkey::Escape});
    }
    return {root, body, title, close};
}

void greyWhenUnaffordable(Button& button, std::function<bool()> affordable) {
    auto& look = button.node().add<UnaffordableLook>();
    look.button = button;
    look.affordable = std::move(affordable);
}

void greyWhenUnaffordable(Button& button, const Text& price, std::function<float()> balance) {
    // The label is held by reference and must live as long as the button. Its text is read anew at
    // each check, so a changed price counts at once.
    greyWhenUnaffordable(button, [&price, balance = std::move(balance)] {
        const std::string& text = price.text();
        float cost = 0;
        // Reads the number at the very start of the text and stops at the first character that
        // does not belong to it: "250 coins" gives 250. Text that starts with anything else leaves
        // the cost at 0, which any balance from 0 up can pay.
        std::from_chars(text.data(), text.data() + text.size(), cost);
        return cost <= balance();
    });
}

// A second call replaces the look on the existing component. Another component would record the
// shape that the first had already changed and take it for the wide one. On an enabled node a new
// look takes effect when the screen next changes shape or the node is enabled again.
void whenTall(Node& node, const TallLook& look) {
    TallShape* shape = node.get<TallShape>();
    if (!shape) shape = &node.add<TallShape>();
    shape->look = look;
}

// The lambda keeps a reference to the node and not a copy, so the action is tied to that node's
// lifetime. The same goes for `hides`.
Action shows(Node& node) {
    return {node, [&node] { node.setActive(true); }};
}

Action hides(Node& node) {
    return {node, [&node] { node.setActive(false); }};
}

}  // namespace blorvik
