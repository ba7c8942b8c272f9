#pragma once
// The match overlay's domination bar: the home team's share of the last five
// minutes of possession, recalculated on every sixth possession sample that
// the match-day UI bus brings.
#include "me/geometry/meConst.h"
#include "platform/scene/Component.h"

#include <vector>

namespace ME {
class MatchdayPossessionEvent;
}

namespace ui {
class Image;
}

namespace stats {

using ME::TeamID;

struct Domination {
    TeamID homeAway = TeamID::HOME;  // the side on the ball
    float time = 0.0f;               // seconds the spell lasted
};

class DominationBar : public Component {
public:
    static constexpr int SAMPLES_PER_UPDATE = 6;
    static constexpr float WINDOW_SECONDS = 300.0f;

    static DominationBar* Instance();

    // Listens for possession events on the match-day UI bus until destroyed.
    void InitListener();
    void updateDominationBar(const Domination& sample);
    void setDomBar(float homeDom);
    void SetBarVisuals();
    float homeFill() const;

    int domBarCounter = 0;
    ui::Image* rt = nullptr;   // the away bar ("StatBarAway")
    ui::Image* rtH = nullptr;  // the home bar ("StatBarHome"), filled by the home share
    std::vector<Domination> dom;

protected:
    void OnDestroy() override;

private:
    void onPossession(const ME::MatchdayPossessionEvent& e);
    bool listening_ = false;
};

}  // namespace stats
