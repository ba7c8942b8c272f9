/*
 * Turns the state the viewer is watching into sound, one frame at a time. UpdateSound pulls a
 * MatchFrame through readMatch, keeps the two loops going, plays queued sounds that are due, and
 * hands each new sound record to react. Queued sounds run on match time, while Update moves the
 * voices on in real time. A voice is changed first and then reported through changed, so the
 * output reads its final state. RegisterSeController has to run, or readMatch be set otherwise,
 * before UpdateSound does anything.
 */
#include "match/stadium/MatchAudio.h"

#include "match/art/WhistleSound.h"
#include "match/scene/MatchSceneController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

MatchAudio* MatchAudio::instance_ = nullptr;

namespace {

using Clip = MatchAudio::MatchAudioClip;

const std::shared_ptr<audio::AudioClip>& synthesisedWhistle() {
    static const auto whistle = std::make_shared<audio::AudioClip>(art::WhistleClip());
    return whistle;
}

bool shotBlocked(const ME::cCommentary::cSoundData& data) {
    if (!data.engineStateInfo || !data.engineStateInfo->has("shotBlocked")) return false;
    try {
        return data.engineStateInfo->getBool("shotBlocked");
    } catch (const std::exception&) {
        return false;  // an entry of another kind says nothing
    }
}

}  // namespace

// The first instance stays; a later one destroys its whole game object and leaves instance_ alone.
void MatchAudio::Awake() {
    if (instance_ && instance_ != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // Voices are indexed by clip value, and source() throws on a shorter list, so all of them must
    // exist before anything plays.
    audioSources.resize(CLIPS);
}

void MatchAudio::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MatchAudio::Update() {
    const float dt = Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < audioSources.size(); ++i) {
        const bool was = audioSources[i].isPlaying();
        audioSources[i].Advance(dt);
        // A clip that ran out is reported here; a loop that wraps round is not, since it is still
        // playing.
        if (was != audioSources[i].isPlaying()) changed(static_cast<Clip>(i));
    }
}

void MatchAudio::changed(Clip clip) {
    if (output) output->SourceChanged(static_cast<int>(clip), source(clip));
}

void MatchAudio::RegisterSeController(ME::MatchSceneController& seController, ME::cSoccerEngine& soccerEngine) {
    recorder_ = std::make_unique<ME::cCommentary>(&soccerEngine);
    // Clearing this withholds soundData until the new recorder has been filled for a shown state.
    recordedState_ = nullptr;
    ME::MatchSceneController* controller = &seController;
    ME::cSoccerEngine* engine = &soccerEngine;
    // The lambda holds plain pointers to this object, the controller and the engine, so all three
    // must outlive its use.
    readMatch = [this, controller, engine]() {
        MatchFrame f;
        f.now = controller->MatchTime();
        f.paused = controller->matchPaused();
        f.finished = controller->matchFinished();
        const ME::cState* shown = controller->shownState();
        if (shown && shown != recordedState_ && engine->match) {
            // The record of the state on display (the engine's own runs
            // with generation, ahead of the picture).
            auto& history = engine->match->stateHistory;
            for (std::size_t i = 0; i < history.size(); ++i) {
                if (history[i].get() != shown) continue;
                // The following state is passed along when history has one, and null when the
                // shown state is the newest. If the shown state isn't in history, the previous
                // record stays in use.
                recorder_->setSoundData(engine->match.get(), history[i].get(),
                                        i + 1 < history.size() ? history[i + 1].get() : nullptr);
                recordedState_ = shown;
                break;
            }
        }
        f.soundData = recordedState_ ? &recorder_->soundData : nullptr;
        return f;
    };
}

