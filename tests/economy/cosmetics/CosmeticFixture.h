#pragma once
// The cosmetic selectors and modals on the menu shell: the account's owned
// cosmetics and club choices as a test sets them, and the cosmetic art drawn
// by a stand-in that paints each id in a colour of its own (so a picture's
// id can be read back as pixels) and can hold its draws back to show what
// happens before a sprite arrives.
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "economy/cosmetics/CosmeticArt.h"
#include "economy/cosmetics/CosmeticScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/MenuShellScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace cosmetictest {

using Kind = GVX::GVXConstants::CosmeticType;

struct Registered {
    Registered() { GVX::CosmeticScreens::Register(); }
};

struct CosmeticScene : Registered, shelltest::MenuShellScene {
    struct Drawn {
        Kind kind;
        std::int32_t id;
    };
    std::vector<Drawn> drawn;
    std::vector<std::string> pictures;
    std::vector<std::function<void()>> heldBack;
    bool holdDraws = false;
    std::vector<std::string> heard;  // the animation and element events, in order

    // A colour of its own for each id: a hue that steps with the id.
    static Color ArtColour(std::int32_t id) {
        static const Color table[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1},
                                      {0.9f, 0.8f, 0.2f, 1}, {0.7f, 0.3f, 0.8f, 1}, {0.2f, 0.8f, 0.8f, 1}};
        return table[static_cast<std::size_t>(id) % 6];
    }

    CosmeticScene() {
        GVX::CosmeticArt::Draw = [this](Kind kind, std::int32_t id, ui::Image* image, GVX::CosmeticArt::Done done) {
            drawn.push_back({kind, id});
            if (image) image->color = ArtColour(id);
            if (holdDraws)
                heldBack.push_back(std::move(done));
            else if (done)
                done();
        };
        GVX::CosmeticArt::DrawPicture = [this](const std::string& name, ui::Image*) { pictures.push_back(name); };
        bus().AddListener(this, &CosmeticScene::onBadge);
        bus().AddListener(this, &CosmeticScene::onKit);
        bus().AddListener(this, &CosmeticScene::onNameplate);
        bus().AddListener(this, &CosmeticScene::onElement);
    }
    ~CosmeticScene() override {
        if (GVX::GVXController::Instance) {
            bus().RemoveListener(this, &CosmeticScene::onBadge);
            bus().RemoveListener(this, &CosmeticScene::onKit);
            bus().RemoveListener(this, &CosmeticScene::onNameplate);
            bus().RemoveListener(this, &CosmeticScene::onElement);
        }
        GVX::CosmeticArt::Reset();
    }
    void releaseDraws() {
        auto held = std::move(heldBack);
        heldBack.clear();
        for (auto& d : held)
            if (d) d();
    }
    // Presses the button at the path below the root (the root's own for "").
    static void click(GameObject* root, const std::string& path) {
        GameObject* go = path.empty() ? root : Find(root, path);
        ASSERT_TRUE(go) << path;
        auto* button = go->GetComponent<ui::Button>();
        ASSERT_TRUE(button) << path;
        button->onClick.Invoke();
    }
    static bool Near(const Color& a, const Color& b, float tolerance = 0.01f) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
    }
    static GVX::GVXAccount& account() { return GVX::GVXController::GVXaccount; }
    static void club(const std::function<void(GVX::Club&)>& change) {
        GVX::Club c = account().Club();
        change(c);
        account().SetClub(c);
    }

private:
    void onBadge(const GVX::BadgeCreationAnimation& e) { heard.push_back("badge " + e.AnimationName); }
    void onKit(const GVX::KitCreationAnimation& e) { heard.push_back("kit " + e.AnimationName); }
    void onNameplate(const GVX::NameplateAnimation& e) { heard.push_back("nameplate " + e.AnimationName); }
    void onElement(const GVX::OnElementClick&) { heard.push_back("element"); }
};

}  // namespace cosmetictest
