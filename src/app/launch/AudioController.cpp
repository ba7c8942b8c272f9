/*
 * Background music, sound effects and the settings switches work together through stored
 * preferences. One AudioController survives scene changes; it draws tracks from a shrinking list,
 * and Update starts the next when the music has stopped and menuBackgroundOn is set. Effects look
 * up their clip and play only while SfxOn allows it. SoundSettings flips a preference, applies it
 * where needed and returns the caption and colour for the new state, which Show puts on a button.
 */
#include "app/launch/AudioController.h"

#include "app/core/Translation.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace GVX {

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char may hold for non-ASCII bytes.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void AudioController::Awake() {
    if (Instance && Instance.get() != this) {
        // A second controller removes itself and returns before isInstance_ is set, so the first
        // one and its music carry on.
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    DontDestroyOnLoad(gameObject());
    LoadBackgroundMusic(SoundToPlay::LOADING_PAGE);
}

void AudioController::OnDestroy() {
    // Without this test, a duplicate being destroyed would clear the pointer to the controller
    // still in use.
    if (isInstance_) Instance = nullptr;
}

std::string AudioController::TrackResource(int track) {
    switch (track) {
        case 0: return "Sounds/TheBoss";
        case 1: return "Sounds/OneShot";
        case 2: return "Sounds/TakeOnTheWorld";
        default: return "Sounds/Terminal";
    }
}

std::string AudioController::InterfaceClip(InterfaceSound sound) {
    switch (sound) {
        case InterfaceSound::ButtonClick: return "Sounds/ButtonClick";
        case InterfaceSound::DropDownClick: return "Sounds/DropDownClick";
        case InterfaceSound::PlayerDrop: return "Sounds/PlayerDrop";
        case InterfaceSound::ModalShow: return "Sounds/ModalShow";
        // Leaves the switch for the shared return below, which also covers any value without a
        // case.
        case InterfaceSound::SidebarSlide: break;
    }
    return "Sounds/SidebarSlide";
}

std::string AudioController::EffectClip(SoundEffect effect) {
    static const char* names[] = {"PackOpening", "PackOpeningWhoosh", "PlayerUpgradeCard", "PlayerUpgradeStat",
                                  "PackSlotAppear", "PackSlotFill", "PackReceiveCard", "PackReceiveCoins",
                                  "PackReceiveCash", "PackSummary", "PlayerCardFlip", "PlayerCardUpgradeReady",
                                  "MetalHit0", "Fireworks", "ShieldFalling", "CrowdCheer"};
    // The bounds follow the sixteen names, whose order must match the numeric values of
    // SoundEffect. Other values give an empty string.
    const int n = static_cast<int>(effect);
    return n >= 0 && n < 16 ? std::string("Sounds/") + names[n] : std::string();
}

// Stored the inverted way: 0 or nothing stored means on, and any other number means off.
bool AudioController::SfxOn() { return Preferences::GetInt("SFX", 0) == 0; }

// Draws without repeats until the list is used up, then refills it. A full list always gives track
// 0 first, so a round may run 0, 2, 3, 1: after 0 the list is {1, 2, 3}, and index 1 picks track 2
// and leaves {1, 3}.
int AudioController::GetrandomNumberUnique() {
    if (list.empty()) list = {0, 1, 2, 3};
    if (list.size() == 4) {
        list.erase(list.begin());
        return 0;
    }
    const int at = Random::Range(0, static_cast<int>(list.size()));
    const int track = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    return track;
}

void AudioController::LoadBackgroundMusic(SoundToPlay sound) {
    if (Preferences::GetInt("Music", 1) == 0) {
        // Cleared along with stopping the music, as Update would otherwise see silence and start
        // another track.
        menuBackgroundOn = false;
        output.stopMusic();
        return;
    }
    if (sound == SoundToPlay::MATCH_BACKGROUND) {
        StartCoroutine(fadeOut(2.0f));
        // Keeps Update from starting a new track once the fade has ended.
        menuBackgroundOn = false;
        return;
    }
    if (sound == SoundToPlay::LOADING_PAGE) {
        // Only the clip's name is set; nothing is played and menuBackgroundOn stays as it is.
        loadedClip = TrackResource(0);
        return;
    }
    const int n = GetrandomNumberUnique();
    loadedClip = TrackResource(n);
    output.stopMusic();
    output.setMusicVolume(musicVolume);
    output.play(loadedClip, musicVolume, true);
    Songplaying = n;
    menuBackgroundOn = true;
}

void AudioController::Update() {
    // With the flag set, silence means the last track has ended, so the next one is drawn.
    if (!menuBackgroundOn || output.musicPlaying()) return;
    const int n = GetrandomNumberUnique();
    loadedClip = TrackResource(n);
    output.play(loadedClip, musicVolume, true);
    Songplaying = n;
}

// Lowers the volume in equal shares of time, one step a frame. With a start of 0.5, 2 seconds and
// frames of 0.02 s, each step is 0.005, so it takes about 100 frames. A start of 0 skips the loop
// and stops the music at once.
Routine AudioController::fadeOut(float seconds) {
    const float start = musicVolume;
    float volume = start;
    while (volume > 0.0f) {
        volume -= start * Time::deltaTime() / seconds;
        // The last step can overshoot below zero, so the value sent to the output is clamped.
        output.setMusicVolume(std::max(volume, 0.0f));
        co_await NextFrame{};
    }
    output.stopMusic();
    // Puts the volume back after the stop, so the fade doesn't leave the output silent for later
    // music.
    output.setMusicVolume(start);
}

void AudioController::PlayButtonOnclick() {
    if (SfxOn()) output.play(InterfaceClip(InterfaceSound::ButtonClick), 1.0f, false);
}

void AudioController::PlayDropDownCLick() {
    if (SfxOn()) output.play(InterfaceClip(InterfaceSound::DropDownClick), 1.0f, false);
}

void AudioController::PlayTacticsPlayerDrop() {
    if (SfxOn()) output.play(InterfaceClip(InterfaceSound::PlayerDrop), 1.0f, false);
}

void AudioController::PlayModalShow() {
    if (SfxOn()) output.play(InterfaceClip(InterfaceSound::ModalShow), 1.0f, false);
}

void AudioController::PlaySideBarSwipe() {
    if (SfxOn()) output.play(InterfaceClip(InterfaceSound::SidebarSlide), 1.0f, false);
}

void AudioController::PlaySFX(SoundEffect effect) {
    const int n = static_cast<int>(effect);
    // The range test comes before EffectClip is used, so its empty name is never played.
    if (!SfxOn() || n < 0 || n > 15) return;
    output.play(EffectClip(effect), effect == SoundEffect::CROWD_CHEER ? 0.5f : 1.0f, false);
}

void AudioController::ChangeStateForAdvert(bool adShowing) {
    if (Preferences::GetInt("Music", -1) == 1) output.pauseAll(adShowing);
}

SoundSettings::Caption SoundSettings::ToggleMusic() {
    const int old = Preferences::GetInt("Music", 0);
    // Stored before LoadBackgroundMusic is called, because that method reads the preference again:
    // 0 makes it stop the music, 1 makes it start a track.
    Preferences::SetInt("Music", old == 1 ? 0 : 1);
    if (AudioController::Instance) AudioController::Instance->LoadBackgroundMusic(AudioController::SoundToPlay::MENU_BACKGROUND);
    if (old == 1) return {upper(Translation::GetText("off")), "8B0000FF"};
    return {upper(Translation::GetText("on")), "009D05FF"};
}

SoundSettings::Caption SoundSettings::ToggleSFX() {
    const int old = Preferences::GetInt("SFX", 0);
    // The caption follows the new state: an old value of 0 was on, so 1 is stored and "off" is
    // returned.
    Preferences::SetInt("SFX", old == 0 ? 1 : 0);
    if (old != 0) return {upper(Translation::GetText("on")), "009D05FF"};
    return {upper(Translation::GetText("off")), "8B0000FF"};
}

SoundSettings::Caption SoundSettings::ToggleImages() {
    const int old = Preferences::GetInt("IMAGES", 0);
    // As with SFX, 0 stands for on; the other state is captioned "data-saving" instead of "off".
    Preferences::SetInt("IMAGES", old == 0 ? 1 : 0);
    if (old != 0) return {upper(Translation::GetText("on")), "009D05FF"};
    return {upper(Translation::GetText("data-saving")), "8B0000FF"};
}

SoundSettings::Caption SoundSettings::ToggleShadows() {
    // Here a nonzero value means on, the opposite of SFX and IMAGES, and the render pipeline is
    // switched in the same call.
    const int old = Preferences::GetInt("ShadowsEnabled", 0);
    if (old != 0) {
        render::RenderPipeline::SetShadows(render::RenderPipeline::ShadowQuality::Disable);
        Preferences::SetInt("ShadowsEnabled", 0);
        return {upper(Translation::GetText("off")), "8B0000FF"};
    }
    Preferences::SetInt("ShadowsEnabled", 1);
    render::RenderPipeline::SetShadows(render::RenderPipeline::ShadowQuality::HardOnly);
    return {upper(Translation::GetText("on")), "009D05FF"};
}

void SoundSettings::ToggleImages(GameObject* button) { Show(button, ToggleImages()); }

void SoundSettings::ToggleShadows(GameObject* button) { Show(button, ToggleShadows()); }

// Updates the label and the background separately, so a button lacking one of these children or
// components still gets the other.
void SoundSettings::Show(GameObject* button, const Caption& caption) {
    if (!button) return;
    if (Transform* label = button->transform()->Find("Button/Text"))
        if (auto* text = label->gameObject()->GetComponent<ui::Text>()) text->text = caption.text;
    if (Transform* background = button->transform()->Find("Button"))
        if (auto* image = background->gameObject()->GetComponent<ui::Image>()) image->color = ColourOf(caption.colourHex);
}

// Reads RRGGBB or RRGGBBAA. "8B0000FF" gives red 8 * 16 + 11 = 139, so 139 / 255 or about 0.545,
// with green and blue 0 and alpha 1. Characters that are missing or not hex digits count as 0, and
// text shorter than eight characters is opaque.
Color SoundSettings::ColourOf(const std::string& hex) {
    auto channel = [&hex](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char c = i < hex.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i]))) : '0';
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
            value = value * 16 + digit;
        }
        return static_cast<float>(value) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), hex.size() >= 8 ? channel(6) : 1.0f};
}

}  // namespace GVX
