/*
 * Turns taps, drags and key presses into input events, and asks the arranged UI where a widget is
 * and what a finger there would hit. The touch and key methods only post an event; tap, drag and
 * pressKey step between down and up, so that the game meets them in different frames. Failures
 * throw with the node's path and the obstacle that obstacleTo has put into words.
 */
#include <ranges>
#include <stdexcept>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/harness.h"

namespace blorvik {
namespace {

/// Apart from those that a test holds down itself.
constexpr int kPassingFinger = 99;
constexpr float kPopInSeconds = 1;

[[noreturn]] void fail(const Node& node, std::string_view problem) {
    throw std::runtime_error(fmt::format("{} {}", node.path(), problem));
}

const Ui::Placed* findShown(const Node& node) {
    // Arranged anew each time, so that the answer fits the nodes as they are now and not as they
    // were in the last frame.
    ui().arrange();
    return ui().find(node);
}

/// What keeps a finger from the node; empty when nothing does.
std::string obstacleTo(const Node& node) {
    const Ui::Placed* placed = findShown(node);
    if (!placed) return "is hidden";
    const Vec2 center = placed->frame.screenCenter();
    if (!placed->frame.clip.contains(center)) return "is off the screen or scrolled out of view";
    const Ui::Placed* top = ui().hit(center);
    // A hit counts in two cases: the wanted node lies inside the control that was hit, like the
    // label of a button, or it is no control itself and the hit one lies inside it, like a panel
    // with a button in its middle.
    if (top && top->control && (node.isInside(*top->node) || (!placed->control && top->node->isInside(node))))
        return "";
    // Placed widgets stand in drawing order, so the greater address is the one on top. A hit from
    // further down covers nothing; the wanted node just takes no touches.
    return top && top > placed ? "is covered by " + top->node->path() : "is not a control";
}

}  // namespace

Node& Harness::widget(std::string_view path) {
    // Backwards, because the last one placed is the top-most. Only bare names match here; paths of
    // several parts, hidden widgets and nodes of the world are left to node().
    for (const Ui::Placed& placed : ui().arrange() | std::views::reverse) {
        if (placed.node->name() == path) return *placed.node;
    }
    return node(path);
}

Vec2 Harness::pixelOf(std::string_view path) {
    return pixelOf(widget(path));
}

Vec2 Harness::pixelOf(const Node& node) {
    const Ui::Placed* placed = findShown(node);
    if (!placed) fail(node, "is hidden");
    return ui().toWindow(placed->frame.screenCenter());
}

void Harness::tap(std::string_view path) {
    tap(widget(path));
}

void Harness::tap(Node& target) {
    // The tap may destroy its own target, as a close button can, so it is held by a Ref that can
    // be tested after the step.
    const Ref<Node> node = target;
    // What is active but has no size yet is popping in, and a player would wait for it.
    (void)runUntil([&] { return !node->isActiveInHierarchy() || findShown(*node); }, kPopInSeconds);
    // Running out of time above is no error in itself: obstacleTo finds out what is wrong. An
    // inactive node ends the wait at once and fails here.
    if (const std::string obstacle = obstacleTo(*node); !obstacle.empty())
        fail(*node, "cannot be tapped: it " + obstacle);

    const Vec2 start = pixelOf(*node);
    touchDown(start, kPassingFinger);
    step();
    // The press may have moved the widget, so the finger lifts where it is now, or where it went
    // down if it is gone or hidden.
    touchUp(node && findShown(*node) ? pixelOf(*node) : start, kPassingFinger);
    step();
}

bool Harness::canTap(std::string_view path) {
    const Node& node = widget(path);
    // The order matters: only an empty obstacle proves that the node is placed and that the hit
    // has a control, and both are dereferenced here.
    return obstacleTo(node).empty() && ui().hit(ui().find(node)->frame.screenCenter())->control->interactable;
}

void Harness::tapAt(Vec2 pixel) {
    // No seconds make no move frames, so this is down, step, up, step.
    drag(pixel, pixel, 0);
}

// The default 0.2 s gives 12 moves, the last exactly on `to`, and 14 steps with those for down and
// up.
void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    touchDown(from, kPassingFinger);
    step();
    const long frames = std::lround(seconds / kFrame);
    for (long frame = 1; frame <= frames; ++frame) {
        touchMove(blend(from, to, static_cast<float>(frame) / static_cast<float>(frames)), kPassingFinger);
        step();
    }
    touchUp(to, kPassingFinger);
    step();
}

void Harness::touchDown(Vec2 pixel, int finger) {
    input().post({.kind = InputEvent::Kind::TouchDown, .finger = finger, .position = pixel});
}

void Harness::touchMove(Vec2 pixel, int finger) {
    input().post({.kind = InputEvent::Kind::TouchMove, .finger = finger, .position = pixel});
}

void Harness::touchUp(Vec2 pixel, int finger) {
    input().post({.kind = InputEvent::Kind::TouchUp, .finger = finger, .position = pixel});
}

void Harness::keyDown(Hotkey key) {
    input().post({.kind = InputEvent::Kind::KeyDown, .key = key});
}

void Harness::keyUp(Hotkey key) {
    input().post({.kind = InputEvent::Kind::KeyUp, .key = key});
}

void Harness::pressKey(Hotkey key) {
    keyDown(key);
    step();
    keyUp(key);
    step();
}

void Harness::resize(int width, int height) {
    ui().resize(Vec2(width, height));
}

bool Harness::visible(std::string_view path) {
    const Node& node = widget(path);
    // A node without a Canvas above it is never placed by the UI, so being active has to do.
    if (!node.getInParent<Canvas>()) return node.isActiveInHierarchy();
    const Ui::Placed* placed = findShown(node);
    if (!placed) return false;
    const Vec2 seen = placed->frame.toScreen(placed->frame.area).intersect(placed->frame.clip).size();
    return seen.x >= 0 && seen.y >= 0;
}

std::string Harness::textOf(std::string_view path) {
    Node& node = widget(path);
    const Lettering* lettering = node.getInChildren<Lettering>();
    if (!lettering) lettering = node.getInChildren<Lettering>(Search::IncludeInactive);
    if (!lettering) fail(node, "has no text");
    return lettering->text();
}

}  // namespace blorvik
