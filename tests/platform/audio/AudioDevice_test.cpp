// Sound for real: OpenAL Soft's wave-file output stands in for a speaker,
// and what it wrote is read back and compared with the clip played; a
// recording device shows the pause, the kept voices and their volume; the
// synthesised clips' building blocks loop without a click and repeat by seed.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipSynthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (const std::int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

TEST(AudioClipTest, WavRoundTripAndBadFiles) {
    const fs::path dir = fs::temp_directory_path() / ("matchday_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    audio::AudioClip clip;
    clip.channels = 2;
    clip.sampleRate = 22050;
    clip.samples = {0, 1, -1, 32767, -32768, 1234};
    ASSERT_TRUE(audio::SaveWav(clip, (dir / "a.wav").string()));
    std::string error;
    const auto back = audio::LoadWav((dir / "a.wav").string(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->samples, clip.samples);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_FLOAT_EQ(back->length(), 3.0f / 22050.0f);
    std::ofstream(dir / "b.wav") << "not a sound";
    EXPECT_FALSE(audio::LoadWav((dir / "b.wav").string(), error));
    EXPECT_NE(error.find("not a WAV"), std::string::npos);
    EXPECT_FALSE(audio::LoadWav((dir / "missing.wav").string(), error));
    fs::remove_all(dir);
}

TEST(AudioDeviceTest, PlayedClipReachesTheOutput) {
    const fs::path dir = fs::temp_directory_path() / ("matchday_openal_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "out.wav", conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = mono\nsample-type = int16\n[wave]\nfile = "
                        << out.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    // Half a second of a 2 kHz tone at half of full scale.
    constexpr double PITCH = 2000.0, LENGTH = 0.5;
    auto whistle = std::make_shared<audio::AudioClip>();
    for (int i = 0; i < static_cast<int>(LENGTH * 44100); ++i)
        whistle->samples.push_back(
            static_cast<std::int16_t>(16384.0 * std::sin(6.283185307179586 * PITCH * i / 44100.0)));
    {
        audio::AudioDevice device;
        ASSERT_TRUE(device.available()) << device.problem();
        device.Play(whistle, 1.0f);
        // The wave output mixes at the device's pace: wait for the clip to end.
        for (int i = 0; i < 300 && device.Playing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(device.Playing());
        device.Play(nullptr);  // nothing to play: ignored
    }
    // The output file holds the tone: about as loud, at its pitch.
    std::string error;
    const auto written = audio::LoadWav(out.string(), error);
    ASSERT_TRUE(written) << error;
    ASSERT_EQ(written->sampleRate, 44100);
    // The first channel.
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < written->samples.size(); i += static_cast<std::size_t>(written->channels))
        samples.push_back(written->samples[i]);
    // Its loud part: from the first to the last sample above a tenth of full scale.
    auto loud = [](std::int16_t v) { return std::abs(static_cast<int>(v)) > 3276; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    ASSERT_LT(first, last);
    const std::vector<std::int16_t> part(first, last);
    EXPECT_NEAR(static_cast<double>(part.size()) / 44100.0, LENGTH, 0.12);
    EXPECT_NEAR(rms(part), rms(whistle->samples), 0.35 * rms(whistle->samples));
    int crossings = 0;
    for (std::size_t i = 1; i < part.size(); ++i) crossings += (part[i - 1] < 0) != (part[i] < 0);
    EXPECT_NEAR(crossings / 2.0 / (static_cast<double>(part.size()) / 44100.0), PITCH, 100.0);
    fs::remove_all(dir);
}

}  // namespace

namespace {

// A tone of that many seconds at half of full scale, mono at 22.05 kHz.
std::shared_ptr<audio::AudioClip> tone(double seconds, double hz = 440.0) {
    auto clip = std::make_shared<audio::AudioClip>();
    clip->sampleRate = 22050;
    for (int i = 0; i < static_cast<int>(seconds * 22050); ++i)
        clip->samples.push_back(static_cast<std::int16_t>(16384.0 * std::sin(6.283185307179586 * hz * i / 22050.0)));
    return clip;
}

// Samples of the recording louder than a hundredth of full scale.
int audible(const std::vector<std::int16_t>& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](std::int16_t v) { return std::abs(v) > 327; }));
}

struct RecordingDevice : ::testing::Test {
    std::unique_ptr<audio::AudioDevice> device = audio::AudioDevice::Recording(22050);
    void SetUp() override { ASSERT_TRUE(device->available()) << device->problem(); }
    // The mix of the next tenth of a second, after the short fade by which
    // the device eases every change in (a stop, a pause, a new volume).
    std::vector<std::int16_t> afterTheFade(int samples = 2205) {
        device->Record(2205);
        return device->Record(samples);
    }
};

TEST_F(RecordingDevice, APauseHoldsEveryVoiceWhereItIsAndTheResumePlaysOnFromThere) {
    device->Play(tone(0.2), 1.0f);
    EXPECT_GT(audible(device->Record(2205)), 1000) << "the first tenth of a second sounds";

    device->Pause();
    EXPECT_TRUE(device->paused());
    EXPECT_FALSE(device->Playing());
    EXPECT_EQ(audible(afterTheFade(4410)), 0) << "silent while paused";
    // A clip started during the pause waits for its end too.
    device->Play(tone(0.1, 880.0), 1.0f);
    EXPECT_EQ(audible(device->Record(2205)), 0);

    device->Resume();
    EXPECT_TRUE(device->Playing());
    // What is left of the first tone (a tenth of a second) and the whole second one.
    const std::vector<std::int16_t> rest = device->Record(22050);
    EXPECT_NEAR(audible(rest), 2205, 300) << "both play on, side by side";
    EXPECT_FALSE(device->Playing());
    EXPECT_EQ(audible(device->Record(2205)), 0);
}

TEST_F(RecordingDevice, AKeptVoiceIsNeverTakenByEffectsAndStopsTurnsDownAndEndsOnlyWhenAsked) {
    const int music = device->Start(tone(0.3), 1.0f, true);
    ASSERT_GE(music, 0);
    // More effects than voices: the oldest effects make room, the music stays.
    for (int i = 0; i < 2 * audio::AudioDevice::VOICES; ++i) device->Play(tone(1.0, 600.0 + 50 * i), 0.05f);
    device->Record(22050 * 2);  // two seconds: the effects end, the looped music plays on
    EXPECT_TRUE(device->Sounding(music));
    EXPECT_GT(audible(device->Record(2205)), 1000);

    device->SetVolume(music, 0.0f);
    EXPECT_EQ(audible(afterTheFade()), 0) << "turned down";
    EXPECT_TRUE(device->Sounding(music));
    device->SetVolume(music, 1.0f);
    device->Pause();
    EXPECT_TRUE(device->Sounding(music)) << "held by the pause, not ended";
    device->Resume();
    device->Release(music);
    EXPECT_FALSE(device->Sounding(music));
    EXPECT_EQ(audible(afterTheFade()), 0) << "stopped at once";

    // A clip that does not loop ends by itself.
    const int once = device->Start(tone(0.1), 1.0f);
    device->Record(4410);
    EXPECT_FALSE(device->Sounding(once));
    device->Release(once);
    EXPECT_EQ(device->Start(nullptr, 1.0f), -1) << "nothing to play";
}

}  // namespace

