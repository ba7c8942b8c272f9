#pragma once
// The landing screen's division bar: the user's points as a share of the
// champion threshold, and the relegation, promotion and champion markers
// placed along it at their thresholds. The fill takes the look of the band
// the points reach; the top division has no promotion marker.
#include "app/events/AppEvents.h"
#include "platform/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <nlohmann/json.hpp>

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace GVX {

class DivProgressLandingScreen : public Component {
public:
    Handle<GameObject> relegationCheckPoint, promotionCheckPoint, championCheckPoint, pointsMarker;
    Handle<ui::Image> pointsSliderImage;
    Handle<ui::Text> pointsText;
    // The three looks of the fill (the template's colours).
    Color RelegationSprite{0.80f, 0.22f, 0.20f, 1}, PromotionSprite{0.20f, 0.70f, 0.35f, 1},
        ChampionSprite{0.91f, 0.73f, 0.14f, 1};
    float relegationPoints = 0, promotionPoints = 0, championPoints = 0, currentPoints = 0;
    float checkpointsOriginalCanvasXcoordinate = -50;
    float baselineMaxSize = 0;
    bool isFirstDraw = true;
    // The slider's value after the last pass (points over the champion mark).
    float sliderValue = 0;

    void ReadFields(const nlohmann::json& f);

    void InitReferences();
    void SetCheckpointReferences();
    void SetDivisionSlider(const UpdateDivisionSlider&);
    void InitDivisionValues();
    void SetUICheckpointValues();
    void SetDivisionBarColour();
    static void SetNumberOfPointsInCheckpoints(GameObject* checkpoint, const std::string& text);

    // Whether the user plays in the top division (the last of the list).
    static bool InTopDivision();

protected:
    void Awake() override;
    void Start() override { InitReferences(); }
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace GVX
