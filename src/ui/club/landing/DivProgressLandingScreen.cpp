/*
 * Draws the user's points in their division as a filled bar with markers for relegation, promotion
 * and champion, all on one scale where the champion mark is the full width. Awake finds the parts
 * and measures that scale; nothing is drawn until an UpdateDivisionSlider event arrives. Each
 * event reads the thresholds and points afresh, then places, labels and colours everything from
 * them.
 */
#include "ui/club/landing/DivProgressLandingScreen.h"

#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/layout/LayoutFields.h"
#include "ui/shell/TextCase.h"

#include <algorithm>
#include <charconv>

namespace GVX {

using namespace LayoutFields;

namespace {

// Null when no division in the metadata has the user's id, and callers must handle that. The
// result points into the shared metadata, so it should be used at once and not kept.
const DivisionDataObject* usersDivision() {
    const std::int32_t id = ScreenParts::Account().Division().DivisionID;
    for (const DivisionDataObject& d : GVXMetaData::DivisionData.Divisions)
        if (d.DivisionID == id) return &d;
    return nullptr;
}

// A value in its shortest decimal form.
std::string shortest(float v) {
    // Writes 12 as "12" and 12.5 as "12.5", where std::to_string would give "12.000000". to_chars
    // adds no terminating zero, so the string is built from the range written.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : std::to_string(v);
}

// Moves a marker sideways only; its height stays as laid out. A null object is accepted.
void placeAt(GameObject* go, float x) {
    if (!go) return;
    if (auto* rt = go->GetComponent<ui::RectTransform>()) {
        ui::Vec2 p = rt->anchoredPosition();
        p.x = x;
        rt->SetAnchoredPosition(p);
    }
}

}  // namespace

void DivProgressLandingScreen::ReadFields(const nlohmann::json& f) {
    // Colours, despite the member names: SetDivisionBarColour assigns them to the bar's fill.
    RelegationSprite = Field(f, "RelegationSprite", RelegationSprite, ColorOf);
    PromotionSprite = Field(f, "PromotionSprite", PromotionSprite, ColorOf);
    ChampionSprite = Field(f, "ChampionSprite", ChampionSprite, ColorOf);
}

// Relies on ids counting up from 0 to the top division: with ten divisions the top one is 9. The
// cast to signed makes an empty list give -1 instead of wrapping to a huge number.
bool DivProgressLandingScreen::InTopDivision() {
    const auto n = static_cast<std::int32_t>(GVXMetaData::DivisionData.Divisions.size());
    return ScreenParts::Account().Division().DivisionID == n - 1;
}

void DivProgressLandingScreen::Awake() {
    InitReferences();
    // Measures and subscribes once, so a repeated Awake does not add the listener a second time.
    if (isFirstDraw) {
        SetCheckpointReferences();
        ScreenParts::Bus().AddListener(this, &DivProgressLandingScreen::SetDivisionSlider);
        listening_ = true;
        isFirstDraw = false;
    }
    // The promotion marker's laid-out position becomes the zero point of the scale, so it has to
    // be read before SetUICheckpointValues moves that marker.
    if (promotionCheckPoint)
        if (auto* rt = promotionCheckPoint->GetComponent<ui::RectTransform>())
            checkpointsOriginalCanvasXcoordinate = rt->anchoredPosition().x;
}

void DivProgressLandingScreen::OnDestroy() {
    if (listening_) ScreenParts::Bus().RemoveListener(this, &DivProgressLandingScreen::SetDivisionSlider);
    listening_ = false;
}

void DivProgressLandingScreen::InitReferences() {
    GameObject* root = gameObject();
    relegationCheckPoint = ScreenParts::Object(root, "BaselineInfo/Relegation");
    promotionCheckPoint = ScreenParts::Object(root, "BaselineInfo/Promotion");
    championCheckPoint = ScreenParts::Object(root, "BaselineInfo/Champion");
    pointsMarker = ScreenParts::Object(root, "BaselineInfo/Points");
    pointsText = ScreenParts::Text(root, "BaselineInfo/Points/PointsValue");
    pointsSliderImage = ScreenParts::Image(root, "PointsSlider/Fill Area/Fill");
}

void DivProgressLandingScreen::SetCheckpointReferences() {
    if (GameObject* baseline = ScreenParts::Object(gameObject(), "BaselineInfo"))
        if (auto* rt = baseline->GetComponent<ui::RectTransform>()) {
            baselineMaxSize = rt->rect().width;
            // The rect can have no width yet, for example before layout; the size set on the
            // transform then stands in.
            if (baselineMaxSize <= 0) baselineMaxSize = rt->sizeDelta().x;
        }
}

void DivProgressLandingScreen::SetDivisionSlider(const UpdateDivisionSlider&) {
    InitDivisionValues();
    SetUICheckpointValues();
}

// The relegation marker stands at the mid-table threshold, the points at which relegation is left
// behind. An unknown division sets all three thresholds to 0.
void DivProgressLandingScreen::InitDivisionValues() {
    const DivisionDataObject* d = usersDivision();
    relegationPoints = d ? static_cast<float>(d->MidTableCriteria) : 0;
    promotionPoints = d ? static_cast<float>(d->PromoCriteria) : 0;
    championPoints = d ? static_cast<float>(d->ChampionCriteria) : 0;
    currentPoints = static_cast<float>(ScreenParts::Account().Division().TotalPoints);
}

// Positions are start + points / champion points * width. With a start of 10, a width of 400 and
// the champion mark at 20, promotion at 15 stands at 310, and 5 points fill a quarter of the bar
// with their marker at 110.
void DivProgressLandingScreen::SetUICheckpointValues() {
    const float x0 = checkpointsOriginalCanvasXcoordinate;
    const float w = baselineMaxSize;
    // A division without a champion mark (outside the metadata's promise)
    // draws an empty bar with every marker at the start.
    const float c = championPoints > 0 ? championPoints : 1;
    const std::string pts = ToUpperText(Translation::GetText("pts"));
    sliderValue = currentPoints / c;
    // Points beyond the champion mark would overfill the bar: 25 of 20 is 1.25, drawn as 1.
    // sliderValue itself keeps the unclamped number.
    if (pointsSliderImage) pointsSliderImage->SetFillAmount(std::clamp(sliderValue, 0.0f, 1.0f));
    SetDivisionBarColour();
    SetNumberOfPointsInCheckpoints(relegationCheckPoint,
                                   relegationPoints == 0 ? "-" : shortest(relegationPoints) + " " + pts);
    SetNumberOfPointsInCheckpoints(promotionCheckPoint, shortest(promotionPoints) + " " + pts);
    SetNumberOfPointsInCheckpoints(championCheckPoint, shortest(championPoints) + " " + pts);
    if (pointsText) pointsText->text = shortest(currentPoints);
    placeAt(promotionCheckPoint, x0 + promotionPoints / c * w);
    placeAt(relegationCheckPoint, x0 + relegationPoints / c * w);
    placeAt(pointsMarker, x0 + currentPoints / c * w);
    // Markers that would say nothing are hidden: relegation without a threshold, points while
    // there are none, and promotion in the top division, which has nowhere to go up to.
    if (relegationCheckPoint) relegationCheckPoint->SetActive(relegationPoints != 0);
    if (pointsMarker) pointsMarker->SetActive(currentPoints != 0);
    if (promotionCheckPoint) promotionCheckPoint->SetActive(!InTopDivision());
}

// The higher threshold is tested first, as points that reach promotion have usually passed
// mid-table too. With mid-table at 8 and promotion at 15, 15 points give the champion colour, 8 to
// 14 the promotion colour (champion in the top division) and 7 the relegation colour. A threshold
// counts as reached when equalled, and an unknown division gets the relegation colour.
void DivProgressLandingScreen::SetDivisionBarColour() {
    if (!pointsSliderImage) return;
    const DivisionDataObject* d = usersDivision();
    const float points = static_cast<float>(ScreenParts::Account().Division().TotalPoints);
    if (d && static_cast<float>(d->PromoCriteria) <= points) pointsSliderImage->color = ChampionSprite;
    else if (d && static_cast<float>(d->MidTableCriteria) <= points)
        pointsSliderImage->color = InTopDivision() ? ChampionSprite : PromotionSprite;
    else pointsSliderImage->color = RelegationSprite;
}

void DivProgressLandingScreen::SetNumberOfPointsInCheckpoints(GameObject* checkpoint, const std::string& text) {
    ScreenParts::SetText(checkpoint, "NumberPoints", text);
}

}  // namespace GVX
