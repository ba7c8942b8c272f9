#pragma once
// The rules every stored customer record keeps, in one place for both ends:
// the backend checks every write against them before it stores anything,
// and the client checks the profile it saves before sending it. A record
// that keeps them is one the client reads whole (the same typed reading the
// customer-data load does), with bounded texts and lists, balances and
// counts that are not negative, a line-up of owned players each named once,
// and at most four timed pack slots.
//
// A profile save (the club, tactics and stadium the client edits) keeps
// further rules against the stored document: it holds only those three
// members; the club and the stadium name only members such records have; a cosmetic it changes to
// is one the user owns (pitch lines and nets: ids 1 to 9 for every club;
// the fireworks: no change); and the club's totals, which results change, stay
// as the backend counted them. The balances, the season's and division's
// results and the rest of the document are written by the backend's own
// operations only.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace GVX {

struct UserDataSchema {
    static constexpr std::size_t MaxClubNameCharacters = 60;
    static constexpr std::size_t MaxStadiumNameCharacters = 60;
    static constexpr std::size_t MaxManagerNameCharacters = 20;
    // Any other text of the document, in bytes.
    static constexpr std::size_t MaxTextBytes = 4096;
    // The whole record, as JSON text (about: texts and numbers counted).
    static constexpr std::size_t MaxRecordBytes = 512 * 1024;
    // A profile save's JSON text.
    static constexpr std::size_t MaxProfileBytes = 256 * 1024;
    static constexpr std::size_t MaxOwnedPlayers = 500;
    static constexpr std::size_t MaxTimedPackSlots = 4;
    static constexpr std::int64_t MaxBalance = 1'000'000'000'000;

    // The first rule the customer record ({"Userdata": ...}) breaks, as
    // "where: what is wrong", or nothing.
    static std::optional<std::string> CheckRecord(const nlohmann::json& record);
    // The first rule a profile save breaks against the stored user-data
    // document, or nothing. The record the save makes is then checked whole.
    static std::optional<std::string> CheckProfileSave(const nlohmann::json& profile,
                                                       const nlohmann::json& userdata);
    // Whether a problem is a thing the user does not own (a player or a
    // cosmetic: a right missing) rather than a save of the wrong shape.
    static bool NotOwned(const std::string& problem);
    // The characters of a UTF-8 text (not its bytes).
    static std::size_t Characters(const std::string& text);
    // The text's first `count` characters (all of it when it is shorter).
    static std::string FirstCharacters(const std::string& text, std::size_t count);
};

}  // namespace GVX
