#include "me/wire/cMatchCodec.h"

#include "me/flow/cPlayerID.h"
#include "me/geometry/cCurveSection.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/geometry/v3d.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerAnimationData.h"
#include "me/player/cFoul.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/team/cTeam.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace ME {

namespace {

using T = eInfoDictionaryTypes;

// Float to 32-bit integer by truncation toward zero; finite values beyond
// the range saturate and infinities and not-a-number give 0, so no input can
// reach an undefined conversion.
std::int32_t truncToInt(float f) {
    if (!std::isfinite(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (f < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(f);
}

// Nearest integer, halves to the even neighbour (the default rounding mode,
// which the engine never changes).
std::int32_t roundHalfEven(float f) { return truncToInt(std::nearbyint(f)); }

// Whether a variant can hold the type: lets the codec carry fouls in a
// state's information as soon as the information can hold them.
template <class X, class V> struct variantHolds;
template <class X, class... A>
struct variantHolds<X, std::variant<A...>> : std::bool_constant<(std::is_same_v<X, A> || ...)> {};

template <class V>
InfoValue foulValue(Ref<cFoul> foul) {
    if constexpr (variantHolds<Ref<cFoul>, V>::value) {
        return V(std::in_place_type<Ref<cFoul>>, std::move(foul));
    } else {
        throw std::logic_error("state information cannot hold a foul record (tag cFoul) yet");
    }
}

template <class V>
const cFoul* foulOf(const V& value) {
    if constexpr (variantHolds<Ref<cFoul>, V>::value) {
        return std::get<Ref<cFoul>>(value).get();
    } else {
        throw std::logic_error("state information cannot hold a foul record (tag cFoul) yet");
    }
}

template <class X>
std::string typeName() {
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(X).name(), nullptr, nullptr, &status),
                                                std::free);
    if (status == 0 && name) return name.get();
#endif
    return typeid(X).name();
}

[[noreturn]] void unknownInfoType(const std::string& key, const std::string& type, const nlohmann::json& value) {
    throw std::logic_error("Unknown Info Type - Key: " + key + " Type: " + type + " Value: " + value.dump(2));
}

// Text to ASCII: every character outside ASCII becomes '?', once per UTF-16
// unit it takes (twice beyond the basic plane), and so does every byte that
// is not part of valid UTF-8.
std::string toAscii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07u;
        }
        bool ok = len != 0 && text.size() - i >= len;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0u) != 0x80u) ok = false;
            else cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (ok && len == 3 && (cp < 0x800u || (cp >= 0xD800u && cp <= 0xDFFFu))) ok = false;
        if (ok && len == 4 && (cp < 0x10000u || cp > 0x10FFFFu)) ok = false;
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += len == 4 ? "??" : "?";
        i += len;
    }
    return out;
}

// Makes room for n more bytes at the end of the list and returns where they
// go: the writers below fill their records in place (some 9 MB a match).
inline std::uint8_t* grow(cMatchCodec::Bytes& out, std::size_t n) {
    const std::size_t at = out.size();
    out.resize(at + n);
    return out.data() + at;
}

// The four bytes of a float, lowest first. On a little-endian machine they
// are the float's own bytes in memory order, stored at once.
inline void putFloatLE(std::uint8_t* p, float value) {
    const auto u = std::bit_cast<std::uint32_t>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &u, 4);
    } else {
        for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(u >> (8 * k));
    }
}

// A plane position in three bytes: the sixteenths of x and y in the first
// (x high, y low), then the whole metres of each, both offset by 128 m.
//
// Some two million planes go out a match (three a run section), so the
// usual case takes one range test instead of four: when a * 256 and b * 16
// lie strictly inside the 32-bit range, so do a and b (their magnitudes are
// no larger), and truncToInt of each is the plain conversion. Anything else
// (far off, infinite, not a number) goes through truncToInt as before. The
// float products are the same operations either way.
[[gnu::always_inline]] inline void putPlane(std::uint8_t* p, float x, float y) {
    const float a = x + 128.0f;
    const float b = y + 128.0f;
    const float a256 = a * 256.0f;
    const float b16 = b * 16.0f;
    constexpr float kLimit = 2147483648.0f;
    if (std::fabs(a256) < kLimit && std::fabs(b16) < kLimit) [[likely]] {
        p[0] = static_cast<std::uint8_t>((static_cast<std::int32_t>(a256) & 0xF0) |
                                         (static_cast<std::int32_t>(b16) & 0x0F));
        p[1] = static_cast<std::uint8_t>(static_cast<std::int32_t>(a) & 0xFF);
        p[2] = static_cast<std::uint8_t>(static_cast<std::int32_t>(b) & 0xFF);
        return;
    }
    p[0] = static_cast<std::uint8_t>((truncToInt(a256) & 0xF0) | (truncToInt(b16) & 0x0F));
    p[1] = static_cast<std::uint8_t>(truncToInt(a) & 0xFF);
    p[2] = static_cast<std::uint8_t>(truncToInt(b) & 0xFF);
}

void putU16(std::int32_t m, cMatchCodec::Bytes& out) {
    std::uint8_t* p = grow(out, 2);
    p[0] = static_cast<std::uint8_t>((m / 256) & 0xFF);
    p[1] = static_cast<std::uint8_t>(m & 0xFF);
}

float floatFromLE(const std::uint8_t* p) {
    const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return std::bit_cast<float>(u);
}

cPlayer* requirePlayer(cPlayer* player, const char* what) {
    if (!player) throw std::logic_error(std::string("cannot write ") + what + ": no player");
    return player;
}

}  // namespace

// ---- Cursor and limits ------------------------------------------------------

void cMatchCodec::beginSquish() {
    // Emptied, its storage kept: a state message is some 20 KB, and growing a
    // new list to that for every message costs more than writing it.
    squishList.clear();
    squishIdx = 0;
}

void cMatchCodec::beginUnsquish(std::span<const std::uint8_t> block) {
    squishArr.assign(block.begin(), block.end());
    squishIdx = 0;
}

std::size_t cMatchCodec::unsquishRemaining() const {
    if (squishIdx < 0 || static_cast<std::size_t>(squishIdx) > squishArr.size()) return 0;
    return squishArr.size() - static_cast<std::size_t>(squishIdx);
}

void cMatchCodec::refuseShortRead(std::size_t n, const char* what) const {
    throw StateFormatError(std::string("state bytes end early: ") + what + " needs " + std::to_string(n) +
                           " bytes at offset " + std::to_string(squishIdx) + " of " +
                           std::to_string(squishArr.size()));
}

std::int32_t cMatchCodec::readCount(std::int32_t max, std::size_t minBytesEach, const char* what) {
    const std::int32_t count = unsquish();
    if (count < 0 || count > max) {
        throw StateFormatError(std::string("bad count of ") + what + ": " + std::to_string(count) + " (limit " +
                               std::to_string(max) + ")");
    }
    need(static_cast<std::size_t>(count) * minBytesEach, what);
    return count;
}

