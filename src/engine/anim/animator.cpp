/*
 * Joins components to the playback that does the work. Enabling one lists it for the frame's step,
 * whose `advance` moves time on, poses the joints and then tells of the clip events that fired.
 * Parameters, queries and playing by name all go to that same playback. A set of clips is played
 * as a graph of one layer without transitions.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animation.h"
#include "engine/anim/playback.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace blorvik {

void Animated::onEnable() {
    animation().add(*this);
}

ClipDriver::ClipDriver() : playback_(std::make_unique<Playback>()) {}

ClipDriver::~ClipDriver() = default;

void ClipDriver::on(AnimId event, Callback<AnimEvent> listener) {
    // Each listener is called for every clip event, and this wrapper lets through only those whose
    // name has the same hash.
    clipEvent_.add(this, [event, listener = std::move(listener)](AnimId name, AnimEvent heard) {
        if (name == event) listener(heard);
    });
}

void ClipDriver::bindValue(AnimId name, Object& owner, std::function<void(float)> set) {
    playback_->bindValue(name, {owner, std::move(set)});
}

void ClipDriver::rebind() {
    playback_->unbind();
    playback_->restart();
}

void ClipDriver::onDisable() {
    // Disabling the component alone leaves its node active, so playback stays where it stopped.
    if (!node().isActiveInHierarchy()) playback_->restart();
}

void ClipDriver::advance(float seconds) {
    playback_->advance(seconds);
    const bool unseen =
        posedInViewWithin > 0 && !animation().maySee(node().position(), posedInViewWithin) && !stageOf(node());
    // Left stale, the pose is brought up to date once it is seen again.
    if (!unseen) playback_->pose(node());

    // Told last, so that a listener finds time already moved on and, unless the body is unseen,
    // the joints in their new pose.
    for (const Playback::Fired fired : playback_->fired) clipEvent_(fired.name, {fired.weight});
}

void Animator::setGraph(AnimGraphPtr graph) {
    playback_->setGraph(std::move(graph));
}

void Animator::setFloat(AnimId name, float value) {
    if (float* parameter = playback_->parameter(name)) *parameter = value;
}

float Animator::getFloat(AnimId name) const {
    const float* parameter = playback_->parameter(name);
    return parameter ? *parameter : 0;
}

void Animator::play(std::string_view state) {
    if (!playback_->play(state)) logWarning("{} has no animation state {}", node().path(), state);
}

bool Animator::isIn(AnimId state) const {
    return playback_->isIn(state);
}

void Animator::lookAt(Vec3 point) {
    playback_->lookAt(point);
}

void ClipPlayer::setClips(std::vector<Clip> clips) {
    // The empty state comes first, so that the player has somewhere to rest until a clip is asked
    // for.
    AnimLayer layer{.states = {AnimState{"(none)"}}};
    for (auto& clip : clips) layer.states.push_back(stateOf(std::move(clip)));
    playback_->setGraph(makeAnimGraph({.layers = {std::move(layer)}}));
}

void ClipPlayer::play(std::string_view clip) {
    // `isPlaying` also asks that playback is running, so a clip that merely holds its last pose
    // can be started again.
    if (!isPlaying(clip) && !playback_->play(clip)) logWarning("{} has no clip {}", node().path(), clip);
}

bool ClipPlayer::isPlaying() const {
    return playback_->running();
}

bool ClipPlayer::isPlaying(AnimId clip) const {
    return playback_->isIn(clip) && playback_->running();
}

float ClipPlayer::length(AnimId clip) const {
    return playback_->length(clip);
}

void ClipPlayer::onEnable() {
    ClipDriver::onEnable();
    if (!playOnEnable.empty()) play(playOnEnable);
}

}  // namespace blorvik
