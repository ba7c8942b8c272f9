// The connection banners' states and texts.
#include "net/client/ConnectionBanners.h"

#include <gtest/gtest.h>

TEST(ConnectionBanners, TheOpponentsDropAndReturn) {
    DisconnectionUI::Reset();
    ConnectionBannerText::translate = [](const std::string& key) {
        return key == "gvx-reconnect" ? std::string("Reconnecting ") : "###" + key + "###";
    };
    // A countdown outside the waiting state changes nothing.
    using State = DisconnectionUI::CurrentDisconnectionState;
    for (State s : {State::None, State::SyncingWithMatch}) {
        DisconnectionUI::disconnectionState = s;
        DisconnectionUI::SetTime(44, 45, 10);
        EXPECT_FALSE(DisconnectionUI::shown);
    }
    DisconnectionUI::disconnectionState = State::WaitingForReconnection;
    DisconnectionUI::SetTime(44, 45, 10);
    EXPECT_TRUE(DisconnectionUI::shown);
    EXPECT_EQ(DisconnectionUI::text, "Reconnecting (44/45)");
    // The same states: still waiting; a new state: the match runs again.
    DisconnectionUI::Update(10);
    EXPECT_TRUE(DisconnectionUI::shown);
    DisconnectionUI::Update(11);
    EXPECT_FALSE(DisconnectionUI::shown);
    EXPECT_EQ(DisconnectionUI::disconnectionState, State::None);
    // The reconnected text only while syncing; the resumed one always.
    DisconnectionUI::SetPlayerReconnected();
    EXPECT_FALSE(DisconnectionUI::shown);
    DisconnectionUI::OnMatchResumed();
    EXPECT_EQ(DisconnectionUI::text, "Opponent reconnected...");
    // Without a banner in the scene nothing happens.
    DisconnectionUI::Reset();
    DisconnectionUI::present = false;
    DisconnectionUI::OnMatchResumed();
    EXPECT_FALSE(DisconnectionUI::shown);
    DisconnectionUI::present = true;
    ConnectionBannerText::translate = nullptr;
}

TEST(ConnectionBanners, TheCatchUpShowsOneDecimal) {
    ConnectionBannerText::translate = [](const std::string&) { return std::string("Syncing {progress}%"); };
    for (auto [percent, text] : {std::pair{5.0f, "Syncing 5.0%"}, std::pair{100.0f, "Syncing 100.0%"},
                                 std::pair{33.333f, "Syncing 33.3%"}})
        EXPECT_EQ(ReconnectingUI::GetReconnectMessageText(percent), text);
    ReconnectingUI::Display();
    ReconnectingUI::Update(true, 50.0f);
    EXPECT_TRUE(ReconnectingUI::DisplayingMessage);
    EXPECT_EQ(ReconnectingUI::text, "Syncing 50.0%");
    ReconnectingUI::Update(false, 100.0f);
    EXPECT_FALSE(ReconnectingUI::DisplayingMessage);
    ConnectionBannerText::translate = nullptr;
}
