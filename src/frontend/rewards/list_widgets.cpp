/*
 * Fills lists with rows made from a template and moves progress bars smoothly to their value. Rows
 * are kept by index and hidden rather than destroyed, so later data can use them again. In lists
 * that do not flow as a single row, each added item also schedules a new height.
 */
#include "frontend/rewards/list_widgets.h"

#include "engine/scene/shown.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace blorvik::Korvanne {

void UIBehaviour::onCreate() {
    rectTransform = node().get<Widget>();
}

// Rows from earlier data that the new list does not name stay as they were; Clear() hides them.
void DataList::SetData(const DataListOptions& data) {
    _data = data;
    for (const UIBehaviourOptions& options : _data.list) AddItem(options, _data.prefab);
}

void DataList::AddItem(const UIBehaviourOptions& options, const Template& rowTemplate) {
    // The lookup makes an empty slot for a new index, which the next lines fill. Two items with
    // the same index share one row, and the later one wins.
    Ref<UIBehaviour>& row = items[options.index];
    if (!row) {
        if (!rowTemplate) throw SceneError(node().path() + " has no template for its rows");
        row = CreateInstance(rowTemplate, node(), true).require<UIBehaviour>();
    }
    row->SetData(options);
    row->node().setActive(true);

    const auto* layout = node().get<Layout>();
    if (layout && layout->style.flow != Flow::Row) UpdateHeight();
}

Node& DataList::CreateInstance(const Template& rowTemplate, Node& parent, bool active) {
    return spawn(rowTemplate, parent).setActive(active);
}

void DataList::Clear() {
    for (const auto& [key, row] : items) setShown(row, false);
}

void DataList::Remove(int key) const {
    setShown(GetItem(key), false);
}

UIBehaviour* DataList::GetItem(int key) const {
    const auto found = items.find(key);
    return found == items.end() ? nullptr : found->second.get();
}

void DataList::Refresh() {
    for (const auto& [key, row] : items) {
        if (row) row->Refresh();
    }
}

void DataList::UpdateHeight() {
    startRoutine(fitHeight());
}

Routine DataList::fitHeight() {
    constexpr float kSettlingSeconds = 0.1F;
    // The height is measured after this wait, not while the items are still being added. A layout
    // without a preferred size gives a height of 0.
    co_await seconds(kSettlingSeconds);
    if (auto* layout = node().get<Layout>()) rectTransform->size.y = layout->preferredSize().value_or(Vec2{0}).y;
}

void ProgressBar::SetMaxValue(int maxValue) {
    slider->maxValue = static_cast<float>(maxValue);
    SetProgress(0);
}

// The text changes at once, while the slider follows in onUpdate: 45 reads as 45% and sets the
// goal to 0.45.
void ProgressBar::SetProgress(int percent) {
    _currentVal = static_cast<float>(percent) / 100;
    if (progressText) progressText->format("{}{}", percent, showPercentage ? "%" : "");
}

void ProgressBar::onUpdate() {
    constexpr float kGlideRate = 10;  // Of the way that is left, each second.
    // With a frame of 0.02 seconds the slider covers a fifth of the gap: from 0 towards 0.5 it
    // goes to 0.1, then 0.18.
    slider->setValue(blend(slider->value(), _currentVal, kGlideRate * deltaTime()));
}

}  // namespace blorvik::Korvanne
