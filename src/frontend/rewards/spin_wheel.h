#pragma once

#include <array>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"

namespace blorvik {
class Text;
class Trigger2D;
}  // namespace blorvik

namespace blorvik::Korvanne {

class RewardItemComponent;

/// 1 once the free spin is used up.
inline const Setting<int> kSpinWheelUsed{"Spin_Wheel", 0};

/// The prize wheel's window. The first spin ever is free and every later one takes a rewarded ad.
/// Activate its node to open it. Closing it holds a turning wheel where it is, until the next opening.
class SpinWheelController : public Component {
public:
    /// What a segment shows.
    struct RewardItem {
        Sprite icon;
        int count = 0;
    };

    /// What each segment pays; any further ones pay nothing.
    static constexpr std::array kSegmentMoney{10, 4, 200, 5, 10, 30, 30, 12, 14, 50};

    std::vector<RewardItem> rewards;  ///< Clockwise, from the one under the needle of an unturned wheel.
    std::vector<Ref<RewardItemComponent>> rewardItemComponents;
    Ref<Node> Wheel;
    blorvik::Curve Curve;                   ///< The spin's progress over its time, both from 0 to 1.
    Ref<Trigger2D> SpinWheelArrowCollider;  ///< Enabled only while the wheel turns.
    Ref<Node> ResultPanel;
    Ref<Image> ResultIcon;
    Ref<Text> ResultCount;
    Ref<Node> wheelPanel;  ///< Hidden when the wheel closes.
    Ref<Node> ad;          ///< Shown when a spin needs an ad.
    Ref<Node> spoinbtn;
    bool isCheck = false;  ///< A spin has been asked for or is under way.

    void TurnWheel();
    /// Starts a spin, unless the wheel is turning.
    void spoinit();
    /// Spins for an interstitial, whatever becomes of the ad.
    void forRewardAd();
    void Close();
    void Init() { ApplyValues(); }
    void ApplyValues();
    /// Pays and shows the segment that a spin which drew `resultIndex` ends on, and then closes the window.
    void ShowResult(int resultIndex);
    void HideResult();

    bool _started() const { return _isStarted; }
    void _started(bool started) { _isStarted = started; }

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    void grantSpinReward();
    Routine presentResult(int resultIndex);
    void pay(int segment);
    void useUpFreeSpin();
    void closeWindow();
    int segmentCount() const { return static_cast<int>(rewards.size()); }

    bool _isStarted = false;
    float _startAngle = 0;
    float _endAngle = 0;
    int _randomRewardIndex = 0;  ///< How many segments past its whole turns the wheel stops.
    float _currentRotationTime = 0;
    float _maxRotationTime = 0;
};

/// The label of one segment.
class RewardItemComponent : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> CountText;

    void SetData(const SpinWheelController::RewardItem& reward);
};

/// The wheel's pointer, which each peg kicks aside. It has no say in the result.
class Needle : public Component {
public:
    Ref<Node> RectTransform;
    float _upAngle = 45;   ///< Degrees, when kicked.
    float _downAngle = 0;  ///< At rest.

    /// For the `onEnter` of its trigger.
    void onPeg(Trigger2D& peg);
    void _StartRotation();
    void _Return() { _returnStarted = true; }

private:
    void onCreate() override;
    void onLateUpdate() override;

    Ref<Trigger2D> _lastCollider;
    bool _rotationStarted = false;
    bool _returnStarted = false;
    float angle_ = 0;  ///< Kept here because it would not come back from a rotation exactly.
};

}  // namespace blorvik::Korvanne
