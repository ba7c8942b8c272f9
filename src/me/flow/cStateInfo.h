#pragma once
// The information of an engine state: a text-keyed dictionary of typed
// values (the restart keys, the player on a touch, the foul to judge ...).
//
// Entries keep their insertion order, which is the order in which the state
// byte format writes them; replacing the value of an existing key keeps its
// place. A dictionary is a shared object: a saved state holds the match's very
// dictionary, so handlers that build the next state's information make a new
// one rather than editing one that may already be saved.
//
// The kinds of value are those the state byte format can carry; each kind has
// its tag (eInfoDictionaryTypes). Enumerations travel as their tag and number.
#include "me/flow/cPlayerID.h"
#include "me/flow/engineStates.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/cFoul.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ME {

class cStateInfo;

// Value tags of the state information; the numbers travel in state messages.
enum class eInfoDictionaryTypes : std::int32_t {
    Null = 0,
    Bool = 1,
    Int = 2,
    IntArr = 3,
    IntList = 4,
    Float = 5,
    FloatArr = 6,
    String = 7,
    v2d = 8,
    v3d = 9,
    cPlayerID = 10,
    cPlayerIDArr = 11,
    cFoul = 12,
    cRange = 13,
    fkType = 14,
    gkType = 15,
    kkType = 16,
    celebType = 17,
    throwInType = 18,
    freeKickTypes = 19,
    playerAnim = 20,
    keeperKickStates = 21,
    teamID = 22,
    shotTypes = 23,
    dictionary = 24
};

// An enumeration value (tags 14 to 23): which enumeration, and its number.
struct InfoEnum {
    eInfoDictionaryTypes type = eInfoDictionaryTypes::teamID;
    std::int32_t value = 0;

    bool operator==(const InfoEnum&) const = default;
};

// A growable integer list, kept apart from a fixed integer array because the
// two travel under different tags.
struct InfoIntList {
    std::vector<std::int32_t> items;

    bool operator==(const InfoIntList&) const = default;
};

// One value. std::monostate is the missing value (tag Null).
using InfoValue = std::variant<std::monostate, bool, std::int32_t, std::vector<std::int32_t>, InfoIntList, float,
                               std::vector<float>, std::string, v2d, Ref<v3d>, cPlayerID, std::vector<cPlayerID>,
                               Ref<cFoul>, cRange, InfoEnum, Ref<cStateInfo>>;

class cStateInfo : public RefCounted {
public:
    using Entry = std::pair<std::string, InfoValue>;

    std::vector<Entry> entries;  // in insertion order

    cStateInfo() = default;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool has(const std::string& key) const { return find(key) != nullptr; }

    // The value under the key, or none.
    const InfoValue* find(const std::string& key) const;
    InfoValue* find(const std::string& key);

    // Stores the value, in place when the key exists, else at the end.
    void set(const std::string& key, InfoValue value);
    void setTeam(const std::string& key, TeamID team);
    void setEnum(const std::string& key, eInfoDictionaryTypes type, std::int32_t value);
    // Whether the key was there.
    bool remove(const std::string& key);

    // Typed reads. A handler that needs a key its state lacks, or finds a
    // value of another kind there, is an engine fault: these throw
    // std::out_of_range naming the key.
    bool getBool(const std::string& key) const;
    std::int32_t getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    const std::string& getString(const std::string& key) const;
    Ref<v3d> getV3d(const std::string& key) const;
    cPlayerID getPlayerID(const std::string& key) const;
    TeamID getTeam(const std::string& key) const;
    std::int32_t getEnum(const std::string& key, eInfoDictionaryTypes type) const;
    Ref<cStateInfo> getDictionary(const std::string& key) const;

    // The same reads that answer none when the key is missing or holds
    // another kind of value.
    std::optional<std::int32_t> tryInt(const std::string& key) const;
    std::optional<TeamID> tryTeam(const std::string& key) const;
    Ref<v3d> tryV3d(const std::string& key) const;

    // The tag of a value.
    static eInfoDictionaryTypes typeOf(const InfoValue& value);
    // Whether the tag is one of the enumeration tags (14 to 23).
    static bool isEnumType(eInfoDictionaryTypes type);
};

}  // namespace ME