void cMatchCodec::checkWriteCount(std::size_t count, std::size_t max, const char* what) {
    if (count > max) {
        throw std::logic_error(std::string("cannot write ") + what + ": " + std::to_string(count) +
                               " items exceed the format's limit of " + std::to_string(max));
    }
}

// ---- Integer ------------------------------------------------------------------

void cMatchCodec::squish(std::int32_t value) { squish(value, squishList); }

void cMatchCodec::squish(std::int32_t value, Bytes& out) {
    putU16(value == -1 ? BYTES_SQUISH_MINUS_ONE : value, out);
    ++squishIdx;
}

std::int32_t cMatchCodec::readU16() {
    need(2, "integer");
    const auto i = static_cast<std::size_t>(squishIdx);
    const std::int32_t v = squishArr[i] * 256 + squishArr[i + 1];
    squishIdx += 2;
    return v;
}

std::int32_t cMatchCodec::unsquish() {
    const std::int32_t v = readU16();
    return v == BYTES_SQUISH_MINUS_ONE ? -1 : v;
}

std::int32_t cMatchCodec::unsquish(std::span<const std::uint8_t> block, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) > block.size() || block.size() - index < 2)
        throw StateFormatError("state bytes end early: no integer at offset " + std::to_string(index) + " of " +
                               std::to_string(block.size()));
    const auto i = static_cast<std::size_t>(index);
    const std::int32_t v = block[i] * 256 + block[i + 1];
    return v == BYTES_SQUISH_MINUS_ONE ? -1 : v;
}

// ---- Byte, flag, team -------------------------------------------------------------

void cMatchCodec::squishByte(std::int32_t value) { squishByte(value, squishList); }

void cMatchCodec::squishByte(std::int32_t value, Bytes& out) { out.push_back(static_cast<std::uint8_t>(value & 0xFF)); }

std::int32_t cMatchCodec::unsquishByte() {
    need(1, "byte");
    return squishArr[static_cast<std::size_t>(squishIdx++)];
}

void cMatchCodec::squishBool(bool value) { squishBool(value, squishList); }

void cMatchCodec::squishBool(bool value, Bytes& out) { out.push_back(value ? 1 : 0); }

bool cMatchCodec::unsquishBool() { return unsquishByte() == 1; }

void cMatchCodec::squishHomeAway(TeamID team) { squishHomeAway(team, squishList); }

void cMatchCodec::squishHomeAway(TeamID team, Bytes& out) { out.push_back(team == TeamID::HOME ? 0 : 1); }

TeamID cMatchCodec::unsquishHomeAway() { return unsquishByte() == 0 ? TeamID::HOME : TeamID::AWAY; }

// ---- Float --------------------------------------------------------------------

void cMatchCodec::squishFloat(float value) { squishFloat(value, squishList); }

void cMatchCodec::squishFloat(float value, Bytes& out) {
    putFloatLE(floatBytes.data(), value);
    std::memcpy(grow(out, 4), floatBytes.data(), 4);
}

float cMatchCodec::unsquishFloat() {
    need(4, "float");
    const float f = floatFromLE(squishArr.data() + squishIdx);
    squishIdx += 4;
    return f;
}

float cMatchCodec::unsquishFloat(std::span<const std::uint8_t> block, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) > block.size() || block.size() - index < 4)
        throw StateFormatError("state bytes end early: no float at offset " + std::to_string(index) + " of " +
                               std::to_string(block.size()));
    return floatFromLE(block.data() + index);
}

// ---- Height, plane position, vectors ----------------------------------------------

void cMatchCodec::squishCoord(float metres) { squishCoord(metres, squishList); }

void cMatchCodec::squishCoord(float metres, Bytes& out) {
    const std::int32_t cm = truncToInt(metres * 100.0f);
    shortBytes[0] = static_cast<std::uint8_t>(cm & 0xFF);
    shortBytes[1] = static_cast<std::uint8_t>((cm >> 8) & 0xFF);
    std::memcpy(grow(out, 2), shortBytes.data(), 2);
}

float cMatchCodec::unsquishCoord() {
    need(2, "height");
    const auto i = static_cast<std::size_t>(squishIdx);
    const auto s = static_cast<std::int16_t>(static_cast<std::uint16_t>(squishArr[i] | (squishArr[i + 1] << 8)));
    squishIdx += 2;
    return static_cast<float>(s) * 0.01f;
}

void cMatchCodec::writePlane(float x, float y, Bytes& out) { putPlane(grow(out, 3), x, y); }

void cMatchCodec::readPlane(float& x, float& y) {
    need(3, "plane position");
    const auto i = static_cast<std::size_t>(squishIdx);
    const std::uint8_t b0 = squishArr[i];
    x = static_cast<float>(b0 >> 4) * 0.0625f + static_cast<float>(squishArr[i + 1]) - 128.0f;
    y = static_cast<float>(b0 & 15) * 0.0625f + static_cast<float>(squishArr[i + 2]) - 128.0f;
    squishIdx += 3;
}

void cMatchCodec::squishV2d(v3d* vec) { squishV2d(vec, squishList); }

void cMatchCodec::squishV2d(v3d* vec, Bytes& out) {
    if (!vec) throw std::logic_error("cannot write a plane position: no vector");
    writePlane(vec->vx, vec->vy, out);
}

Ref<v3d> cMatchCodec::unsquishV2d() {
    float x = 0.0f, y = 0.0f;
    readPlane(x, y);
    return v3d::cache.Get(x, y, 0.0f);
}

void cMatchCodec::squishV2d(const v2d& vec) { squishV2d(vec, squishList); }

void cMatchCodec::squishV2d(const v2d& vec, Bytes& out) {
    squish(roundHalfEven(vec.x * 100.0f), out);
    squish(roundHalfEven(vec.y * 100.0f), out);
}

v2d cMatchCodec::unsquishV2dCm() {
    const std::int32_t x = unsquish();
    const std::int32_t y = unsquish();
    return v2d(static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f);
}

void cMatchCodec::squishV3d(v3d* vec) { squishV3d(vec, squishList); }

void cMatchCodec::squishV3d(v3d* vec, Bytes& out) {
    if (!vec) throw std::logic_error("cannot write a 3D vector: no vector");
    writePlane(vec->vx, vec->vy, out);
    squishCoord(vec->vz, out);
}

Ref<v3d> cMatchCodec::unsquishV3d() {
    float x = 0.0f, y = 0.0f;
    readPlane(x, y);
    const float z = unsquishCoord();
    return v3d::cache.Get(x, y, z);
}

// ---- Colour, text -------------------------------------------------------------

void cMatchCodec::SquishColor(const std::array<float, 4>& rgba) { SquishColor(rgba, squishList); }

