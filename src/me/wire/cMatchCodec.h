#pragma once
// The engine state byte format: the encoders ("squish") and decoders
// ("unsquish") of the values and records a match server sends its clients,
// one message per engine state. The match derives from this class, so every
// operation is reached as cMatch::squish... / cMatch::unsquish...
//
// Byte order: 16-bit integers big-endian (0x7FFF stands for -1), floats and
// heights little-endian; nothing is aligned or padded. Precision is traded
// for size: heights in centimetres, plane positions in sixteenths of a metre.
//
// Writers append to `squishList`, or to a byte list the caller passes (the
// side blocks). Readers read `squishArr` at `squishIdx` and move the cursor.
// One writer and one reader per match; neither is re-entrant.
//
// Received bytes come from the network, so every reader is bounds-checked
// and refuses what the writer can never produce: a block that ends early, a
// count or a nesting depth beyond the limits below, an unknown value tag or
// enumeration value, a player the match does not have. Refusal throws
// StateFormatError; nothing is ever read outside the block. The writer, in
// turn, refuses (std::logic_error) to write what the reader would refuse, so
// a bad value fails loudly where it was made and never corrupts a stream.
#include "me/flow/cPlayerID.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/Ref.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/meConst.h"
#include "me/wire/EncodedRecords.h"
#include "me/wire/StateFormatError.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ME {

class cCurveSection;
class cFoul;
class cPlayer;
class cPlayerAnimation;
class cRotSection;
class cRunSection;
class p3d;
struct v3d;

class cMatchCodec {
public:
    using Bytes = std::vector<std::uint8_t>;
    using eInfoDictionaryTypes = ME::eInfoDictionaryTypes;

    // The 16-bit pattern that stands for -1.
    static constexpr std::int32_t BYTES_SQUISH_MINUS_ONE = 32767;

    // Limits of both ends. The engine writes far less (a dictionary holds a
    // handful of entries nested at most two deep; a run window some twenty
    // sections; a flight piece a few dozen arcs; a player id list at most the
    // 22 players on the pitch), so these only stop corrupt or hostile input
    // from making the reader allocate or recurse without end.
    static constexpr std::int32_t MAX_LIST_COUNT = 4096;          // arrays, lists, curve sections
    static constexpr std::int32_t MAX_TEXT_LENGTH = 32766;        // the largest count the wire carries
    static constexpr std::int32_t MAX_DICTIONARY_ENTRIES = 1024;  // per dictionary
    static constexpr int MAX_DICTIONARY_DEPTH = 16;               // the outermost dictionary is depth 1
    static constexpr std::int32_t MAX_PLAYER_ID_COUNT = 255;      // its count is one byte

    // Writer output; emptied at the start of each state message.
    Bytes squishList;
    // Reader input.
    Bytes squishArr;
    // Reader: position of the next read in squishArr. Writer: counts the
    // 16-bit integers written (a counter only, not part of the output).
    std::int32_t squishIdx = 0;
    // The last float and the last height encoded.
    std::array<std::uint8_t, 4> floatBytes{};
    std::array<std::uint8_t, 2> shortBytes{};
    // Length of the last text written.
    std::int32_t totalBytesToSquish = 0;
    // The bytes of the run sections and flight pieces written so far, for
    // the writers below that copy what did not change (a cache only, not
    // part of the output).
    EncodedRecords encoded;

    cMatchCodec() = default;
    virtual ~cMatchCodec() = default;

    // Start of a message: a new empty output list, cursor 0.
    void beginSquish();
    // Start of a decode: the block to read (copied), cursor 0.
    void beginUnsquish(std::span<const std::uint8_t> block);
    // Number of bytes of squishArr not read yet.
    std::size_t unsquishRemaining() const;

    // Developer trace hook; does nothing.
    static void print(const std::string&) {}

    // ---- Primitives --------------------------------------------------------

    // Integer, 2 bytes big-endian; -1 travels as 0x7FFF. Reads -1 or 0..65535.
    void squish(std::int32_t value);
    void squish(std::int32_t value, Bytes& out);
    std::int32_t unsquish();
    // The integer at a byte index of a block (message headers); no cursor.
    static std::int32_t unsquish(std::span<const std::uint8_t> block, std::int32_t index);

    // Small integer, its low 8 bits. Reads 0..255.
    void squishByte(std::int32_t value);
    void squishByte(std::int32_t value, Bytes& out);
    std::int32_t unsquishByte();

    // Flag: 1 or 0. Reads true only for 1.
    void squishBool(bool value);
    void squishBool(bool value, Bytes& out);
    bool unsquishBool();

    // Team byte: 0 for HOME, 1 for any other side. Reads HOME for 0, else AWAY.
    void squishHomeAway(TeamID team);
    void squishHomeAway(TeamID team, Bytes& out);
    TeamID unsquishHomeAway();

    // IEEE-754 single, 4 bytes little-endian, bit for bit.
    void squishFloat(float value);
    void squishFloat(float value, Bytes& out);
    float unsquishFloat();
    // The float at a byte index of a block (message headers); no cursor.
    static float unsquishFloat(std::span<const std::uint8_t> block, std::int32_t index);

