#pragma once
// The game's music and interface sounds: the menu music (four tracks, each
// cycle of four opening with track 0 and the rest shuffled), faded out when a
// match starts, all audio paused while an advert shows, and the short
// interface and pack-opening sounds. "Music" (1 on, 0 off; none plays but
// shows as off) and "SFX" (0 or none on) switch them. The sound itself goes
// to Output, which the windowed host fills with the platform's audio device;
// the headless default plays nothing.
#include "platform/Color.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace GVX {

// Where the controller's sound goes.
struct AudioOutput {
    // Starts a music clip ("Sounds/TheBoss") or a one-shot effect.
    std::function<void(const std::string& clip, float volume, bool music)> play =
        [](const std::string&, float, bool) {};
    std::function<void()> stopMusic = [] {};
    std::function<bool()> musicPlaying = [] { return false; };
    std::function<void(float)> setMusicVolume = [](float) {};
    // The platform's global audio pause.
    std::function<void(bool)> pauseAll = [](bool) {};
    // A looping clip on a voice kept for the caller (the match's crowd and
    // roar): started at a volume, its number answered (-1: none), turned
    // up and down, stopped.
    std::function<int(const std::string& clip, float volume)> startLoop = [](const std::string&, float) { return -1; };
    std::function<void(int voice, float volume)> setLoopVolume = [](int, float) {};
    std::function<void(int voice)> stopLoop = [](int) {};
};

class AudioController : public Component {
public:
    enum class SoundToPlay { MENU_BACKGROUND = 0, MATCH_BACKGROUND = 1, LOADING_PAGE = 2 };
    enum class SoundFiles { TheBoss = 0, OneShot = 1, TakeTheWorld = 2, Terminal = 3 };
    enum class SoundEffect {
        PACK_OPENING = 0, PACK_OPENING_WHOOSH, PLAYER_UPGRADE_CARD, PLAYER_UPGRADE_STAT, PACK_SLOT_APPEAR,
        PACK_SLOT_FILL, PACK_RECEIEVE_CARD, PACK_RECEIEVE_COINS, PACK_RECEIEVE_CASH, PACK_SUMMARY, PLAYER_CARD_FLIP,
        PLAYER_CARD_UPGRADE_READY, METAL_HIT_0, FIREWORKS, SHIELD_FALLING, CROWD_CHEER,
    };
    enum class InterfaceSound { ButtonClick, DropDownClick, PlayerDrop, ModalShow, SidebarSlide };

    using Output = AudioOutput;
    static inline Output output;
    static inline Handle<AudioController> Instance;

    bool menuBackgroundOn = true;
    int Songplaying = -1;
    std::string loadedClip;
    std::vector<int> list;
    float musicVolume = 0.12f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void LoadBackgroundMusic(SoundToPlay sound);
    // The next track of the shuffled cycle.
    int GetrandomNumberUnique();
    // The interface sounds, each its own clip, while "SFX" is on.
    void PlayButtonOnclick();
    void PlayDropDownCLick();
    void PlayTacticsPlayerDrop();
    void PlayModalShow();
    void PlaySideBarSwipe();
    void PlaySFX(SoundEffect effect);
    void ChangeStateForAdvert(bool adShowing);

    // The clip names: a music track's, an interface sound's and an effect's
    // ("Sounds/TheBoss", "Sounds/ButtonClick", "Sounds/PackOpening").
    static std::string TrackResource(int track);
    static std::string InterfaceClip(InterfaceSound sound);
    static std::string EffectClip(SoundEffect effect);
    static bool SfxOn();

private:
    Routine fadeOut(float seconds);
    bool isInstance_ = false;
};

// The settings buttons' toggles: each switches its preference and answers the
// caption ("on"/"off" translated and upper-cased) and colour the button shows.
// Music and effects are the sound's; "IMAGES" (0 player images loaded, 1 data
// saving: the image loader shows its default pictures) and "ShadowsEnabled"
// (1 hard shadows only, 0 none) are the display's.
struct SoundSettings {
    struct Caption {
        std::string text;
        std::string colourHex;  // "009D05FF" on, "8B0000FF" off
    };
    static Caption ToggleMusic();
    static Caption ToggleSFX();
    // As the effects' toggle, its "off" caption "data-saving".
    static Caption ToggleImages();
    // Also switches the render pipeline's shadow quality.
    static Caption ToggleShadows();
    // The same on a settings button's scene object: the caption goes to its
    // child "Button/Text", the colour to its child "Button"'s image.
    static void ToggleImages(GameObject* button);
    static void ToggleShadows(GameObject* button);
    static void Show(GameObject* button, const Caption& caption);
    // "RRGGBBAA" as a colour (an unreadable digit counts as 0).
    static Color ColourOf(const std::string& hex);
};

}  // namespace GVX