void cMatchCodec::SquishColor(const std::array<float, 4>& rgba, Bytes& out) {
    const std::int32_t r = roundHalfEven(rgba[0] * 15.0f);
    const std::int32_t g = roundHalfEven(rgba[1] * 15.0f);
    const std::int32_t b = roundHalfEven(rgba[2] * 15.0f);
    const std::int32_t a = roundHalfEven(rgba[3] * 15.0f);
    squish(r * 4096 + g * 256 + b * 16 + a, out);
}

std::array<float, 4> cMatchCodec::unsquishColor() {
    // Raw 16 bits: the nibbles 7, 15, 15, 15 are a colour, not the pattern for -1.
    const std::int32_t v = readU16();
    return {static_cast<float>((v >> 12) & 15) / 15.0f, static_cast<float>((v >> 8) & 15) / 15.0f,
            static_cast<float>((v >> 4) & 15) / 15.0f, static_cast<float>(v & 15) / 15.0f};
}

void cMatchCodec::squishString(const std::string& text) { squishString(text, squishList); }

void cMatchCodec::squishString(const std::string& text, Bytes& out) {
    const std::string ascii = toAscii(text);
    checkWriteCount(ascii.size(), MAX_TEXT_LENGTH, "a text");
    totalBytesToSquish = static_cast<std::int32_t>(ascii.size());
    squish(totalBytesToSquish, out);
    out.insert(out.end(), ascii.begin(), ascii.end());
}

std::string cMatchCodec::unsquishString() {
    const std::int32_t n = readCount(MAX_TEXT_LENGTH, 1, "text");
    std::string text(static_cast<std::size_t>(n), '?');
    const auto start = static_cast<std::size_t>(squishIdx);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::uint8_t c = squishArr[start + k];
        if (c < 0x80) text[k] = static_cast<char>(c);
    }
    squishIdx += n;
    return text;
}

// ---- Arrays and lists -------------------------------------------------------------

void cMatchCodec::squishArray(std::span<const std::int32_t> values) { squishArray(values, squishList); }

void cMatchCodec::squishArray(std::span<const std::int32_t> values, Bytes& out) {
    checkWriteCount(values.size(), MAX_LIST_COUNT, "an integer array");
    squish(static_cast<std::int32_t>(values.size()), out);
    for (std::int32_t v : values) squish(v, out);
}

std::vector<std::int32_t> cMatchCodec::unsquishArray() {
    const std::int32_t n = readCount(MAX_LIST_COUNT, 2, "integer array");
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) values.push_back(unsquish());
    return values;
}

void cMatchCodec::squishIntList(std::span<const std::int32_t> values) { squishIntList(values, squishList); }

void cMatchCodec::squishIntList(std::span<const std::int32_t> values, Bytes& out) {
    checkWriteCount(values.size(), MAX_LIST_COUNT, "an integer list");
    squish(static_cast<std::int32_t>(values.size()), out);
    for (std::int32_t v : values) squish(v, out);
}

InfoIntList cMatchCodec::unsquishList() {
    const std::int32_t n = readCount(MAX_LIST_COUNT, 2, "integer list");
    InfoIntList list;
    list.items.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) list.items.push_back(unsquish());
    return list;
}

void cMatchCodec::squishFloatArray(std::span<const float> values) { squishFloatArray(values, squishList); }

void cMatchCodec::squishFloatArray(std::span<const float> values, Bytes& out) {
    checkWriteCount(values.size(), MAX_LIST_COUNT, "a float array");
    squish(static_cast<std::int32_t>(values.size()), out);
    for (float v : values) squishFloat(v, out);
}

std::vector<float> cMatchCodec::unsquishFloatArray() {
    const std::int32_t n = readCount(MAX_LIST_COUNT, 4, "float array");
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) values.push_back(unsquishFloat());
    return values;
}

// ---- Player ids, foul, range ----------------------------------------------------------

void cMatchCodec::squishPlayerID(const cPlayerID& id) { squishPlayerID(id, squishList); }

void cMatchCodec::squishPlayerID(const cPlayerID& id, Bytes& out) {
    squishByte(id.playerNum, out);
    squishHomeAway(id.team, out);
}

cPlayerID cMatchCodec::unsquishPlayerID() {
    const std::int32_t num = unsquishByte();
    const TeamID team = unsquishHomeAway();
    return cPlayerID(num, team);
}

void cMatchCodec::squishPlayerIDArray(std::span<const cPlayerID> ids) { squishPlayerIDArray(ids, squishList); }

void cMatchCodec::squishPlayerIDArray(std::span<const cPlayerID> ids, Bytes& out) {
    checkWriteCount(ids.size(), MAX_PLAYER_ID_COUNT, "a player id array");
    squishByte(static_cast<std::int32_t>(ids.size()), out);
    for (const cPlayerID& id : ids) squishPlayerID(id, out);
}

std::vector<cPlayerID> cMatchCodec::unsquishPlayerIDArray() {
    const std::int32_t n = unsquishByte();
    need(static_cast<std::size_t>(n) * 2, "player id array");
    std::vector<cPlayerID> ids;
    ids.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) ids.push_back(unsquishPlayerID());
    return ids;
}

void cMatchCodec::squishPlayerRef(const cPlayer* player, const char* what, Bytes& out) {
    if (!player->team) throw std::logic_error(std::string("cannot write ") + what + ": the player has no side");
    squishByte(player->playerNum, out);
    squishHomeAway(player->team->homeAway, out);
}

cPlayer* cMatchCodec::findPlayer(TeamID side, std::int32_t playerNum, const char* what) {
    cPlayer* player = findPlayerByNumber(side, playerNum);
    if (!player) {
        throw StateFormatError(std::string("unknown player for ") + what + ": " +
                               (side == TeamID::HOME ? "home" : "away") + " number " + std::to_string(playerNum));
    }
    return player;
}

void cMatchCodec::squishFoul(const cFoul* foul) { squishFoul(foul, squishList); }

void cMatchCodec::squishFoul(const cFoul* foul, Bytes& out) {
    if (!foul) throw std::logic_error("cannot write a foul: no foul");
    squishPlayerRef(requirePlayer(foul->tackledPlayer, "a foul's tackled player"), "a foul's tackled player", out);
    squishPlayerRef(requirePlayer(foul->tackler, "a foul's tackler"), "a foul's tackler", out);
    squishByte(static_cast<std::int32_t>(foul->type), out);
}

