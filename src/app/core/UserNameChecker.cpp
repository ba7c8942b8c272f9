/*
 * Judges typed names in two separate checks and compares club choices with the account's club. The
 * banned-word check reports through the app controller's event bus and clears the input through
 * the caller's callback. The shape check runs its tests in a fixed order, stops at the first
 * failure and shows one toast for it. Lengths are counted in characters but blank positions in
 * bytes, so the two must not be mixed.
 */
#include "app/core/UserNameChecker.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"

#include <algorithm>
#include <cctype>

namespace GVX {

namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
std::int32_t characterCount(const std::string& text) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking with 0xC0 leaves 0x80 for
    // them. "Zoë" takes four bytes but counts as three characters.
    return static_cast<std::int32_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}


}  // namespace

// The kind is matched exactly; any text other than "Club Name" gets the longer limit of 18 + 7 =
// 25.
std::int32_t UserNameChecker::GetMaxCharacterLimit(const std::string& objectType) {
    return objectType == "Club Name" ? maximumCharacterLength : maxStadiumCharacterLength;
}

std::int32_t UserNameChecker::GetMaxSpaceLimit(const std::string& objectType) {
    return objectType == "Club Name" ? maxNameSpaceCount : maxStadiumSpaceCount;
}

std::vector<std::int32_t> UserNameChecker::FindOccurrences(const std::string& text, char character) {
    std::vector<std::int32_t> positions;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == character) positions.push_back(static_cast<std::int32_t>(i));
    return positions;
}

bool UserNameChecker::CheckBannedWordFromInputField(const std::function<void()>& clearInput,
                                                    const std::string& inputTranslationID,
                                                    const std::string& nameEntered) {
    std::string lower = nameEntered;
    // Lower-casing goes byte by byte, and the banned words are compared as stored, so an entry
    // must itself be in lower case to match. Taking unsigned char keeps tolower defined for bytes
    // above 0x7F.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool anyWord = std::any_of(lower.begin(), lower.end(), [](char c) {
        return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ',' && c != '.' && c != '!' && c != '?';
    });
    // A name made up of blanks and , . ! ? alone, such as "...", passes here without a look at the
    // list; so does an empty one.
    if (!anyWord) return true;
    for (const auto& banned : StaticData::BannedWords) {
        // An empty entry has to be skipped because find reports an empty string at position 0 of
        // any text, which would refuse every name.
        if (banned.empty() || lower.find(banned) == std::string::npos) continue;
        // Without a controller the modal is not asked for, but the input is still cleared and the
        // name still refused.
        if (GVXController::Instance) GVXController::Instance->Events.Emit(BannedWordModalOpts(inputTranslationID));
        if (clearInput) clearInput();
        return false;
    }
    return true;
}

bool UserNameChecker::NameIsValid(const std::string& objectType, const std::string& nameEntered) {
    auto refuse = [](const std::string& text) {
        ServerCallServices::ShowToast(text);
        return false;
    };
    const std::int32_t length = characterCount(nameEntered);
    const std::int32_t maximum = GetMaxCharacterLimit(objectType);
    if (length < minimumCharacterLength || length > maximum)
        return refuse(Translation::TemplateReplace(Translation::GetText("gvx-name-length"),
                                                   {{"name", objectType},
                                                    {"min", std::to_string(minimumCharacterLength)},
                                                    {"max", std::to_string(maximum)}}));
    // This test stands before the double-blank one so that a name of blanks alone gets the
    // "invalid" text. isspace also accepts tabs and line breaks.
    if (std::all_of(nameEntered.begin(), nameEntered.end(), [](unsigned char c) { return std::isspace(c); }))
        return refuse(Translation::TemplateReplace(Translation::GetText("gvx-name-invalid"), {{"name", objectType}}));
    if (nameEntered.find("  ") != std::string::npos) return refuse(Translation::GetText("gvx-name-contains-doublespace"));
    const auto blanks = FindOccurrences(nameEntered, ' ');
    // A byte index, to match the byte positions from FindOccurrences; the character count would
    // miss the end of a name with accents.
    const auto last = static_cast<std::int32_t>(nameEntered.size()) - 1;
    if (std::any_of(blanks.begin(), blanks.end(), [&](std::int32_t at) { return at == 0 || at == last; }))
        return refuse(objectType + " contains a space at the start/end");
    // Reaching the limit already refuses: a club name may hold two blanks, the other kinds three.
    if (static_cast<std::int32_t>(blanks.size()) >= GetMaxSpaceLimit(objectType))
        return refuse(objectType + " contains too many spaces");
    return true;
}

bool UserNameChecker::BadgeIsDifferent(std::int32_t badgeItemID) {
    return badgeItemID != GVXController::GVXaccount.Club().BadgeID;
}
bool UserNameChecker::BannerIsDifferent(std::int32_t bannerItemID) {
    return bannerItemID != GVXController::GVXaccount.Club().BannerID;
}
bool UserNameChecker::KitIsDifferent(std::int32_t kitItemID) { return kitItemID != GVXController::GVXaccount.Club().Kit.HomeID; }

}  // namespace GVX
