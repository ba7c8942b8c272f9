#pragma once
// Whether a name the user typed may be saved: the club and stadium names at
// club creation and in the club editor, the clan name and description. A
// name with a banned word opens the banned-word modal and clears its input;
// a name of the wrong length, a blank one, or one with badly placed or too
// many blanks gets a toast. Callers run the banned-word check first and the
// shape check second and save only when both pass. It also tells the club
// editor whether the chosen name, badge, banner or kit differ from the
// club's. No state.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GVX {

class UserNameChecker {
public:
    static constexpr std::int32_t minimumCharacterLength = 3;
    static constexpr std::int32_t maximumCharacterLength = 18;
    static constexpr std::int32_t maxStadiumCharacterLength = maximumCharacterLength + 7;
    static constexpr std::int32_t maxNameSpaceCount = 3;
    static constexpr std::int32_t maxStadiumSpaceCount = 4;

    // True when the name holds none of the static data's banned words (as a
    // substring of the lower-cased name). Otherwise BannedWordModalOpts with
    // the field's translation key goes on the app bus, clearInput runs and
    // the answer is false.
    static bool CheckBannedWordFromInputField(const std::function<void()>& clearInput,
                                              const std::string& inputTranslationID, const std::string& nameEntered);
    // True for an acceptable shape; otherwise a toast has been shown. The
    // kind ("Club Name", "Stadium Name", "Clan Name") picks the limits; only
    // "Club Name" has the club's.
    static bool NameIsValid(const std::string& objectType, const std::string& nameEntered);
    static std::int32_t GetMaxCharacterLimit(const std::string& objectType);
    static std::int32_t GetMaxSpaceLimit(const std::string& objectType);
    // Byte positions of the character in the text, ascending.
    static std::vector<std::int32_t> FindOccurrences(const std::string& text, char character);
    static bool NameIsDifferent(const std::string& nameEntered, const std::string& compareName) {
        return nameEntered != compareName;
    }
    // Against the account club's badge, banner and home kit IDs.
    static bool BadgeIsDifferent(std::int32_t badgeItemID);
    static bool BannerIsDifferent(std::int32_t bannerItemID);
    static bool KitIsDifferent(std::int32_t kitItemID);
};

}  // namespace GVX
