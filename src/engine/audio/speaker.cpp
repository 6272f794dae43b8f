#include "engine/audio/speaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace blorvik {
namespace {

constexpr int kSampleRate = 32000;  // That of the files, which then need no resampling.
constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 32;
constexpr Speaker::Channel kStreamChannel = kChannelCount;
/// The files peak just under full scale, and in a fight several peak together: the mixer, which clips, keeps them
/// well under it. The limiter then lifts the whole mix to a phone's loudness and holds the peaks under its ceiling
/// (-2 dB, so that the peaks between the samples stay under -1 dB too).
constexpr float kHeadroom = 0.5F;
constexpr Limiter::Settings kMaster{.gain = 7.1F, .ceiling = 0.79F, .sampleRate = kSampleRate};

/// A longer sound is decoded as it plays, if the mixer's only stream is free.
constexpr float kStreamSeconds = 15;
constexpr std::size_t kMaxDecodedBytes = 12 << 20;

int scaled(float fraction, int full) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0F, 1.0F) * static_cast<float>(full)));
}

/// The sound device, through SDL_mixer. Files are decoded when first played and forgotten when there are too many.
class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() {
        Mix_AllocateChannels(kChannelCount);
        Mix_SetPostMix(&MixerSpeaker::finish, &limiter_);
    }

    ~MixerSpeaker() override {
        Mix_SetPostMix(nullptr, nullptr);
        stream_.reset();
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Channel start(Sound sound, bool loop, const Mix& mix) override {
        const bool streamed = sound.length() > kStreamSeconds && !taken_[kStreamChannel];
        const Channel channel = streamed ? kStreamChannel : freeChannel();
        if (channel == kNoChannel) return kNoChannel;
        setLevels(channel, mix);
        if (!(streamed ? playStream(sound, loop) : playDecoded(channel, sound, loop))) {
            logError("Cannot play {}: {}", sound.path(), Mix_GetError());
            return kNoChannel;
        }
        taken_[channel] = true;
        setHeld(channel, mix.held);
        return channel;
    }

    void adjust(Channel channel, const Mix& mix) override {
        setLevels(channel, mix);
        setHeld(channel, mix.held);
    }

    void release(Channel channel, Ending ending) override {
        taken_[channel] = false;
        if (ending == Ending::RingOut) return;
        if (channel == kStreamChannel) {
            stream_.reset();
        } else {
            Mix_HaltChannel(channel);
        }
    }

private:
    /// On the device's thread, with the whole mix of one buffer.
    static void finish(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->process(
            {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
    }

    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    static void setLevels(Channel channel, const Mix& mix) {
        const int volume = scaled(std::min(mix.volume, 1.0F) * kHeadroom, MIX_MAX_VOLUME);
        if (channel == kStreamChannel) {
            Mix_VolumeMusic(volume);
            return;
        }
        Mix_Volume(channel, volume);
        Mix_SetPanning(channel, static_cast<Uint8>(scaled(1 - mix.pan, 255)),
                       static_cast<Uint8>(scaled(1 + mix.pan, 255)));
    }

    static void setHeld(Channel channel, bool held) {
        if (channel == kStreamChannel) {
            held ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            held ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    Channel freeChannel() const {
        for (Channel channel = 0; channel < kChannelCount; ++channel) {
            if (!taken_[channel] && !Mix_Playing(channel)) return channel;
        }
        return kNoChannel;
    }

    bool playStream(Sound sound, bool loop) {
        stream_.reset(Mix_LoadMUS(sound.path().c_str()));
        return stream_ && Mix_PlayMusic(stream_.get(), loop ? -1 : 1) == 0;
    }

    bool playDecoded(Channel channel, Sound sound, bool loop) {
        auto entry = decoded_.find(sound.name());
        if (entry == decoded_.end()) {
            makeRoom();
            Mix_Chunk* chunk = Mix_LoadWAV(sound.path().c_str());
            if (!chunk) return false;
            entry = decoded_.emplace(sound.name(), chunk).first;
        }
        return Mix_PlayChannel(channel, entry->second.get(), loop ? -1 : 0) == channel;
    }

    void makeRoom() {
        std::size_t bytes = 0;
        for (const auto& [name, chunk] : decoded_) bytes += chunk->alen;
        if (bytes < kMaxDecodedBytes) return;
        std::erase_if(decoded_, [](const auto& entry) { return !isPlaying(*entry.second); });
    }

    static bool isPlaying(const Mix_Chunk& chunk) {
        for (Channel channel = 0; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == &chunk) return true;
        }
        return false;
    }

    std::array<bool, kChannelCount + 1> taken_{};
    std::unordered_map<std::string_view, std::unique_ptr<Mix_Chunk, Free>> decoded_;
    std::unique_ptr<Mix_Music, Free> stream_;
    Limiter limiter_{kMaster};
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerSpeaker>();
    }
    logWarning("No sound device, so the game is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace blorvik