Ref<cFoul> cMatchCodec::unsquishFoul() {
    need(5, "foul");
    const std::int32_t tackledNum = unsquishByte();
    const TeamID tackledSide = unsquishHomeAway();
    const std::int32_t tacklerNum = unsquishByte();
    const TeamID tacklerSide = unsquishHomeAway();
    const std::int32_t type = unsquishByte();
    if (type > static_cast<std::int32_t>(tackleTypes::CUT_OFF))
        throw StateFormatError("unknown tackle type " + std::to_string(type));
    cPlayer* tackled = findPlayer(tackledSide, tackledNum, "a foul's tackled player");
    cPlayer* tackler = findPlayer(tacklerSide, tacklerNum, "a foul's tackler");
    return makeRef<cFoul>(tackled, tackler, static_cast<tackleTypes>(type));
}

void cMatchCodec::squishRange(const cRange& range) { squishRange(range, squishList); }

void cMatchCodec::squishRange(const cRange& range, Bytes& out) {
    squishFloat(range.min, out);
    squishFloat(range.max, out);
}

cRange cMatchCodec::unsquishRange() {
    const float min = unsquishFloat();
    const float max = unsquishFloat();
    return cRange(min, max);
}

// ---- Dictionary -----------------------------------------------------------------

eInfoDictionaryTypes cMatchCodec::GetInfoType(const std::string& key, const InfoValue& value) {
    return std::visit(
        [&key](const auto& v) -> eInfoDictionaryTypes {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return T::Null;
            else if constexpr (std::is_same_v<V, bool>) return T::Bool;
            else if constexpr (std::is_same_v<V, std::int32_t>) return T::Int;
            else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) return T::IntArr;
            else if constexpr (std::is_same_v<V, InfoIntList>) return T::IntList;
            else if constexpr (std::is_same_v<V, float>) return T::Float;
            else if constexpr (std::is_same_v<V, std::vector<float>>) return T::FloatArr;
            else if constexpr (std::is_same_v<V, std::string>) return T::String;
            else if constexpr (std::is_same_v<V, v2d>) return T::v2d;
            else if constexpr (std::is_same_v<V, Ref<v3d>>) return v ? T::v3d : T::Null;
            else if constexpr (std::is_same_v<V, cPlayerID>) return T::cPlayerID;
            else if constexpr (std::is_same_v<V, std::vector<cPlayerID>>) return T::cPlayerIDArr;
            else if constexpr (std::is_same_v<V, Ref<cFoul>>) return v ? T::cFoul : T::Null;
            else if constexpr (std::is_same_v<V, cRange>) return T::cRange;
            else if constexpr (std::is_same_v<V, InfoEnum>) {
                if (!cStateInfo::isEnumType(v.type)) {
                    unknownInfoType(key, "InfoEnum",
                                    {{"type", static_cast<std::int32_t>(v.type)}, {"value", v.value}});
                }
                return v.type;
            } else if constexpr (std::is_same_v<V, Ref<cStateInfo>>) return v ? T::dictionary : T::Null;
            else unknownInfoType(key, typeName<V>(), nlohmann::json::object());
        },
        value);
}

void cMatchCodec::squishDictionary(const cStateInfo* dict) { squishDictionary(dict, squishList, 1); }

void cMatchCodec::squishDictionary(const cStateInfo* dict, Bytes& out) { squishDictionary(dict, out, 1); }

void cMatchCodec::squishDictionary(const cStateInfo* dict, Bytes& out, int depth) {
    if (!dict) {
        squish(0, out);
        return;
    }
    if (depth > MAX_DICTIONARY_DEPTH) {
        throw std::logic_error("cannot write state information nested deeper than " +
                               std::to_string(MAX_DICTIONARY_DEPTH) + " levels (does it contain itself?)");
    }
    checkWriteCount(dict->entries.size(), MAX_DICTIONARY_ENTRIES, "state information");
    squish(static_cast<std::int32_t>(dict->entries.size()), out);
    for (const cStateInfo::Entry& e : dict->entries) squishInfoValue(e.first, e.second, out, depth);
}

void cMatchCodec::squishInfoValue(const std::string& key, const InfoValue& value, Bytes& out, int depth) {
    const eInfoDictionaryTypes tag = GetInfoType(key, value);
    squishString(key, out);
    squish(static_cast<std::int32_t>(tag), out);
    switch (tag) {
        case T::Null: break;
        case T::Bool: squishBool(std::get<bool>(value), out); break;
        case T::Int: squish(std::get<std::int32_t>(value), out); break;
        case T::IntArr: squishArray(std::get<std::vector<std::int32_t>>(value), out); break;
        case T::IntList: squishIntList(std::get<InfoIntList>(value).items, out); break;
        case T::Float: squishFloat(std::get<float>(value), out); break;
        case T::FloatArr: squishFloatArray(std::get<std::vector<float>>(value), out); break;
        case T::String: squishString(std::get<std::string>(value), out); break;
        case T::v2d: {
            // The plane position, the form the reader decodes.
            const v2d& v = std::get<v2d>(value);
            writePlane(v.x, v.y, out);
            break;
        }
        case T::v3d: squishV3d(std::get<Ref<v3d>>(value), out); break;
        case T::cPlayerID: squishPlayerID(std::get<cPlayerID>(value), out); break;
        case T::cPlayerIDArr: squishPlayerIDArray(std::get<std::vector<cPlayerID>>(value), out); break;
        case T::cFoul: squishFoul(foulOf(value), out); break;
        case T::cRange: squishRange(std::get<cRange>(value), out); break;
        case T::dictionary: squishDictionary(std::get<Ref<cStateInfo>>(value), out, depth + 1); break;
        default: squishByte(std::get<InfoEnum>(value).value, out); break;  // the enumeration tags
    }
}

Ref<cStateInfo> cMatchCodec::unsquishDictionary() { return unsquishDictionary(1); }

Ref<cStateInfo> cMatchCodec::unsquishDictionary(int depth) {
    if (depth > MAX_DICTIONARY_DEPTH)
        throw StateFormatError("state information nested deeper than " + std::to_string(MAX_DICTIONARY_DEPTH) +
                               " levels");
    const std::int32_t count = unsquish();
    if (count < 1) return nullptr;
    if (count > MAX_DICTIONARY_ENTRIES)
        throw StateFormatError("bad count of state information entries: " + std::to_string(count) + " (limit " +
                               std::to_string(MAX_DICTIONARY_ENTRIES) + ")");
    need(static_cast<std::size_t>(count) * 4, "state information");  // a key length and a tag each at least
    Ref<cStateInfo> dict = makeRef<cStateInfo>();
    dict->entries.reserve(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        std::string key = unsquishString();
        const std::int32_t tag = unsquish();
        InfoValue value = unsquishInfoValue(tag, depth);
        if (dict->find(key)) throw StateFormatError("state information repeats the key \"" + key + "\"");
        dict->entries.emplace_back(std::move(key), std::move(value));
    }
    return dict;
}

