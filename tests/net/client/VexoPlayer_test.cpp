// The client's player object hides the countdown of a pause as it sends
// the pause's answer.
#include "net/client/VexoPlayer.h"

#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/MatchInputPass.h"
#include "net/transport/Transport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(VexoPlayer, SendingAnInputHidesItsPausesCountdownFirst) {
    QuietLog quiet;
    auto transport = QuillonSpace::Transport::Listen("127.0.0.1", 0);
    ASSERT_TRUE(transport);
    QuillonSpace::VexoPlayer player(*transport, 1);
    std::vector<std::int32_t> hidden;
    ME::InteractionOverlay::HideTimer = [&](std::int32_t id) { hidden.push_back(id); };
    auto input = ME::makeRef<ME::MatchInputPass>();
    input->pauseID = 42;
    player.SendInput(input);
    EXPECT_EQ(hidden, std::vector<std::int32_t>{42});
    // Without an overlay nothing is hidden, and nothing fails.
    ME::InteractionOverlay::HideTimer = nullptr;
    player.SendInput(input);
    EXPECT_EQ(hidden.size(), 1u);
}