    // Height: whole centimetres (truncated), signed 16-bit little-endian;
    // beyond +-327.67 m it wraps.
    void squishCoord(float metres);
    void squishCoord(float metres, Bytes& out);
    float unsquishCoord();

    // Plane position of a vector, 3 bytes: x and y in sixteenths of a metre,
    // truncated toward lower values, offset by 128 m; z is not sent. Reads a
    // pooled vector with z = 0.
    void squishV2d(v3d* vec);
    void squishV2d(v3d* vec, Bytes& out);
    Ref<v3d> unsquishV2d();

    // 2D value, 4 bytes: two integers, x and y in centimetres rounded half
    // to even. The integer encoding carries 0 to 655.35 m only.
    void squishV2d(const v2d& vec);
    void squishV2d(const v2d& vec, Bytes& out);
    v2d unsquishV2dCm();

    // 3D vector, 5 bytes: plane position, then height.
    void squishV3d(v3d* vec);
    void squishV3d(v3d* vec, Bytes& out);
    Ref<v3d> unsquishV3d();

    // RGBA colour (channels 0..1), 2 bytes: four 4-bit channels r, g, b, a
    // from the top, each channel x 15 rounded half to even.
    void SquishColor(const std::array<float, 4>& rgba);
    void SquishColor(const std::array<float, 4>& rgba, Bytes& out);
    std::array<float, 4> unsquishColor();

    // Text: integer length n, then n ASCII bytes. Every character outside
    // ASCII (the text is UTF-8) becomes '?', one per UTF-16 unit it would
    // take (two for characters beyond the basic plane), and so does every
    // byte that is not valid UTF-8. Received bytes above 127 read as '?'.
    void squishString(const std::string& text);
    void squishString(const std::string& text, Bytes& out);
    std::string unsquishString();

    // Integer array and integer list: integer count, then the integers.
    void squishArray(std::span<const std::int32_t> values);
    void squishArray(std::span<const std::int32_t> values, Bytes& out);
    std::vector<std::int32_t> unsquishArray();
    void squishIntList(std::span<const std::int32_t> values);
    void squishIntList(std::span<const std::int32_t> values, Bytes& out);
    InfoIntList unsquishList();

    // Float array: integer count, then the floats.
    void squishFloatArray(std::span<const float> values);
    void squishFloatArray(std::span<const float> values, Bytes& out);
    std::vector<float> unsquishFloatArray();

    // Player id, 2 bytes: player number (low 8 bits), team byte.
    void squishPlayerID(const cPlayerID& id);
    void squishPlayerID(const cPlayerID& id, Bytes& out);
    cPlayerID unsquishPlayerID();

    // Player id array: one-byte count (at most 255), then the ids.
    void squishPlayerIDArray(std::span<const cPlayerID> ids);
    void squishPlayerIDArray(std::span<const cPlayerID> ids, Bytes& out);
    std::vector<cPlayerID> unsquishPlayerIDArray();

    // Foul, 5 bytes: tackled player's number and team byte, tackler's number
    // and team byte, tackle type. The reader finds both players in the match.
    void squishFoul(const cFoul* foul);
    void squishFoul(const cFoul* foul, Bytes& out);
    Ref<cFoul> unsquishFoul();

    // Range, 8 bytes: floats min and max.
    void squishRange(const cRange& range);
    void squishRange(const cRange& range, Bytes& out);
    cRange unsquishRange();

    // Tagged dictionary: integer entry count (0 for none), then per entry in
    // order: key text, integer tag, payload. An empty dictionary is written
    // like a missing one and both read back as none.
    void squishDictionary(const cStateInfo* dict);
    void squishDictionary(const cStateInfo* dict, Bytes& out);
    Ref<cStateInfo> unsquishDictionary();

    // The tag of a value, by its exact type. A value the format cannot carry
    // (an enumeration record with a tag that is not an enumeration tag, or a
    // kind of value the writer does not know) throws std::logic_error with
    // "Unknown Info Type - Key: <key> Type: <type> Value: <JSON>".
    static eInfoDictionaryTypes GetInfoType(const std::string& key, const InfoValue& value);

    // ---- Records -----------------------------------------------------------
    // Each writer marks the record sent to clients.

    // Run section, absolute form, 13 bytes: float t; plane positions of pos,
    // vel and acc (heights read as 0). Read from the section pool.
    void squishNewSection(cRunSection* section);
    void squishNewSection(cRunSection* section, Bytes& out);
    // A run of consecutive sections of a list, each as squishNewSection writes
    // it, into one piece of room made at once (the run windows of a message).
    void squishNewSections(const Ref<cRunSection>* first, std::size_t count);
    // The same bytes and marks as the two above, taking a section's bytes
    // from what the person block last wrote where the section's values are
    // those the bytes were made from, and leaving there what it wrote.
    void squishNewSection(cRunSection* section, EncodedRecords::RunSection& kept);
    // With `newlySent`, the sent mark of each section this marks that was not
    // marked before goes onto that list (for a writer that takes its marks
    // back when the message fails).
    void squishNewSections(const Ref<cRunSection>* first, std::size_t count, EncodedRecords::Person& kept,
                           std::vector<bool*>* newlySent = nullptr);
    Ref<cRunSection> unsquishNewSection();

