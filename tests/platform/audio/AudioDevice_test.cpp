// Sound for real: OpenAL Soft's wave-file output stands in for a speaker,
// and what it wrote is read back and compared with the clip played.
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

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
