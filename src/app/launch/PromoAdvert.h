#pragma once
// The in-house adverts for other games: an advert's texts (a direct text, or
// a translation key, or "#GameName#"), and the user's interactions with each
// advert (views, do-not-show-again) kept whole in the preference
// "prefpromoadverts" through the stored-object form. Nothing picks or shows
// an advert yet; the model is held.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The stored-object form's type names (app/json/PlayerPrefsSerializer.h).
template <class T>
struct PrefsTypeName;

namespace GVX {

struct PromoAdvert {
    std::int16_t PromoId = 0;
    std::string GameName;
    std::string titleTextId, bodyTextId, disclaimerTextId;
    std::string titleText, bodyText, disclaimerText;
    std::string LogoImage, BackgroundImage, StoreButtonImage, LinkURL;
    std::int16_t UsageWeight = 0;
    std::int16_t Limit = 0;

    // A direct text is set only by a value that is not empty.
    void SetTitleText(const std::string& text);
    void SetBodyText(const std::string& text);
    void SetDisclaimerText(const std::string& text);

    std::string TitleText() const;
    std::string BodyText() const;
    std::string DisclaimerText() const;
    bool IsDoNotShowAgainButtonValid() const { return Limit == -1; }
    bool IsDoNotShowAgainButtonEnabled(int numberOfViews) const { return Limit < numberOfViews; }
};

struct PromoAdvertInteraction {
    std::int32_t viewCount = 0;
    bool DoNotShowAgain = false;
    void IncrementViewCount() { ++viewCount; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("viewCount", s.viewCount);
        v("DoNotShowAgain", s.DoNotShowAgain);
    }
};

// The interactions by promo id, stored whole.
using PromoAdvertInteractions = std::map<std::int16_t, PromoAdvertInteraction>;

}  // namespace GVX

template <>
struct PrefsTypeName<GVX::PromoAdvertInteractions> {
    static constexpr std::string_view value = "PromoAdvertInteractions";
};

namespace GVX {

class PromoAdvertInteractionManager {
public:
    static constexpr const char* Key = "prefpromoadverts";

    // Reads the stored interactions, if any.
    PromoAdvertInteractionManager();
    void DontShowAdvertAgain(std::int16_t promoId);
    void IncrementNumberOfAdViews(std::int16_t promoId);
    bool IsAdDisabledByUser(std::int16_t promoId) const;
    int GetNumberOfAdViews(std::int16_t promoId) const;
    void PersistToPlayerPrefs() const;

    PromoAdvertInteractions promoAdvertInteractions;
};

}  // namespace GVX
