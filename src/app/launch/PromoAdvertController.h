#pragma once
// The persistent holder of the in-house adverts: the configuration flags,
// the advert lists and the user's stored interactions with them. The first
// controller to wake is the one instance and lives across scene loads (a
// copy in a later scene removes its own object). Nothing fills the lists or
// shows an advert; the holder keeps them for whatever offers one.
#include "app/core/DontDestroySingleton.h"
#include "app/launch/PromoAdvert.h"

#include <memory>
#include <vector>

namespace GVX {

class PromoAdvertController : public DontDestroySingleton<PromoAdvertController> {
public:
    // Flags of `config`.
    enum PromoAdvertConfig : int {
        Disabled = 0,
        IncludeNewUsers = 1,
        ShowOnAppLaunch = 2,
        ShowOnLoadOrNewGame = 4,
    };

    static PromoAdvertController* GetInstance() { return Instance(); }

    int config() const { return config_; }
    // Keeps the low 16 bits of the flags.
    void setConfig(int flags) { config_ = flags & 0xFFFF; }

    std::vector<PromoAdvert> promoAdverts;
    std::vector<PromoAdvert> disabledPromoAdverts;
    // Made by the live instance as it wakes, from the stored interactions.
    std::unique_ptr<PromoAdvertInteractionManager> promoAdInteractionManager;

protected:
    void Awake() override;

private:
    int config_ = Disabled;
};

}  // namespace GVX
