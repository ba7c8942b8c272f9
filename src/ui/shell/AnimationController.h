#pragma once
// Plays the animations the menus ask for on the app bus: a named state from
// its start, or a boolean parameter flipped. One per scene; a second one
// destroys its own object. Its screen and modal tables name the animation
// of each animated screen and modal.
#include "app/records/UIConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/shell/AnimationEvents.h"

#include <map>
#include <string>

namespace GVX {

class AnimationController : public Component {
public:
    static inline Handle<AnimationController> Instance;

    static constexpr const char* CoinsAnimation = "CreditsScreenShop";
    static constexpr const char* CashAnimation = "CashScreensShop";
    static constexpr const char* BundleAnimation = "BundleScreen";
    static constexpr const char* ShopHomeAnimation = "HomeScreen";
    static constexpr const char* ScoutAnimation = "PlayerSpotShopScreen";
    static constexpr const char* PlayerProfileAnimation = "PlayerProfileModal";
    static constexpr const char* ConfirmPanelAnimation = "IsOpen";
    static constexpr const char* ConsumableCollectionAnimation = "ScreenPulse";
    static constexpr const char* BadgeCreationAnimation = "BadgeElementShow";
    static constexpr const char* KitCreationAnimation = "KitCreationShow";
    static constexpr const char* PLayerUpgradeAnimation = "CardLevelUp";
    static constexpr const char* DraftPointsUpdateAnimation = "DraftPointsUpdate";

    std::map<UIConstants::Screen, std::string> AnimationScreenDict;
    std::map<UIConstants::Modal, std::string> AnimationModalDict;
    // The path the last swipe request formed ("ShopScreenGroup/Coins").
    std::string lastSwipePath;

    void SetAnimationBool(const AnimateOnBoolFlag& e);
    void PlayAnimation(const StandardAnimation& e);
    void AnimateOnScreenSwipe(const AnimatateOnScreenSwipe& e);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool isInstance_ = false;
    bool listening_ = false;
};

}  // namespace GVX
