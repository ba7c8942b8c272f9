#pragma once
// The club's own card looks for the tactics cards: the frame colour of each
// card type (silver to gold, and one colour for every special card), the
// empty slot's frame and the card sizes of the pitch and the bench.
#include "app/records/CardConstants.h"
#include "platform/Color.h"
#include "platform/ui/Vec2.h"

namespace GVX::CardLooks {

inline constexpr ui::Vec2 TacticsCardSize{112, 146};
inline constexpr Color EmptyFrame{0.20f, 0.26f, 0.34f, 1};

inline Color FrameOf(CardConstants::PlayerCardType type) {
    switch (type) {
        case CardConstants::PlayerCardType::Silver: return {0.72f, 0.74f, 0.76f, 1};
        case CardConstants::PlayerCardType::Green: return {0.18f, 0.66f, 0.38f, 1};
        case CardConstants::PlayerCardType::Blue: return {0.22f, 0.55f, 0.85f, 1};
        case CardConstants::PlayerCardType::Purple: return {0.55f, 0.32f, 0.70f, 1};
        case CardConstants::PlayerCardType::Gold: return {0.90f, 0.72f, 0.16f, 1};
        default: return {0.82f, 0.26f, 0.22f, 1};
    }
}

}  // namespace GVX::CardLooks