    // Rotation section, 18 bytes: floats t, ang, vel, acc; integer mode.
    void squishRotSection(cRotSection* section);
    void squishRotSection(cRotSection* section, Bytes& out);
    Ref<cRotSection> unsquishRotSection();
    // The same 18 bytes from the values alone, for a section that exists only
    // as a copy would be made (so there is no record to mark).
    void squishRotSectionValues(float t, float ang, float vel, float acc, sectionModes mode);
    // Sections of a list, each as squishRotSection writes it (a missing one
    // refused before anything is written), into one piece of room made at once.
    void squishRotSections(cRotSection* const* sections, std::size_t count);

    // Curve section of a flight, 19 bytes: float t; 3D vectors pos, vel, force.
    void squishCurveSection(cCurveSection* section);
    void squishCurveSection(cCurveSection* section, Bytes& out);
    Ref<cCurveSection> unsquishCurveSection();

    // Flight piece: 3D vectors kickPosition and kickVelocity; floats friction
    // and airFriction; integer count and the curve sections; float t; the
    // holder's number (0 for none) and, for a holder, the team byte.
    void squishP3D(p3d* piece);
    void squishP3D(p3d* piece, Bytes& out);
    // squishP3D's bytes up to the holder in one piece of room, where nothing
    // is missing (false, writing nothing, otherwise).
    bool writeWholeP3D(p3d* piece, Bytes& out);
    // squishP3D's bytes and marks into squishList, the bytes up to the holder
    // taken from `encoded` where the piece's values are those they were made
    // from (between encoded.startFlight() and finishFlight()).
    // With `newlySent`, the sent mark of each curve section the piece has that
    // was not marked before goes onto that list, as squishNewSections does.
    void squishKeptP3D(p3d* piece, std::vector<bool*>* newlySent = nullptr);
    Ref<p3d> unsquishP3D();

    // Player animation: integer animationID (NONE as 0x7FFF); float time;
    // flag and 3D vector targetPos; flag mirror; flag and 3D vector
    // contactPos; flag and 3D vector startPos; integer celebrationType.
    void SquishPlayerAnimation(cPlayerAnimation* animation);
    void SquishPlayerAnimation(cPlayerAnimation* animation, Bytes& out);
    // Reads one animation. A keeper's DIVE_START with a target starts
    // earlier by the dive time to that target. With a player, the animation
    // is handed to him (addPlayerAnimation).
    Ref<cPlayerAnimation> UnsquishPlayerAnimation(cPlayer* player);

    // ---- Forms nothing in the state message uses ---------------------------

    // Integer of value x 100 rounded half to even; read back / 100.
    void squishHalf(float value);
    void squishHalf(float value, Bytes& out);
    float unsquishHalf();
    // Integer of (value + 100) x 100, truncated; read back x 0.01 - 100.
    void oldSquishCoord(float value);
    void oldSquishCoord(float value, Bytes& out);
    float oldUnsquishCoord();

protected:
    // What the readers need of the match they belong to.
    //
    // The player with the number in that side's player cache, or none.
    virtual cPlayer* findPlayerByNumber(TeamID side, std::int32_t playerNum) = 0;
    // Hands a received animation to the player (his own blending insert).
    virtual void addPlayerAnimation(cPlayer* player, cPlayerAnimation* animation) = 0;

private:
    // Guards a read of n bytes at the cursor (taken for every field read, so
    // the test is inline and only the refusal is out of line).
    void need(std::size_t n, const char* what) const {
        if (squishIdx < 0 || static_cast<std::size_t>(squishIdx) > squishArr.size() ||
            squishArr.size() - static_cast<std::size_t>(squishIdx) < n)
            refuseShortRead(n, what);
    }
    [[noreturn]] void refuseShortRead(std::size_t n, const char* what) const;
    // A count read from the wire, refused when negative, above max, or when
    // count x minBytesEach exceeds what is left of the block.
    std::int32_t readCount(std::int32_t max, std::size_t minBytesEach, const char* what);
    // Writer side of the same limits.
    static void checkWriteCount(std::size_t count, std::size_t max, const char* what);

    void writePlane(float x, float y, Bytes& out);
    void writeRotSection(float t, float ang, float vel, float acc, sectionModes mode, Bytes& out);
    void putRotSection(std::uint8_t* p, float t, float ang, float vel, float acc, sectionModes mode);
    void readPlane(float& x, float& y);
    // The raw 16 bits at the cursor, 0..65535 (0x7FFF not mapped).
    std::int32_t readU16();

    void squishDictionary(const cStateInfo* dict, Bytes& out, int depth);
    Ref<cStateInfo> unsquishDictionary(int depth);
    void squishInfoValue(const std::string& key, const InfoValue& value, Bytes& out, int depth);
    InfoValue unsquishInfoValue(std::int32_t tag, int depth);
    cPlayer* findPlayer(TeamID side, std::int32_t playerNum, const char* what);
    void squishPlayerRef(const cPlayer* player, const char* what, Bytes& out);
};

}  // namespace ME