// Returns false when no clips are set or the voice doesn't exist yet. With sound disabled it still
// returns true and sets up the voice, but doesn't start it.
bool MatchAudio::PlaySound(Clip clipID, float volume, bool loop) {
    const auto index = static_cast<std::size_t>(clipID);
    lastClip_ = static_cast<int>(clipID);
    if (audioClips.empty() || index >= audioSources.size()) return false;
    MatchAudioSource& s = audioSources[index];
    s.clip = index < audioClips.size() && audioClips[index] ? audioClips[index]
             : clipID == Clip::WHISTLE                      ? synthesisedWhistle()
                                                            : nullptr;
    s.volume = volume;
    if (soundEnabled_) {
        // Stop resets the time to zero, so a time above zero means the clip is under way: it
        // carries on from there. To hear a clip from its beginning again, stop it first.
        if (s.time() > 0.0f) s.UnPause();
        else s.Play();
    }
    s.loop = loop;
    changed(clipID);
    return true;
}

void MatchAudio::StopCrowd() {
    // The CROWD and ROAR loops are left running.
    for (Clip c : {Clip::CLAPPING, Clip::GOAL, Clip::MISS, Clip::FAR_MISS}) {
        source(c).Stop();
        changed(c);
    }
}

void MatchAudio::SoundPause() {
    if (!soundPaused) {
        for (std::size_t i = 0; i < audioSources.size(); ++i) {
            audioSources[i].Pause();
            changed(static_cast<Clip>(i));
        }
        soundPaused = true;
    }
    // Clearing both flags makes UpdateSound ask for the loops again after the pause; being partway
    // through, they resume instead of restarting.
    crowdOn = roarOn = false;
}

void MatchAudio::SoundUnPause() {
    if (!soundPaused) return;
    for (std::size_t i = 0; i < audioSources.size(); ++i) {
        audioSources[i].UnPause();
        changed(static_cast<Clip>(i));
    }
    soundPaused = false;
}

void MatchAudio::SoundStop() {
    for (std::size_t i = 0; i < audioSources.size(); ++i) {
        audioSources[i].Stop();
        changed(static_cast<Clip>(i));
    }
    crowdOn = roarOn = false;
}

// Sets the flag one second after the final whistle, which lets UpdateSound pause everything.
Routine MatchAudio::StopPlayingCrowd() {
    co_await WaitForSeconds{1.0f};
    playedMatchOutroSound = true;
}

void MatchAudio::queue(Clip clip, float at, float volume) { matchSounds.push_back({at, "play", clip, volume}); }

void MatchAudio::UpdateSound() {
    if (!readMatch) return;
    const MatchFrame frame = readMatch();
    if (frame.paused) return;
    if (frame.finished) {
        // The final whistle, then silence: everything is paused once the
        // whistle has had a second to sound.
        if (!outroStarted_) {
            // Set at once so that the whistle and the coroutine start a single time, although this
            // branch runs on every finished frame.
            outroStarted_ = true;
            PlaySound(Clip::WHISTLE, VOLUME_WHISTLE, false);
            StopCrowd();
            source(Clip::CROWD).Stop();
            changed(Clip::CROWD);
            StartCoroutine(StopPlayingCrowd());
        } else if (playedMatchOutroSound) {
            SoundPause();
        }
        return;
    }
    const float now = frame.now;
    if (soundEnabled_) {
        // Voices must be unpaused before the loops are requested; this returns at once when
        // nothing was paused.
        SoundUnPause();
        if (!crowdOn) crowdOn = PlaySound(Clip::CROWD, 1.0f, true);
        if (!roarOn) roarOn = PlaySound(Clip::ROAR, 0.18f, true);
    }
    // Only the front is tested, so sounds leave in the order they were queued, and one due earlier
    // waits behind an entry queued before it.
    while (!matchSounds.empty() && matchSounds.front().time <= now) {
        const cMatchSound due = matchSounds.front();
        matchSounds.pop_front();
        if (due.type == "play") PlaySound(due.id, due.volume, false);
    }
    const ME::cCommentary::cSoundData* data = frame.soundData;
    if (!data) return;
    // A record is recognised by its start time, so react runs once per record, unless
    // ForceByReplay asks for it again.
    if (data->startTime != soundTime || ForceByReplay) react(*data, now);
    if (data->ballStartPos && roarOn) {
        const ME::v3d& start = *data->ballStartPos;
        const ME::v3d& end = data->ballEndPos ? *data->ballEndPos : start;
        const float span = data->endTime - data->startTime;
        // A record without length holds the ball at its start.
        const float f = span != 0.0f ? (now - soundStart) / span : 0.0f;
        // Distance from the nearer goal line, with the pitch centre at 0 and the lines at 52
        // either way: a ball at -45 gives 7.
        const float x = 52.0f - std::fabs(start.vx + (end.vx - start.vx) * f);
        const float y = start.vy + (end.vy - start.vy) * f;
        const float z = start.vz + (end.vz - start.vz) * f;
        // Loudness falls with distance over 70 units. On the ground in the middle, 0.7 * (1 -
        // 52/70) is 0.18, the volume the roar starts with; 7 units from the goal centre it is
        // 0.63. The clamp stops distances beyond 70 from going negative.
        const float volume = std::clamp(VOLUME_ROAR * (1.0f - std::sqrt(x * x + y * y + z * z) / 70.0f), 0.0f, 1.0f);
        if (soundEnabled_) {
            source(Clip::ROAR).volume = volume;
            changed(Clip::ROAR);
        }
    }
}

