#pragma once
// A badge element of the match screens, and the holder of a match scene's
// two team badges. The match UI installs the filler hook and calls SetBadge
// on every element; the filler reads the element's side, cosmetic kind and
// resolution and puts the badge into its layer image.
#include "app/core/GVXConstants.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>

namespace ui {
class Image;
}

class ClubBadgeUI : public Component {
public:
    enum class TeamID : std::int32_t { Home = 0, Away = 1 };

    TeamID teamBadge = TeamID::Home;
    ui::Image* badgeLayer = nullptr;
    GVX::GVXConstants::CosmeticType CosmeticType = GVX::GVXConstants::CosmeticType::Badge;
    std::int32_t badgeResolution = 128;

    static inline std::function<void(ClubBadgeUI&)> populateBadge;
    static void SetBadgePopulate(std::function<void(ClubBadgeUI&)> hook) { populateBadge = std::move(hook); }
    void SetBadge() {
        if (populateBadge) populateBadge(*this);
    }
};

class AsyncImageController : public Component {
public:
    static inline Handle<AsyncImageController> instance;

    render::TexturePtr defaultBadge, homeBadge, awayBadge;
    const render::TexturePtr& HomeBadge() const { return homeBadge; }
    const render::TexturePtr& AwayBadge() const { return awayBadge; }

protected:
    void Awake() override {
        if (instance && instance.get() != this) {
            Destroy(gameObject());
            return;
        }
        instance = this;
    }
};
