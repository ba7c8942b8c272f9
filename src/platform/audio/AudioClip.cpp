/*
 * Turns WAV files into sample clips and back. LoadWav() checks the header, then walks the chunks,
 * taking the format and the samples and stepping over the others. SaveWav() builds the whole file
 * in memory with one format chunk and one data chunk, then writes it in one go. Both put numbers
 * together byte by byte, lowest byte first, so the host's byte order does not matter.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace audio {

namespace {
// The top byte is widened to unsigned before the shift, so it cannot run into the sign bit of an
// int. Example: bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100.
std::uint32_t u32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return nullptr;
    }
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = path + " is not a WAV file";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    bool format = false, data = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(&b[at + 4]);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has ends the walk; the clip still loads if
        // format and samples were both found before it.
        if (body + size > b.size()) break;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            const std::uint16_t kind = u16(&b[body]), bits = u16(&b[body + 14]);
            clip->channels = u16(&b[body + 2]);
            clip->sampleRate = static_cast<int>(u32(&b[body + 4]));
            // Plain PCM, or the extensible form whose sub-format is PCM.
            const bool pcm = kind == 1 || (kind == 0xFFFE && size >= 26 && u16(&b[body + 24]) == 1);
            if (!pcm || bits != 16 || clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0) {
                error = path + ": only 16-bit PCM, mono or stereo, is read";
                return nullptr;
            }
            format = true;
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            // An odd last byte is not a whole sample and is dropped: 5 bytes give 2 samples.
            clip->samples.resize(size / 2);
            for (std::size_t i = 0; i < clip->samples.size(); ++i)
                clip->samples[i] = static_cast<std::int16_t>(u16(&b[body + 2 * i]));
            data = true;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body of 5
        // bytes moves on by 6.
        at = body + size + (size & 1);
    }
    if (!format || !data) {
        error = path + ": no format or no sample data";
        return nullptr;
    }
    return clip;
}

bool SaveWav(const AudioClip& clip, const std::string& path) {
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) return false;
    std::string s = "RIFF";
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data header, then the samples. One second of mono at 44100 has 88200 data bytes, so 88236 is
    // written.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, static_cast<std::uint16_t>(clip.channels));
    put32(s, static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    put32(s, static_cast<std::uint32_t>(clip.sampleRate * clip.channels * 2));
    put16(s, static_cast<std::uint16_t>(clip.channels * 2));
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (const std::int16_t v : clip.samples) put16(s, static_cast<std::uint16_t>(v));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    return static_cast<bool>(out);
}

}  // namespace audio