InfoValue cMatchCodec::unsquishInfoValue(std::int32_t tag, int depth) {
    if (tag < 0 || tag > static_cast<std::int32_t>(T::dictionary))
        throw StateFormatError("unknown state information tag " + std::to_string(tag));
    const auto type = static_cast<eInfoDictionaryTypes>(tag);
    switch (type) {
        case T::Null: return InfoValue();
        case T::Bool: return InfoValue(std::in_place_type<bool>, unsquishBool());
        case T::Int: return InfoValue(std::in_place_type<std::int32_t>, unsquish());
        case T::IntArr: return InfoValue(std::in_place_type<std::vector<std::int32_t>>, unsquishArray());
        case T::IntList: return InfoValue(std::in_place_type<InfoIntList>, unsquishList());
        case T::Float: return InfoValue(std::in_place_type<float>, unsquishFloat());
        case T::FloatArr: return InfoValue(std::in_place_type<std::vector<float>>, unsquishFloatArray());
        case T::String: return InfoValue(std::in_place_type<std::string>, unsquishString());
        case T::v2d: {
            float x = 0.0f, y = 0.0f;
            readPlane(x, y);
            return InfoValue(std::in_place_type<v2d>, x, y);
        }
        case T::v3d: return InfoValue(std::in_place_type<Ref<v3d>>, unsquishV3d());
        case T::cPlayerID: return InfoValue(std::in_place_type<cPlayerID>, unsquishPlayerID());
        case T::cPlayerIDArr: return InfoValue(std::in_place_type<std::vector<cPlayerID>>, unsquishPlayerIDArray());
        case T::cFoul: return foulValue<InfoValue>(unsquishFoul());
        case T::cRange: return InfoValue(std::in_place_type<cRange>, unsquishRange());
        case T::dictionary: {
            Ref<cStateInfo> nested = unsquishDictionary(depth + 1);
            if (!nested) return InfoValue();  // sent empty, arrives missing
            return InfoValue(std::in_place_type<Ref<cStateInfo>>, std::move(nested));
        }
        default: return InfoValue(std::in_place_type<InfoEnum>, InfoEnum{type, unsquishByte()});
    }
}

// ---- Records ------------------------------------------------------------------

void cMatchCodec::squishNewSection(cRunSection* section) { squishNewSection(section, squishList); }

void cMatchCodec::squishNewSection(cRunSection* section, Bytes& out) {
    if (!section) throw std::logic_error("cannot write a run section: no section");
    if (!section->pos || !section->vel || !section->acc) {
        // Written piece by piece up to the missing vector, which throws.
        squishFloat(section->t, out);
        squishV2d(section->pos, out);
        squishV2d(section->vel, out);
        squishV2d(section->acc, out);
    }
    // The most written record of all (every run window of every message), so
    // its 13 bytes are filled in place: the float, then the three planes.
    putFloatLE(floatBytes.data(), section->t);
    std::uint8_t* p = grow(out, 13);
    std::memcpy(p, floatBytes.data(), 4);
    putPlane(p + 4, section->pos->vx, section->pos->vy);
    putPlane(p + 7, section->vel->vx, section->vel->vy);
    putPlane(p + 10, section->acc->vx, section->acc->vy);
    section->sentToClients = true;
}

void cMatchCodec::squishNewSections(const Ref<cRunSection>* first, std::size_t count) {
    if (count == 0) return;
    // A missing section or vector goes the one-at-a-time way, which writes up
    // to it and throws as it always did.
    for (std::size_t k = 0; k < count; ++k) {
        const cRunSection* section = first[k].get();
        if (!section || !section->pos || !section->vel || !section->acc) {
            for (std::size_t i = 0; i < count; ++i) squishNewSection(first[i], squishList);
            return;
        }
    }
    // The same 13 bytes a section as squishNewSection writes them, the room
    // for all made once instead of a resize for each.
    std::uint8_t* p = grow(squishList, 13 * count);
    for (std::size_t k = 0; k < count; ++k, p += 13) {
        cRunSection* section = first[k].get();
        putFloatLE(p, section->t);
        putPlane(p + 4, section->pos->vx, section->pos->vy);
        putPlane(p + 7, section->vel->vx, section->vel->vy);
        putPlane(p + 10, section->acc->vx, section->acc->vy);
        section->sentToClients = true;
    }
    // The last float written is kept, as squishNewSection keeps it.
    putFloatLE(floatBytes.data(), first[count - 1]->t);
}

namespace {

// The bits of a vector's plane part in one word: x low, y high. The two
// floats lie side by side, so on a little-endian machine the word is their
// eight bytes read at once.
// (The vector is not of standard layout, for its count's base, but its
// floats are laid out as written, which is all the test below asks.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(v3d, vy) == offsetof(v3d, vx) + sizeof(float), "x and y lie side by side");
#pragma GCC diagnostic pop
inline std::uint64_t planeBits(const v3d& v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v.vx, sizeof bits);
        return bits;
    } else {
        return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.vx)) |
               (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.vy)) << 32);
    }
}

// A run section's 13 bytes, as squishNewSection writes them.
void putRunSection(std::uint8_t* p, const cRunSection* s) {
    putFloatLE(p, s->t);
    putPlane(p + 4, s->pos->vx, s->pos->vy);
    putPlane(p + 7, s->vel->vx, s->vel->vy);
    putPlane(p + 10, s->acc->vx, s->acc->vy);
}

// Whether the kept bytes were made from these values: the section, its
// start time and the plane parts of its three vectors (all there).
[[gnu::always_inline]] inline bool sameRunBits(const EncodedRecords::RunSection& kept, const cRunSection* s,
                                               const v3d& pos, const v3d& vel, const v3d& acc) {
    return kept.section == s && kept.timeBits == std::bit_cast<std::uint32_t>(s->t) &&
           kept.planeBits[0] == planeBits(pos) && kept.planeBits[1] == planeBits(vel) &&
           kept.planeBits[2] == planeBits(acc);
}

// Encodes one section at p and keeps its bytes and bits; the section and its
// three vectors are there.
[[gnu::noinline]] void encodeKeptRunSection(std::uint8_t* p, const cRunSection* s,
                                            EncodedRecords::RunSection& kept) {
    putRunSection(p, s);
    kept.section = s;
    kept.timeBits = std::bit_cast<std::uint32_t>(s->t);
    kept.planeBits[0] = planeBits(*s->pos);
    kept.planeBits[1] = planeBits(*s->vel);
    kept.planeBits[2] = planeBits(*s->acc);
    std::memcpy(kept.bytes.data(), p, 13);
}

// Writes one section at p from what is kept for it, or encodes it and keeps
// it there; either way it is marked sent. The section and its three vectors
// are there.
[[gnu::always_inline]] inline void putKeptRunSection(std::uint8_t* p, cRunSection* s, const v3d& pos,
                                                     const v3d& vel, const v3d& acc,
                                                     EncodedRecords::RunSection& kept) {
    if (sameRunBits(kept, s, pos, vel, acc))
        std::memcpy(p, kept.bytes.data(), 13);
    else
        encodeKeptRunSection(p, s, kept);
    s->sentToClients = true;
}

