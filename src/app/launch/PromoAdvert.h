#pragma once
// The in-house adverts for other games: an advert's texts (a direct text, or
// a translation key, or "#GameName#"), and the user's interactions with each
// advert (views, do-not-show-again) kept in the preference
// "prefpromoadverts". Nothing picks or shows an advert yet; the model is held.
#include <cstdint>
#include <map>
#include <string>

namespace GVX {

struct PromoAdvert {
    std::int16_t PromoId = 0;
    std::string GameName;
    std::string titleTextId, bodyTextId, disclaimerTextId;
    std::string titleText, bodyText, disclaimerText;
    std::string LogoImage, BackgroundImage, StoreButtonImage, LinkURL;
    std::int16_t UsageWeight = 0;
    std::int16_t Limit = 0;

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
};

class PromoAdvertInteractionManager {
public:
    // Reads the stored interactions, if any.
    PromoAdvertInteractionManager();
    void DontShowAdvertAgain(std::int16_t promoId);
    void IncrementNumberOfAdViews(std::int16_t promoId);
    bool IsAdDisabledByUser(std::int16_t promoId) const;
    int GetNumberOfAdViews(std::int16_t promoId) const;
    void PersistToPlayerPrefs() const;

    std::map<std::int16_t, PromoAdvertInteraction> promoAdvertInteractions;
};

}  // namespace GVX