namespace {

namespace synth = audio::synth;

// The largest step between neighbouring samples, the join of the end to the start included or not.
int largestStep(const audio::AudioClip& clip, bool join) {
    int step = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) step = std::max(step, std::abs(clip.samples[i] - clip.samples[i - 1]));
    return join ? std::abs(clip.samples.front() - clip.samples.back()) : step;
}

TEST(ClipSynthesisTest, AFoldedLoopJoinsWithoutAClickAndAClipIsScaledToItsPeak) {
    // 1.37 s of a 110 Hz tone: its end is nowhere near its start.
    synth::Mix mix = synth::Silence(1.37);
    synth::AddTone(mix, 0.0, {.hz = 110.0, .length = 2.0, .decay = 100.0, .attack = 0.0001});
    const audio::AudioClip open = synth::ToClip(mix, "open", 0.5);
    EXPECT_GT(largestStep(open, true), 4 * largestStep(open, false)) << "cut anywhere, it clicks";
    EXPECT_EQ(*std::max_element(open.samples.begin(), open.samples.end()), std::lround(0.5 * 32767));

    synth::FoldIntoLoop(mix, 0.2);
    EXPECT_NEAR(synth::Seconds(mix), 1.17, 1e-3);
    const audio::AudioClip folded = synth::ToClip(mix, "folded", 0.5);
    EXPECT_LE(largestStep(folded, true), largestStep(folded, false));
    EXPECT_EQ(folded.sampleRate, synth::RATE);
}

TEST(ClipSynthesisTest, NoiseAndCrowdsAreTheSameForTheSameSeedOnly) {
    const auto crowd = [](std::uint32_t seed) {
        synth::Mix m = synth::Silence(0.3);
        synth::AddCrowd(m, 0.0, {.length = 0.3, .seed = seed});
        return synth::ToClip(m, "crowd").samples;
    };
    EXPECT_EQ(crowd(5), crowd(5));
    EXPECT_NE(crowd(5), crowd(6));
    synth::Noise a(9), b(9);
    double lowest = 1.0, highest = -1.0;
    for (int i = 0; i < 10000; ++i) {
        const double v = a.next();
        EXPECT_EQ(v, b.next());
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, -0.99);
    EXPECT_GT(highest, 0.99);
    EXPECT_GE(lowest, -1.0);
    EXPECT_LT(highest, 1.0);
}

}  // namespace
