/*
 * Flattens the node trees under the canvases into one list in drawing order and answers what lies
 * where on the screen. arrange() refills the list by walking down from the canvases, deriving a
 * child's frame from its parent's. find(), hit() and isBlocked() read that list through
 * arrangement(), so they speak of the last arrange() and find nothing once nodes have been freed
 * since. Input and key focus are passed on to the router that Ui owns.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/scene_graph.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_router.h"

namespace blorvik {
namespace {

/// Below this the node has shrunk to nothing, and its transform cannot be undone.
constexpr float kSmallestDeterminant = 1e-8F;
/// Canvas units that a widget which shrinks to fit keeps from each edge of the safe area, for what stands out of it.
constexpr float kFitMargin = 24;

/// The node's scale and rotation as seen along z, with its pivot at `origin`.
Affine transformOf(const Node& node, Vec2 origin) {
    // The rotated axes lose their z, so a turn out of the plane shows as a narrowing: 60 degrees
    // about the vertical axis leaves half the width.
    const Quat& rotation = node.localRotation();
    const Vec3& scale = node.localScale();
    return {.x = Vec2(rotation * kRight) * scale.x,
            .y = Vec2(rotation * kUp) * scale.y,
            .origin = origin + Vec2(node.localPosition())};
}

// Equal anchors give the wanted size with the pivot on the anchor. Anchors apart make that size an
// addition to the stretch between them: a parent from 0 to 100, anchors 0 and 1, size -20 and
// pivot .5 give 10 to 90.
Area anchoredIn(const Area& parent, const Widget& widget) {
    const Vec2 size = widget.wantedSize();
    return {parent.at(widget.anchorMin) - size * widget.pivot,
            parent.at(widget.anchorMax) + size * (1.0F - widget.pivot)};
}

Area toLocal(const Affine& toScreen, const Area& screenArea) {
    const Vec2 a = toScreen.undo(screenArea.min);
    const Vec2 b = toScreen.undo(screenArea.max);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

Ui::Ui() : router_(std::make_unique<TouchRouter>(*this)) {}

// Defined where TouchRouter is a complete type, which the unique_ptr needs to delete it.
Ui::~Ui() = default;

void Ui::resize(Vec2 pixels) {
    // At least a pixel each way keeps pixelsPerUnit() above zero, as size() and fromWindow()
    // divide by it.
    window_ = glm::max(pixels, Vec2(1));
}

float Ui::pixelsPerUnit() const {
    // A tall window turns the reference on its side: the long side holds at least 1280 units and the short side at
    // least 720, so a finger meets a button of the same size whichever way the phone is held.
    const float longSide = std::max(window_.x, window_.y);
    const float shortSide = std::min(window_.x, window_.y);
    // The smaller ratio keeps both minimums: 2400 by 1080 pixels gives 1.5 pixels per unit, hence
    // 1600 by 720 units.
    return std::min(longSide / kReferenceSize.x, shortSide / kReferenceSize.y);
}

Vec2 Ui::fromWindow(Vec2 pixel) const {
    return Vec2(pixel.x, window_.y - pixel.y) / pixelsPerUnit();
}

Vec2 Ui::toWindow(Vec2 point) const {
    const Vec2 pixel = point * pixelsPerUnit();
    return {pixel.x, window_.y - pixel.y};
}

Area Ui::safeArea() const {
    const Area pixels = Area{.max = window_}.inset(unsafeEdges);
    return {pixels.min / pixelsPerUnit(), pixels.max / pixelsPerUnit()};
}

void Ui::update() {
    router_->update();
}

const Control* Ui::keyFocus() const {
    return router_->focus().shown();
}

const Button* Ui::hotkeyTarget(Hotkey key) const {
    return router_->hotkeyTarget(key);
}

std::span<const Ui::Placed> Ui::arrange() {
    // An insertion sort: stable without the buffer that std::stable_sort allocates.
    for (auto next = canvases_.begin(); next != canvases_.end(); ++next) {
        // Searching past equal sort orders keeps ties in the order they had.
        const auto place =
            std::ranges::upper_bound(canvases_.begin(), next, (*next)->sortOrder, {}, &Canvas::sortOrder);
        std::rotate(place, next, next + 1);
    }

    placed_.clear();
    // Read before the walk, so that a node freed during it makes arrangement() come back empty.
    arrangedAt_ = sceneGraph().freeings();
    const Vec2 half = size() / 2.0F;
    const Affine toScreen{.origin = half};
    for (const Canvas* canvas : canvases_) {
        arrangeNode(canvas->node(),
                    {.area = {-half, half}, .toScreen = toScreen, .toDrawn = toScreen, .clip = {.max = size()}});
    }
    return placed_;
}

void Ui::arrangeNode(Node& node, Frame frame) {
    const Widget* widget = nullptr;
    Control* control = nullptr;
    Layout* layout = nullptr;
    for (const auto& component : node.components()) {
        if (!component->isLive()) continue;
        if (auto* element = dynamic_cast<Element*>(component.get())) {
            element->arrange(frame);
            if (!control) control = element->asControl();
            if (!layout) layout = element->asLayout();
        } else if (!widget) {
            widget = dynamic_cast<Widget*>(component.get());
        }
    }
    if (widget) frame.alpha *= clamp01(widget->alpha);
    // A node faded out takes its descendants along, and hit() cannot find them either.
    if (frame.alpha <= 0) return;

    placed_.push_back({&node, frame, control, widget && widget->blocksTouches});
    // Only after the entry is stored: a widget clips its descendants, not itself.
    if (widget && widget->clips) frame.clip = frame.clip.intersect(frame.toScreen(frame.area));
    arrangeChildren(node, frame, layout);
}

void Ui::arrangeChildren(Node& node, const Frame& frame, Layout* layout) {
    std::optional<Layout::Cursor> cursor;
    if (layout) cursor.emplace(*layout, frame.area);

    for (const auto& child : node.children()) {
        // A nested canvas is started by arrange() itself; walking into it here would list it
        // twice.
        if (!child->isActiveInHierarchy() || isCanvas(*child)) continue;

        Area area = frame.area;
        Vec2 pivot = area.center();
        if (const Widget* widget = child->get<Widget>()) {
            if (widget->insideSafeArea) area = area.intersect(toLocal(frame.toScreen, safeArea()));
            area = cursor ? cursor->next(widget->wantedSize()) : anchoredIn(area, *widget);
            area.max = glm::max(area.min, area.max);
            pivot = area.at(widget->pivot);
        }

        Affine local = transformOf(*child, pivot);
        if (const Widget* widget = child->get<Widget>(); widget && widget->shrinksToFit) {
            local = local * fitScale(frame.toScreen(area));
        }
        Frame inner = frame;
        // Relative to the pivot, where the child's own transform has its origin.
        inner.area = {area.min - pivot, area.max - pivot};
        inner.toScreen = frame.toScreen * local;
        inner.toDrawn = frame.toDrawn * local;
        if (std::abs(inner.toScreen.determinant()) > kSmallestDeterminant) arrangeNode(*child, inner);
    }
}

Affine Ui::fitScale(const Area& onScreen) const {
    // A safe area of 1280 by 720 leaves 1232 by 672 inside the margin, so a widget of 800 by 840
    // gets min(1, 1.54, .8), which is .8. The 1 keeps small widgets from being enlarged.
    const Vec2 fits = safeArea().inset(Insets::all(kFitMargin)).size() / glm::max(onScreen.size(), Vec2(1));
    const float scale = std::min({1.0F, fits.x, fits.y});
    return {{scale, 0}, {0, scale}};
}

bool Ui::isCanvas(const Node& node) const {
    return std::ranges::any_of(canvases_, [&node](const Canvas* canvas) { return &canvas->node() == &node; });
}

std::span<const Ui::Placed> Ui::arrangement() const {
    if (sceneGraph().freeings() != arrangedAt_) return {};
    return placed_;
}

const Ui::Placed* Ui::find(const Node& node) const {
    const std::span<const Placed> placed = arrangement();
    const auto found = std::ranges::find(placed, &node, &Placed::node);
    return found == placed.end() ? nullptr : &*found;
}

const Ui::Placed* Ui::hit(Vec2 point) const {
    // Backwards, because what is drawn last lies on top.
    for (const Placed& placed : arrangement() | std::views::reverse) {
        if ((placed.control || placed.blocksTouches) && placed.frame.contains(point)) return &placed;
    }
    return nullptr;
}

bool Ui::isBlocked(const Placed& placed, Vec2 point) const {
    const std::span<const Placed> all = arrangement();
    if (all.empty()) return false;
    // `placed` must be an element of the current arrangement, since the search starts right behind
    // it in memory.
    return std::any_of(&placed + 1, all.data() + all.size(), [&](const Placed& above) {
        return above.blocksTouches && above.frame.contains(point) && !above.node->isInside(*placed.node);
    });
}

Ui& ui() {
    return Ui::get();
}

}  // namespace blorvik