bool hasVectors(const cRunSection* s) { return s && s->pos && s->vel && s->acc; }

}  // namespace

void cMatchCodec::squishNewSection(cRunSection* section, EncodedRecords::RunSection& kept) {
    if (!hasVectors(section)) {
        kept.section = nullptr;
        squishNewSection(section, squishList);  // writes up to what is missing and throws
        return;
    }
    putKeptRunSection(grow(squishList, 13), section, *section->pos, *section->vel, *section->acc, kept);
    std::memcpy(floatBytes.data(), kept.bytes.data(), 4);  // the last float written
}

void cMatchCodec::squishNewSections(const Ref<cRunSection>* first, std::size_t count, EncodedRecords::Person& kept,
                                    std::vector<bool*>* newlySent) {
    if (count == 0) return;
    // A window starts where the last one did or a few sections later, so what
    // was kept before its first section goes; the rest lines up with it. What
    // goes is passed over by the window's start and let go of a block at a
    // time, not moved down at every message.
    std::vector<EncodedRecords::RunSection>& w = kept.window;
    std::size_t from = kept.windowFrom;
    std::size_t at = from;
    while (at < w.size() && w[at].section != first[0].get()) ++at;
    if (at < w.size()) from = at;
    if (from >= EncodedRecords::WINDOW_PASSED_KEPT) {
        w.erase(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(from));
        from = 0;
    }
    kept.windowFrom = from;
    if (w.size() - from < count) w.resize(from + count);
    EncodedRecords::RunSection* entry = w.data() + from;
    const std::size_t start = squishList.size();
    std::uint8_t* p = grow(squishList, 13 * count);
    for (std::size_t k = 0; k < count; ++k, p += 13) {
        cRunSection* section = first[k].get();
        const v3d* pos = section ? section->pos.get() : nullptr;
        const v3d* vel = section ? section->vel.get() : nullptr;
        const v3d* acc = section ? section->acc.get() : nullptr;
        if (!pos || !vel || !acc) [[unlikely]] {
            // A missing section or vector: the room is given back and the
            // window written one section at a time, which writes up to it
            // (marking the same sections sent as were marked here) and throws.
            squishList.resize(start);
            kept.window.clear();
            kept.windowFrom = 0;
            squishNewSections(first, count);
            return;
        }
        if (newlySent && !section->sentToClients) newlySent->push_back(&section->sentToClients);
        putKeptRunSection(p, section, *pos, *vel, *acc, entry[k]);
    }
    // The last float written is kept, as squishNewSection keeps it.
    std::memcpy(floatBytes.data(), entry[count - 1].bytes.data(), 4);
}

Ref<cRunSection> cMatchCodec::unsquishNewSection() {
    need(13, "run section");
    const float t = unsquishFloat();
    Ref<v3d> pos = unsquishV2d();
    Ref<v3d> vel = unsquishV2d();
    Ref<v3d> acc = unsquishV2d();
    return cRunSection::cache.Get(t, pos, vel, acc);
}

void cMatchCodec::squishRotSection(cRotSection* section) { squishRotSection(section, squishList); }

void cMatchCodec::squishRotSection(cRotSection* section, Bytes& out) {
    if (!section) throw std::logic_error("cannot write a rotation section: no section");
    writeRotSection(section->t, section->ang, section->vel, section->acc, section->mode, out);
    section->sentToClients = true;
}

void cMatchCodec::squishRotSectionValues(float t, float ang, float vel, float acc, sectionModes mode) {
    writeRotSection(t, ang, vel, acc, mode, squishList);
}

void cMatchCodec::squishRotSections(cRotSection* const* sections, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        if (!sections[k]) throw std::logic_error("cannot write a rotation section: no section");
    if (count == 0) return;
    std::uint8_t* p = grow(squishList, 18 * count);
    for (std::size_t k = 0; k < count; ++k, p += 18) {
        cRotSection* s = sections[k];
        putRotSection(p, s->t, s->ang, s->vel, s->acc, s->mode);
        s->sentToClients = true;
    }
}

void cMatchCodec::writeRotSection(float t, float ang, float vel, float acc, sectionModes mode, Bytes& out) {
    putRotSection(grow(out, 18), t, ang, vel, acc, mode);
}

void cMatchCodec::putRotSection(std::uint8_t* p, float t, float ang, float vel, float acc, sectionModes mode) {
    // The four floats and the mode as squishFloat and squish write them, in
    // one piece; the last float written is kept as squishFloat keeps it.
    putFloatLE(p, t);
    putFloatLE(p + 4, ang);
    putFloatLE(p + 8, vel);
    putFloatLE(floatBytes.data(), acc);
    std::memcpy(p + 12, floatBytes.data(), 4);
    const auto m = static_cast<std::int32_t>(mode);
    const std::int32_t u16 = m == -1 ? BYTES_SQUISH_MINUS_ONE : m;
    p[16] = static_cast<std::uint8_t>((u16 / 256) & 0xFF);
    p[17] = static_cast<std::uint8_t>(u16 & 0xFF);
    ++squishIdx;
}

Ref<cRotSection> cMatchCodec::unsquishRotSection() {
    need(18, "rotation section");
    const float t = unsquishFloat();
    const float ang = unsquishFloat();
    const float vel = unsquishFloat();
    const float acc = unsquishFloat();
    const std::int32_t mode = unsquish();
    if (mode < 0 || mode > static_cast<std::int32_t>(sectionModes::facePlayer))
        throw StateFormatError("unknown rotation section mode " + std::to_string(mode));
    Ref<cRotSection> s = cRotSection::cache.Get();
    s->t = t;
    s->ang = ang;
    s->vel = vel;
    s->acc = acc;
    s->mode = static_cast<sectionModes>(mode);
    return s;
}

void cMatchCodec::squishCurveSection(cCurveSection* section) { squishCurveSection(section, squishList); }

void cMatchCodec::squishCurveSection(cCurveSection* section, Bytes& out) {
    if (!section) throw std::logic_error("cannot write a curve section: no section");
    if (!section->pos || !section->vel || !section->force) {
        // Written piece by piece up to the missing vector, which throws.
        squishFloat(section->t, out);
        squishV3d(section->pos, out);
        squishV3d(section->vel, out);
        squishV3d(section->force, out);
    }
    // Every message carries the last minute of flight, so the 19 bytes go out
    // in one piece: the float, then each vector's plane and height; the last
    // float and height encoded are kept as their writers keep them.
    putFloatLE(floatBytes.data(), section->t);
    std::uint8_t* p = grow(out, 19);
    std::memcpy(p, floatBytes.data(), 4);
    p += 4;
    for (const v3d* v : {section->pos.get(), section->vel.get(), section->force.get()}) {
        putPlane(p, v->vx, v->vy);
        const std::int32_t cm = truncToInt(v->vz * 100.0f);
        shortBytes[0] = static_cast<std::uint8_t>(cm & 0xFF);
        shortBytes[1] = static_cast<std::uint8_t>((cm >> 8) & 0xFF);
        p[3] = shortBytes[0];
        p[4] = shortBytes[1];
        p += 5;
    }
    section->sentToClients = true;
}

