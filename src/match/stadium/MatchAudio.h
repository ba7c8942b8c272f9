#pragma once
// The match's sound effects: a looping crowd ambience, a looping roar that
// grows as the ball nears either goal line, the referee's whistles and the
// crowd's reactions (goal, near miss, wide miss or save, jeer or boo at a
// foul) to each engine state the viewer reaches, ending with the final
// whistle. A singleton component on the scene object "MatchAudio" with one
// voice per clip; what plays, when and how loud is decided here, headless,
// and a sound device follows through the output seam. The scene controller
// registers itself and drives it every frame the match is shown in real time.
// The jeer-or-boo draw comes from its own clock-seeded generator, never the
// engine's.
#include "match/stadium/MatchAudioOutput.h"
#include "match/stadium/MatchAudioSource.h"
#include "me/flow/cCommentary.h"
#include "platform/RandomGenerator.h"
#include "platform/scene/Component.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ME {
class MatchSceneController;
class cSoccerEngine;
}  // namespace ME

class MatchAudio : public Component {
public:
    enum class MatchAudioClip : std::int32_t {
        WHISTLE = 0,
        BALL = 1,
        CROWD = 2,
        GOAL = 3,
        MISS = 4,
        FAR_MISS = 5,
        ROAR = 6,
        JEER = 7,
        BOO = 8,
        CLAPPING = 9
    };
    static constexpr int CLIPS = 10;

    // A sound queued for a match time; only "play" plays.
    struct cMatchSound {
        float time = 0.0f;
        std::string type = "play";
        MatchAudioClip id = MatchAudioClip::WHISTLE;
        float volume = 1.0f;
    };

    // What the audio reads of the match each frame: the viewer's time, the
    // pauses, the end, and the sound record of the state on display.
    struct MatchFrame {
        float now = 0.0f;
        bool paused = false;
        bool finished = false;
        const ME::cCommentary::cSoundData* soundData = nullptr;
    };

    static MatchAudio* Instance() { return instance_; }
    static void NullifyInstance() { instance_ = nullptr; }

    // One clip per value, set in the scene; a missing whistle is the
    // synthesised one.
    std::vector<std::shared_ptr<audio::AudioClip>> audioClips;
    std::vector<MatchAudioSource> audioSources;
    std::shared_ptr<MatchAudioOutput> output = std::make_shared<MatchAudioOutput>();
    bool playedMatchOutroSound = false;
    bool soundPaused = false;
    float soundTime = -1.0f;
    std::deque<cMatchSound> matchSounds;
    float soundStart = 0.0f;
    bool crowdOn = false, roarOn = false;
    float VOLUME_WHISTLE = 0.5f;
    float VOLUME_ROAR = 0.7f;
    float VOLUME_JEER = 0.7f;
    bool ForceByReplay = false;
    RandomGenerator rng;
    // The match as the audio hears it; set by RegisterSeController (the
    // controller's display and its shown state), or by a test.
    std::function<MatchFrame()> readMatch;

    bool SoundEnabled() const { return soundEnabled_; }
    void SetSoundEnabled(bool on) { soundEnabled_ = on; }
    int lastClipPlayed() const { return lastClip_; }

    void RegisterSeController(ME::MatchSceneController& seController, ME::cSoccerEngine& soccerEngine);
    bool PlaySound(MatchAudioClip clipID, float volume, bool loop);
    void StopCrowd();
    void SoundPause();
    void SoundUnPause();
    void SoundStop();
    Routine StopPlayingCrowd();
    void UpdateSound();

    MatchAudioSource& source(MatchAudioClip clip) { return audioSources.at(static_cast<std::size_t>(clip)); }

protected:
    void Awake() override;
    // The voices move on in real time.
    void Update() override;
    void OnDestroy() override;

private:
    void changed(MatchAudioClip clip);
    void queue(MatchAudioClip clip, float at, float volume);
    void react(const ME::cCommentary::cSoundData& data, float now);

    static MatchAudio* instance_;
    bool soundEnabled_ = true;
    int lastClip_ = -1;
    bool outroStarted_ = false;
    // Makes the sound record of the state on display.
    std::unique_ptr<ME::cCommentary> recorder_;
    const ME::cState* recordedState_ = nullptr;
};
