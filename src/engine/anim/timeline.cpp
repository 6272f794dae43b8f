/*
 * Plays entries against one clock. `at`, `during` and `show` all come down to `add`, where a cue
 * is a span without length, and `advance` drives each entry until it is done.
 */
#include "engine/anim/timeline.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace blorvik {

Timeline& Timeline::at(float time, Action cue) {
    return add({time, time, Ease::Linear, {*this, [cue = std::move(cue)](float) { cue(); }}});
}

Timeline& Timeline::during(float start, float end, Object& target, std::function<void(float)> apply, Ease ease) {
    return add({start, end, ease, {target, std::move(apply)}});
}

Timeline& Timeline::show(float start, float end, Node& shown) {
    at(start, {shown, [&shown] { shown.setActive(true); }});
    return at(end, {shown, [&shown] { shown.setActive(false); }});
}

Timeline& Timeline::add(Entry entry) {
    // Entries that end together keep the order in which they were added.
    entries_.insert(std::ranges::upper_bound(entries_, entry.end, {}, &Entry::end), std::move(entry));
    return *this;
}

void Timeline::onEnable() {
    Animated::onEnable();
    time_ = 0;
    for (Entry& entry : entries_) entry.done = false;
}

void Timeline::advance(float seconds) {
    time_ += seconds;
    for (Entry& entry : entries_) {
        if (entry.done || time_ < entry.start) continue;
        entry.done = time_ >= entry.end;
        // The exact 1 gives a span its full end value and spares a cue the division by zero.
        entry.apply(entry.done ? 1 : eased(entry.ease, (time_ - entry.start) / (entry.end - entry.start)));
        // A cue may end the cutscene.
        if (!isLive()) return;
    }
}

}  // namespace blorvik