Ref<cCurveSection> cMatchCodec::unsquishCurveSection() {
    need(19, "curve section");
    const float t = unsquishFloat();
    Ref<v3d> pos = unsquishV3d();
    Ref<v3d> vel = unsquishV3d();
    Ref<v3d> force = unsquishV3d();
    return makeRef<cCurveSection>(t, pos, vel, force);
}

void cMatchCodec::squishP3D(p3d* piece) { squishP3D(piece, squishList); }

namespace {

// A 3D vector as squishV3d writes it, five bytes: the plane, then the height
// in centimetres, lowest byte first. Gives the centimetres.
[[gnu::always_inline]] inline std::int32_t putV3d(std::uint8_t* p, const v3d* v) {
    putPlane(p, v->vx, v->vy);
    const std::int32_t cm = truncToInt(v->vz * 100.0f);
    p[3] = static_cast<std::uint8_t>(cm & 0xFF);
    p[4] = static_cast<std::uint8_t>((cm >> 8) & 0xFF);
    return cm;
}

}  // namespace

// Every message carries the last minute of flight (some 80,000 pieces and
// curve sections a match), so a piece with all its vectors and sections goes
// out in one piece of room: the bytes of squishV3d, squishFloat, squish and
// squishCurveSection in their order, each section marked sent, the last float
// and height kept as those writers keep them. Anything missing is left to
// the field-by-field way (false), which writes up to it and throws.
bool cMatchCodec::writeWholeP3D(p3d* piece, Bytes& out) {
    if (!piece->kickPosition || !piece->kickVelocity) return false;
    for (const Ref<cCurveSection>& s : piece->sections)
        if (!s || !s->pos || !s->vel || !s->force) return false;
    const std::size_t n = piece->sections.size();
    std::uint8_t* p = grow(out, 5 + 5 + 4 + 4 + 2 + 19 * n + 4);
    std::int32_t cm = putV3d(p, piece->kickPosition.get());
    cm = putV3d(p + 5, piece->kickVelocity.get());
    putFloatLE(p + 10, piece->friction);
    putFloatLE(p + 14, piece->airFriction);
    const auto count = static_cast<std::int32_t>(n);
    const std::int32_t u16 = count == -1 ? BYTES_SQUISH_MINUS_ONE : count;
    p[18] = static_cast<std::uint8_t>((u16 / 256) & 0xFF);
    p[19] = static_cast<std::uint8_t>(u16 & 0xFF);
    ++squishIdx;
    p += 20;
    for (const Ref<cCurveSection>& s : piece->sections) {
        cCurveSection* section = s.get();
        putFloatLE(p, section->t);
        putV3d(p + 4, section->pos.get());
        putV3d(p + 9, section->vel.get());
        cm = putV3d(p + 14, section->force.get());
        section->sentToClients = true;
        p += 19;
    }
    putFloatLE(p, piece->t);
    putFloatLE(floatBytes.data(), piece->t);
    shortBytes[0] = static_cast<std::uint8_t>(cm & 0xFF);
    shortBytes[1] = static_cast<std::uint8_t>((cm >> 8) & 0xFF);
    return true;
}

void cMatchCodec::squishP3D(p3d* piece, Bytes& out) {
    if (!piece) throw std::logic_error("cannot write a flight piece: no piece");
    checkWriteCount(piece->sections.size(), MAX_LIST_COUNT, "a flight piece's curve sections");
    if (piece->player && (piece->player->playerNum & 0xFF) == 0) {
        // Its byte would read as "no holder" and the team byte after it as the next field.
        throw std::logic_error("cannot write a flight piece held by player number " +
                               std::to_string(piece->player->playerNum));
    }
    if (!writeWholeP3D(piece, out)) {
        // A missing vector or section: written field by field up to it, which throws.
        squishV3d(piece->kickPosition, out);
        squishV3d(piece->kickVelocity, out);
        squishFloat(piece->friction, out);
        squishFloat(piece->airFriction, out);
        squish(static_cast<std::int32_t>(piece->sections.size()), out);
        for (const Ref<cCurveSection>& s : piece->sections) squishCurveSection(s, out);
        squishFloat(piece->t, out);
    }
    if (piece->player) squishPlayerRef(piece->player, "a flight piece's holder", out);
    else squishByte(0, out);
}

namespace {

// The bits a piece's bytes up to its holder are made from, in the order of
// EncodedRecords::Piece, visited one by one; false from the visitor, or a
// missing vector or section, stops the walk and gives false.
template <class Visit>
bool visitPieceBits(const p3d* piece, Visit&& visit) {
    auto v3 = [&](const v3d* v) {
        return v && visit(std::bit_cast<std::uint32_t>(v->vx)) && visit(std::bit_cast<std::uint32_t>(v->vy)) &&
               visit(std::bit_cast<std::uint32_t>(v->vz));
    };
    if (!v3(piece->kickPosition.get()) || !v3(piece->kickVelocity.get()) ||
        !visit(std::bit_cast<std::uint32_t>(piece->friction)) ||
        !visit(std::bit_cast<std::uint32_t>(piece->airFriction)) ||
        !visit(static_cast<std::uint32_t>(piece->sections.size())))
        return false;
    for (const Ref<cCurveSection>& s : piece->sections)
        if (!s || !visit(std::bit_cast<std::uint32_t>(s->t)) || !v3(s->pos.get()) || !v3(s->vel.get()) ||
            !v3(s->force.get()))
            return false;
    return visit(std::bit_cast<std::uint32_t>(piece->t));
}

bool sameBits(const p3d* piece, const std::vector<std::uint32_t>& bits) {
    if (bits.size() != 10 + 10 * piece->sections.size()) return false;
    const std::uint32_t* b = bits.data();
    return visitPieceBits(piece, [&](std::uint32_t x) { return *b++ == x; });
}

}  // namespace

namespace {

// Notes, before anything is written, every curve section of the piece not
// marked sent yet.
void noteUnsent(const p3d* piece, std::vector<bool*>* newlySent) {
    if (!piece || !newlySent) return;
    for (const Ref<cCurveSection>& s : piece->sections)
        if (s && !s->sentToClients) newlySent->push_back(&s->sentToClients);
}

}  // namespace