void MatchAudio::react(const ME::cCommentary::cSoundData& data, float now) {
    soundStart = now;
    soundTime = data.startTime;
    // Away-team reactions are quieter, and a replay scales them again: 0.7 * 0.7 = 0.49.
    float v = data.teamInPlay == ME::TeamID::AWAY ? 0.7f : 1.0f;
    if (ForceByReplay) {
        v *= 0.7f;
        ForceByReplay = false;
    }
    const int state = data.engineState;
    const bool foul = data.action == ME::actions::FOUL;
    if (foul || (state == 205 && data.prevEngineState <= 100)) {
        queue(Clip::WHISTLE, now + 0.3f, VOLUME_WHISTLE);
        if (foul) PlaySound(rng.NextDouble() >= 0.5 ? Clip::JEER : Clip::BOO, v * VOLUME_JEER, false);
    }
    // Stopping the old reaction first also rewinds it, so the same clip twice in a row starts from
    // its beginning.
    auto reaction = [&](Clip clip, float volume) {
        StopCrowd();
        PlaySound(clip, volume, false);
    };
    // The first matching branch wins, so a punched or blocked ball gets FAR_MISS even if its state
    // has a branch further down.
    if (state == 0 || state == 101) {
        queue(Clip::WHISTLE, now + 2.5f, VOLUME_WHISTLE);
    } else if ((state >= 53 && state <= 56) || state == 607) {
        PlaySound(Clip::WHISTLE, VOLUME_WHISTLE, false);
    } else if (state == 62) {
        reaction(Clip::FAR_MISS, v);
    } else if (data.action == ME::actions::PUNCH_BALL || shotBlocked(data)) {
        reaction(Clip::FAR_MISS, v);
    } else if (state == 2) {
        reaction(Clip::GOAL, v);
    } else if (state == 3) {
        reaction(Clip::MISS, v);
    } else if (state == 100) {
        // Below a height of 4.5, the sideways distance from the goal centre picks the clip: 8
        // gives MISS, 15 gives FAR_MISS, and 20 or more gives no reaction.
        if (data.ballStartPos && std::fabs(data.ballStartPos->vz) < 4.5f) {
            const float across = std::fabs(data.ballStartPos->vy);
            if (across < 12.0f) reaction(Clip::MISS, 1.0f);
            else if (across < 20.0f) reaction(Clip::FAR_MISS, 1.0f);
        }
    } else if (state == 604) {
        StopCrowd();
        queue(Clip::GOAL, now + 0.18f, 1.0f);
    }
}
