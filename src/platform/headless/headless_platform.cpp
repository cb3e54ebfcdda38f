/*
 * Records what the game asks for and queues input that the caller makes up. Play adds an entry to
 * playedSounds and returns a voice that keeps this entry up to date until it is destroyed.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

namespace hearthward {
namespace {

class NotedVoice final : public Voice {
public:
    explicit NotedVoice(std::vector<HeadlessPlatform::PlayedSound>& sounds)
        : sounds(sounds), index(sounds.size() - 1) {}
    ~NotedVoice() override { sounds[index].stopped = true; }

    void SetVolume(float volume) override { sounds[index].volume = volume; }
    void SetPaused(bool) override {}

private:
    // An index, unlike a pointer to the entry, stays valid when the vector grows. The list must
    // outlive the voice and must not be shortened while the voice lives.
    std::vector<HeadlessPlatform::PlayedSound>& sounds;
    std::size_t index;
};

}  // namespace

std::optional<std::string> HeadlessPlatform::Fetch(const std::string& address) {
    // Noted before the fetch, so that failed ones are listed too.
    fetchedAddresses.push_back(address);
    return Platform::Fetch(address);
}

void HeadlessPlatform::Inject(InputEvent event) {
    pendingInput.push_back(std::move(event));
}

void HeadlessPlatform::Click(glm::vec2 screenPosition) {
    Inject(PointerEvent{PointerEvent::Kind::Pressed, screenPosition});
    Inject(PointerEvent{PointerEvent::Kind::Released, screenPosition});
}

int HeadlessPlatform::TimesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(playedSounds, [name](const PlayedSound& sound) {
        return sound.name.find(name) != std::string::npos;
    }));
}

std::unique_ptr<Voice> HeadlessPlatform::Play(const AudioClip& clip, float volume, bool loop) {
    // The entry must come first, as the voice takes the last index for its own.
    playedSounds.push_back({clip.name, volume, loop});
    return std::make_unique<NotedVoice>(playedSounds);
}

}  // namespace hearthward
