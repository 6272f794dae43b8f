#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Animator;
class AudioSource;

/// Who caught the player last.
inline const Setting<int> kParent{"parent", 0};
inline constexpr int kCaughtByMother = 0;
inline constexpr int kCaughtByFather = 1;

inline constexpr int kSitUps = 20;

/// Brings on the parent who caught the player.
class PunishmentManager : public Component {
public:
    Ref<Node> Mother, Father;

private:
    void onStart() override;
};

/// A parent who orders the sit-ups and yells until they are done.
class ScoldingParent : public Component {
public:
    Ref<AudioSource> au;
    Ref<Animator> animator;
    Sound yelling1, yelling2, yelling3, yelling4, yelling5, yelling6, yelling7, yelling8;

    void FinalConversation();

private:
    void onStart() override;

    void StartConversion();
    void Behaviour();
    void finalconversation();
    void order(const char* message, Sound line, const char* state);
};

class PunishmentManagerMother : public ScoldingParent {
public:
    static inline Ref<PunishmentManagerMother> instance;

private:
    void onCreate() override;
};

class PunishmentManagerFather : public ScoldingParent {
public:
    static inline Ref<PunishmentManagerFather> instance;

private:
    void onCreate() override;
};

/// Has the parent who caught the player say the last word.
void endScolding();

}  // namespace blorvik
