/*
 * Builds the prize wheel's window around one SpinWheelController, which is handed down through the
 * builders and collects references to the parts as they are made. The amounts in kMoney decide the
 * number of segments, their angle, the pegs and the best prize on the board, so a change there
 * carries through. The wheel's parts hang from a stand centred on the axle, and what turns hangs
 * from the face. Small components watch the controller's isCheck to run the lights and rest the
 * button.
 */
#include "content/rewards/wheel_window.h"

#include "content/rewards/prize_popup.h"
#include "content/ui/shared_panels.h"
#include "engine/ui/trigger_2d.h"
#include "steal/audio_manager.h"

namespace blorvik {
namespace {

using namespace theme;
using Korvanne::SpinWheelController;

constexpr auto& kMoney = SpinWheelController::kSegmentMoney;
// Eight amounts, for example, would give segments of 45 degrees.
constexpr float kSegmentDegrees = 360.0F / kMoney.size();
constexpr Vec2 kAxle{-24, -34};  ///< From the middle of the screen: clear of the banner and the medium rectangle.
constexpr float kRimRadius = 278;
constexpr float kFaceRadius = 240;
/// A tall screen has the board below the wheel, and room for the wheel above the middle.
constexpr TallLook kAboveTheBoard{.shift = {0, 180}};
constexpr float kPegRadius = 228;

/// Runs the lights round the rim, faster while the wheel turns.
class ChasingLights : public Component {
public:
    Ref<SpinWheelController> wheel;
    std::vector<Ref<Node>> lights;

private:
    void onUpdate() override {
        // The beat is a count of time, and its parity picks the even or the odd lights. On a
        // resting wheel, 2 seconds give beat 4 and light the even ones, and 2.5 seconds give beat
        // 5 and light the odd ones.
        const auto beat = static_cast<std::size_t>(realTime() * (wheel->isCheck ? 6 : 2));
        for (std::size_t i = 0; i < lights.size(); ++i) lights[i]->setActive(i % 2 == beat % 2);
    }
};

/// Greys the spin button while taps on it would be ignored.
class RestWhileSpinning : public Component {
public:
    Ref<SpinWheelController> wheel;

private:
    void onLateUpdate() override { node().require<Button>().interactable = !wheel->isCheck; }
};

/// The click of the needle on a peg, thinned out so that a fast wheel rattles rather than buzzes.
class PegClick : public Component {
public:
    void play(Trigger2D& /*peg*/) {
        constexpr double kShortestGap = 0.08;
        // The gap is measured from the last click that sounded, not from the last peg. With pegs
        // at 1.00, 1.05 and 1.09 seconds the first and the third are heard.
        if (realTime() - playedAt_ < kShortestGap) return;
        playedAt_ = realTime();
        playSound(Sound{"ui/tick"});
    }

private:
    double playedAt_ = 0;
};

// Positive angles turn anticlockwise, hence the minus: 90 degrees at radius 240 gives {240, 0},
// straight to the right.
Vec2 clockwiseFromTop(float degrees, float radius) {
    return euler(0, 0, -degrees) * kUp * radius;
}

const char* iconFor(int money) {
    // Tested from the largest down, and each bound belongs to the higher picture: 50 is a sack, 49
    // a pile.
    if (money >= 100) return "icons/chest";
    if (money >= 50) return "icons/cash_sack";
    return money >= 20 ? "icons/cash_pile" : "icons/cash";
}

/// Off with a heave, and a long crawl to the end.
Curve spinCurve() {
    // Samples 1 - (1 - t)^2.7 at 21 points from {0, 0} to {1, 1}. At half the time the wheel has
    // made about 85% of its way, and the slope falls to nothing at the end.
    std::vector<Key<float>> keys;
    for (int step = 0; step <= 20; ++step) {
        const float time = static_cast<float>(step) / 20;
        keys.push_back({time, 1 - std::pow(1 - time, 2.7F)});
    }
    return Curve(keys);
}

void addRim(Node& stand, SpinWheelController& wheel) {
    // An even number, so that the alternation has no seam where the last light meets the first.
    constexpr int kLights = 20;
    Node& rim = addPicture(stand, "Rim", "wheel/rim", centered(Vec2{2 * kRimRadius})).node();
    auto& chase = rim.add<ChasingLights>();
    chase.wheel = wheel;
    for (int i = 0; i < kLights; ++i) {
        const Vec2 at = clockwiseFromTop(static_cast<float>(i) * 360 / kLights, 256);
        chase.lights.emplace_back(addPicture(rim, "Light", "wheel/light", centered(Vec2{52}, at)).node());
    }
}

void addSegment(Node& face, SpinWheelController& wheel, int money) {
    // The segment's number is the count of rewards so far, so the reward must be pushed last.
    // Segment 0 stays at the top and the others follow clockwise, each turned as a whole with its
    // label and picture.
    const std::size_t index = wheel.rewards.size();
    Node& segment = addGroup(face, fmt::format("Segment {}", index));
    segment.setLocalRotation(euler(0, 0, -kSegmentDegrees * static_cast<float>(index)));
    auto& label = segment.add<Korvanne::RewardItemComponent>();
    label.CountText = addLabel(segment, "Count", "", centered({104, 56}, {0, 190}), 48);
    label.Icon = addPicture(segment, "Picture", {}, centered(Vec2{66}, {0, 132}));
    wheel.rewardItemComponents.emplace_back(label);
    wheel.rewards.push_back({iconFor(money), money});
}

void addFace(Node& stand, SpinWheelController& wheel) {
    Node& face = addPicture(stand, "Wheel", "wheel/face", centered(Vec2{2 * kFaceRadius})).node();
    for (const int money : kMoney) addSegment(face, wheel, money);
    wheel.Wheel = face;
    wheel.Curve = spinCurve();
    // Comes after the segments, the face and the curve have been handed over, since it works on
    // what the controller holds.
    wheel.ApplyValues();

    // The hub and the creature belong to the stand, not the face, so they stay still while the
    // wheel turns.
    addBox(stand, "Hub", centered(Vec2{116}), raisedBox(kYellow, kRound));
    addIcon(stand, "creature", centered(Vec2{84}, {0, 6})).node().add<Sway>(SwayStyle{.rock = 6});
}

void addNeedle(Node& stand, SpinWheelController& wheel) {
    Placement hinge = centered({68, 92}, {0, kRimRadius + 4});
    // The needle swings about this point, a little above its middle, rather than about its centre.
    hinge.pivot = {0.5F, 0.65F};
    auto& needle = addPicture(stand, "Needle", "wheel/needle", hinge).node().add<Korvanne::Needle>();
    needle.RectTransform = needle.node();
    needle._upAngle = 34;

    auto& tip = addGroup(stand, "NeedleTip", centered(Vec2{1}, {0, kPegRadius})).add<Trigger2D>();
    // The tip starts switched off and is handed to the controller below, which is left to switch
    // it on.
    tip.setEnabled(false);
    tip.onEnter.wire(needle, &Korvanne::Needle::onPeg);
    tip.onEnter.wire(needle.node().add<PegClick>(), &PegClick::play);
    for (std::size_t i = 0; i < kMoney.size(); ++i) {
        // The half step puts a peg on each border between segments, so a segment centred at the
        // top has the needle between two pegs. The pegs are children of the face and turn with it,
        // which is why addFace must run first. They share the tip's radius so that they pass
        // through it.
        const Vec2 at = clockwiseFromTop((static_cast<float>(i) + 0.5F) * kSegmentDegrees, kPegRadius);
        const BoxStyle brass{.radius = kRound, .top = kWhite, .bottom = kYellow, .border = 3, .borderColor = kInk};
        tip.watched.emplace_back(addBox(*wheel.Wheel, "Peg", centered(Vec2{20}, at), brass).node().add<Trigger2D>());
    }
    wheel.SpinWheelArrowCollider = tip;
}

void addSparkles(Node& window) {
    // Where, from the axle, and how large.
    constexpr Vec3 kSparkles[]{{-350, 170, 64}, {-440, 60, 40}, {-250, 270, 36}, {-530, 190, 48},
                               {230, 270, 52},  {370, 290, 34}, {490, 270, 44},  {250, -270, 42}};
    for (const Vec3 sparkle : kSparkles) {
        Node& star = addIcon(window, "star", centered(Vec2{sparkle.z}, kAxle + Vec2{sparkle})).node();
        whenTall(star, kAboveTheBoard);
        // Larger stars pulse more slowly: size 64 takes 3.2 seconds, size 34 takes 1.7.
        star.add<Sway>(SwayStyle{.pulse = 0.14F, .rock = 14, .period = sparkle.z / 20});
    }
}

void addWheel(Node& window, SpinWheelController& wheel) {
    Image& glow = addPicture(window, "Glow", "glow", centered(Vec2{900}, kAxle));
    glow.color = rgb(0xffc4e4);
    // The glow, the stars and the stand are separate children of the window, so each needs the
    // same shift to stay together.
    whenTall(glow.node(), kAboveTheBoard);
    addSparkles(window);
    Node& stand = addGroup(window, "Stand", centered(Vec2{2 * kRimRadius}, kAxle));
    whenTall(stand, kAboveTheBoard);
    stand.add<PopIn>();
    addPicture(stand, "Foot", "wheel/foot", centered({340, 110}, {0, -kRimRadius + 16}));
    addRim(stand, wheel);
    addFace(stand, wheel);
    addNeedle(stand, wheel);
}

void addSpinButton(Node& board, SpinWheelController& wheel) {
    constexpr float kHeight = 100;
    Button& spin = addButton(board, "SpinNow", pinned(anchor::kBottom, {0, 34}, {244, kHeight}),
                             {.text = "FREE SPIN", .key = Hotkey::Space});
    spin.onClick.wire(wheel, &SpinWheelController::TurnWheel);
    spin.node().add<Shine>();
    spin.node().add<RestWhileSpinning>().wheel = wheel;
    wheel.spoinbtn = spin.node();

    // A second face, which covers the free one.
    Node& forAd = addBox(spin.node(), "ForAd", stretched(), raisedBox(kPurple, kHeight * 0.3F)).node();
    addIcon(forAd, "ad", pinned(anchor::kLeft, {24, 4}, Vec2{64}));
    addLabel(forAd, "Label", "SPIN", stretched({90, 0, 16, 8}), 46);
    wheel.ad = forAd;
}

void addBoard(Node& window, SpinWheelController& wheel) {
    const auto [board, body, title] = addWindow(window, "LUCKY SPIN", centered({310, 420}, {440, -70}), kTeal);
    title.node().parent()->require<Widget>().size.x = 260;
    // Below the wheel on a tall screen.
    whenTall(board, {.shift = {-416, -350}});

    // Taken from the amounts themselves, so the promise on the board cannot drift from the wheel.
    const int best = std::ranges::max(kMoney);
    addParagraph(body, "Caption", "Win up to", pinned(anchor::kTop, {0, 2}, {240, 40}), 32);
    addRays(body, pinned(anchor::kTop, {0, 4}, Vec2{210}));
    addPicture(body, "Best", iconFor(best), pinned(anchor::kTop, {0, -42}, Vec2{120}))
        .node()
        .add<Sway>(SwayStyle{.bob = 4});
    addLabel(body, "BestAmount", fmt::format("${}", best), pinned(anchor::kTop, {0, -152}, {240, 68}), 58, kYellow);
    addSpinButton(board, wheel);
}

}  // namespace

SpinWheelController& addWheelWindow(Node& screen) {
    Node& window = addBackdrop(screen, "SpinWheel", kPurple, kAxle).setActive(false);
    auto& wheel = window.add<SpinWheelController>();
    wheel.wheelPanel = window;
    addWheel(window, wheel);
    addBoard(window, wheel);

    // Centred on the axle, and late enough to leave the winning segment in view for about half a
    // second.
    const PrizePopup prize = addPrizePopup(window, {.heading = "YOU WON!", .offset = kAxle, .delay = 0.55F});
    wheel.ResultPanel = prize.root;
    wheel.ResultIcon = prize.icon;
    wheel.ResultCount = prize.count;
    // Moved to the back of the popup, so that the cash falls behind the prize.
    addShower(prize.root, "CashShower").setActive(true).setSiblingIndex(0);

    // Added after the popup, so the money and the close button stay above its shade.
    Node& corners = addPage(window, "Corners");
    addMoneyDisplay(corners, pinned(anchor::kTopLeft, {kMargin + 14, -kMargin - 10}, {250, 56}));
    addRoundButton(corners, "Close", pinned(anchor::kTopRight, Vec2{-kMargin}, Vec2{kTouchSize}),
                   {.icon = "close", .color = kRed, .key = Hotkey::Escape})
        .onClick.wire(wheel, &SpinWheelController::Close);
    return wheel;
}

}  // namespace blorvik
