#pragma once
// The widgets' test scene: a fresh runtime on a manual clock, a 1280 x 720
// screen canvas, the English texts, an empty static data store and a loaded
// customer record whose squad and line-up the test fills.
#include "app/account/CustomerData.h"
#include "app/account/CustomerDataController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace widgettest {

struct WidgetScene : ::testing::Test {
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default"});
        Resources::SetDataFolder(TEST_DATA_DIR);
        Translation::LoadTranslationFromFile();
        ResetStaticData();
        auto& customer = CustomerDataController::Instance();
        customer.CustomerDataHolder = std::make_shared<CustomerData>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ResetStaticData();
        FrameLoop::Instance().Reset();
    }

    void frame(double seconds = 1.0 / 60.0) {
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }
    void frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }

    // A footballer in the static store; owned by the user unless asked not.
    GVX::PlayerData& Footballer(std::int32_t id, std::int32_t rating, std::int32_t position = 128,
                                GVX::CardConstants::PlayerCardType type = GVX::CardConstants::PlayerCardType::Silver,
                                bool owned = true, std::optional<GVX::TrainingDrill> drill = std::nullopt) {
        GVX::PlayerData& p = GVX::StaticData::PlayerDataDict[id];
        p.PlayerID = id;
        p.PlayerDataID = 1000 + id;
        p.Rating = rating;
        p.Position = position;
        p.CardType = static_cast<std::int32_t>(type);
        p.Forename = "Alan";
        p.Surname = "Player" + std::to_string(id);
        if (owned) {
            GVX::Player card(p);
            card.TrainingDrill = drill;
            doc().GVX_Players[id] = card;
        }
        return p;
    }
    // Puts the player in a line-up slot (0-10 the first eleven).
    void InLineUp(std::int32_t slot, std::int32_t id) { (*doc().GVX_Tactics->lineUp)[static_cast<std::size_t>(slot)] = id; }
    UserDataContainer& doc() { return CustomerDataController::Instance().CustomerDataHolder->Userdata; }

    GameObject* canvas = nullptr;
};

}  // namespace widgettest