void cMatchCodec::squishKeptP3D(p3d* piece, std::vector<bool*>* newlySent) {
    if (!piece || piece->sections.size() > static_cast<std::size_t>(MAX_LIST_COUNT) ||
        (piece->player && (piece->player->playerNum & 0xFF) == 0)) {
        noteUnsent(piece, newlySent);
        squishP3D(piece, squishList);  // refuses, as it always did
        return;
    }
    EncodedRecords::Piece& kept = encoded.keptPiece(piece);
    if (sameBits(piece, kept.bits)) {
        // writeWholeP3D's bytes, marks, integer count and kept float and height;
        // every section is there (sameBits says so).
        squishList.insert(squishList.end(), kept.bytes.begin(), kept.bytes.end());
        for (const Ref<cCurveSection>& s : piece->sections) {
            if (newlySent && !s->sentToClients) newlySent->push_back(&s->sentToClients);
            s->sentToClients = true;
        }
        ++squishIdx;
        std::memcpy(floatBytes.data(), kept.bytes.data() + kept.bytes.size() - 4, 4);
        shortBytes = kept.lastHeight;
    } else {
        noteUnsent(piece, newlySent);
        const std::size_t at = squishList.size();
        if (!writeWholeP3D(piece, squishList)) {
            kept.bits.clear();
            squishP3D(piece, squishList);  // writes up to what is missing and throws
            return;
        }
        kept.bytes.assign(squishList.begin() + static_cast<std::ptrdiff_t>(at), squishList.end());
        kept.bits.clear();
        visitPieceBits(piece, [&](std::uint32_t x) {
            kept.bits.push_back(x);
            return true;
        });
        kept.lastHeight = shortBytes;
    }
    if (piece->player) squishPlayerRef(piece->player, "a flight piece's holder", squishList);
    else squishByte(0, squishList);
}

Ref<p3d> cMatchCodec::unsquishP3D() {
    Ref<v3d> pos = unsquishV3d();
    Ref<v3d> vel = unsquishV3d();
    const float friction = unsquishFloat();
    const float airFriction = unsquishFloat();
    const std::int32_t n = readCount(MAX_LIST_COUNT, 19, "curve sections");
    std::vector<Ref<cCurveSection>> sections;
    sections.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) sections.push_back(unsquishCurveSection());
    const float t = unsquishFloat();
    cPlayer* holder = nullptr;
    if (const std::int32_t num = unsquishByte(); num != 0) {
        const TeamID side = unsquishHomeAway();
        holder = findPlayer(side, num, "a flight piece's holder");
    }

    // Default force; the constructor keeps copies of pos and vel.
    Ref<p3d> piece = makeRef<p3d>(pos, vel, nullptr);
    // The kick values stay as sent: the server's piece has already had its
    // ground bounce, and a second one here would change the velocity.
    v3d::copy(pos, piece->kickPosition);
    v3d::copy(vel, piece->kickVelocity);
    v3d::cache.Add(pos);
    v3d::cache.Add(vel);
    // A new piece has no sections: the decoded list becomes its own.
    if (piece->sections.empty()) piece->sections = std::move(sections);
    else
        for (Ref<cCurveSection>& s : sections) piece->sections.push_back(std::move(s));
    piece->friction = friction;
    piece->airFriction = airFriction;
    piece->t = t;
    piece->player = holder;
    return piece;
}

void cMatchCodec::SquishPlayerAnimation(cPlayerAnimation* animation) { SquishPlayerAnimation(animation, squishList); }

void cMatchCodec::SquishPlayerAnimation(cPlayerAnimation* animation, Bytes& out) {
    if (!animation) throw std::logic_error("cannot write a player animation: no animation");
    if (animation->hasContactPos && !animation->contactPos)
        throw std::logic_error("cannot write a player animation: it has a contact point but no position");
    if (animation->hasStartPos && !animation->startPos)
        throw std::logic_error("cannot write a player animation: it has a start point but no position");
    squish(static_cast<std::int32_t>(animation->animationID), out);
    squishFloat(animation->time, out);
    const bool hasTarget = animation->targetPos != nullptr;
    squishBool(hasTarget, out);
    if (hasTarget) squishV3d(animation->targetPos, out);
    squishBool(animation->mirror, out);
    squishBool(animation->hasContactPos, out);
    if (animation->hasContactPos) squishV3d(animation->contactPos, out);
    squishBool(animation->hasStartPos, out);
    if (animation->hasStartPos) squishV3d(animation->startPos, out);
    squish(animation->celebrationType, out);
    animation->sentToClients = true;
}

Ref<cPlayerAnimation> cMatchCodec::UnsquishPlayerAnimation(cPlayer* player) {
    const std::int32_t id = unsquish();
    if (id < static_cast<std::int32_t>(PlayerAnimation::NONE) ||
        id > static_cast<std::int32_t>(PlayerAnimation::PASS_STRAIGHT2))
        throw StateFormatError("unknown player animation " + std::to_string(id));
    const float time = unsquishFloat();
    Ref<v3d> target;
    if (unsquishBool()) target = unsquishV3d();
    const bool mirror = unsquishBool();
    const bool hasContactPos = unsquishBool();
    Ref<v3d> contactPos;
    if (hasContactPos) contactPos = unsquishV3d();
    const bool hasStartPos = unsquishBool();
    Ref<v3d> startPos;
    if (hasStartPos) startPos = unsquishV3d();
    const std::int32_t celebrationType = unsquish();

    const auto animID = static_cast<PlayerAnimation>(id);
    Ref<cPlayerAnimation> animation = makeRef<cPlayerAnimation>(animID, time);
    animation->targetPos = target;
    animation->mirror = mirror;
    animation->hasContactPos = hasContactPos;
    animation->contactPos = contactPos;
    animation->hasStartPos = hasStartPos;
    animation->startPos = startPos;
    animation->celebrationType = celebrationType;
    // The server times a dive by when the keeper reaches the ball; the clip
    // starts that long before. A dive without a target has nothing to time.
    if (animID == PlayerAnimation::DIVE_START && target) {
        animation->time -=
            PlayerAnimationData::instance().keeperDiveLength.GetDiveTime(std::fabs(target->vy), target->vz);
    }
    if (player) addPlayerAnimation(player, animation);
    return animation;
}

// ---- Unused forms -------------------------------------------------------------

void cMatchCodec::squishHalf(float value) { squishHalf(value, squishList); }

void cMatchCodec::squishHalf(float value, Bytes& out) { squish(roundHalfEven(value * 100.0f), out); }

float cMatchCodec::unsquishHalf() { return static_cast<float>(unsquish()) / 100.0f; }

void cMatchCodec::oldSquishCoord(float value) { oldSquishCoord(value, squishList); }

void cMatchCodec::oldSquishCoord(float value, Bytes& out) { squish(truncToInt((value + 100.0f) * 100.0f), out); }

float cMatchCodec::oldUnsquishCoord() { return static_cast<float>(unsquish()) * 0.01f - 100.0f; }

}  // namespace ME
