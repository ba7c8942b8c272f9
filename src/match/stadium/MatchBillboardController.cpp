/*
 * Rotates advert images on the stadium hoardings by sliding a second texture over the first.
 * Update waits for a started 3D match, requests the adverts once, then counts how long the current
 * one has been shown and calls DisplayNextAd when its time is up. That either downloads the image
 * through GetAdImage or takes it from advertQueue, and both routes end in StartTransition. Update
 * then drives the slide to FinishTransition, which books the shown time and moves the indices on.
 * SetupBillboards must have found the hoardings for any of this to be visible.
 */
#include "match/stadium/MatchBillboardController.h"

#include "app/backend/HttpExchange.h"
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchCameraRig.h"
#include "match/scene/MatchSceneController.h"
#include "match/stadium/StadiumRenderer.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"

#include <span>

MatchBillboardController* MatchBillboardController::instance = nullptr;

namespace {

constexpr int TYPE_SELF_HOSTED = 1;
constexpr int TYPE_EXTERNAL = 2;

// Returns nothing when the scene has no controller, which makes Update skip the frame. The camera
// type is that of the latest camera request.
std::optional<MatchBillboardController::MatchView> readController() {
    const auto* c = Object::FindObjectOfType<ME::MatchSceneController>(true);
    if (!c) return std::nullopt;
    MatchBillboardController::MatchView v;
    v.started = c->started();
    v.view3D = c->matchViewType == 1;
    v.finished = c->matchFinished();
    v.over = c->IsMatchOver();
    v.quickResultMode = c->HighlightModeNone();
    v.timeScale = c->timeScale();
    if (c->cameraRig && !c->cameraRig->requests().empty()) v.cameraType = c->cameraRig->requests().back().type;
    return v;
}

// The returned poll shares ownership of the exchange, keeping it alive between frames. It gives
// nothing until the exchange is done, then a success flag and the body; a status of 400 or above
// counts as failure.
MatchBillboardController::ImagePoll httpsGet(const std::string& url) {
    GVX::HttpRequest request;
    request.url = url;
    auto exchange = GVX::HttpExchange::Start(std::move(request));
    return [exchange]() -> std::optional<std::pair<bool, std::string>> {
        if (!exchange->Done()) return std::nullopt;
        const GVX::HttpOutcome& o = exchange->Outcome();
        return std::pair{!o.networkError && o.status < 400 && o.error.empty(), o.body};
    };
}

}  // namespace

void MatchBillboardController::Awake() {
    if (instance && instance != this) {
        // Only this component is destroyed; the object it sits on stays.
        Object::Destroy(this);
        return;
    }
    instance = this;
    // Readers set before Awake are kept, so the match and the downloads can be supplied from
    // elsewhere.
    if (!readMatch) readMatch = readController;
    if (!requestImage) requestImage = httpsGet;
}

void MatchBillboardController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Without a billboard material the write is dropped, so the advert timing runs the same when no
// hoardings were found.
void MatchBillboardController::write(const char* property, float value) const {
    if (billboardMat) billboardMat->SetFloat(property, value);
}

void MatchBillboardController::write(const char* property, const render::TexturePtr& texture) const {
    if (billboardMat) billboardMat->SetTexture(property, texture);
}

void MatchBillboardController::SetupBillboards() {
    GameObject* object = GameObject::Find("PitchExtras/Hoardings");
    hoardings = object ? object->GetComponent<StadiumRenderer>() : nullptr;
    if (!hoardings || !hoardings->renderer || !hoardings->sharedMaterial()) {
        Debug::LogError("MatchBillboardController - no hoardings under \"PitchExtras\"");
        hoardings = nullptr;
        return;
    }
    // Only the first material slot is replaced, and by a copy, so the other slots and other users
    // of the original keep theirs.
    billboardMat = std::make_shared<render::Material>(*hoardings->sharedMaterial());
    std::vector<render::MaterialPtr> materials = hoardings->renderer->sharedMaterials();
    materials.front() = billboardMat;
    hoardings->renderer->SetSharedMaterials(std::move(materials));
    // The texture the hoardings came with is also what stands in for an advert that fails to load.
    currentAdDisplayed = fallbackImage = billboardMat->GetTexture(TEXTURE_1_ID);
}

void MatchBillboardController::MatchEnded() {
    if (currentAdvertType == TYPE_EXTERNAL) Debug::LogError("EndBidStackSession() depecrated.");
}

void MatchBillboardController::Update() {
    if (matchQuitting || !readMatch) return;
    const std::optional<MatchView> view = readMatch();
    if (!view || !view->started) return;
    // The flag is set before the request, so adverts are asked for once, on the first started
    // frame in 3D.
    if (!matchAdRequestFiredOff && view->view3D) {
        matchAdRequestFiredOff = true;
        RequestAdverts();
    }
    if (view->over && !endedSeen_) {
        endedSeen_ = true;
        MatchEnded();
    }
    if (view->finished) return;
    float dt = Time::deltaTime();
    const float timeScale = view->timeScale;
    // The quick match camera has no slide: a transition started by DisplayNextAd here is finished
    // in the same frame. Adverts also change four times as often, so a timeBetweenAds of 20 means
    // 5 seconds.
    if (view->cameraType == ME::MatchCameraRig::QUICK_MATCH) {
        if (timeScale == 0.0f) dt = 0.0f;
        if (!defaultImageShown) secondsAdvertShownFor += dt;
        else if (transitioning) FinishTransition();
        if (secondsAdvertShownFor > timeBetweenAds * 0.25f && !nextAdRequested) DisplayNextAd();
        if (transitioning) FinishTransition();
        return;
    }
    if (timeScale == 1.0f || transitioning) {
        if (transitioning) {
            // Completion is checked on the frame after progress passes 1, so the fully slid
            // position is written before the textures are swapped.
            if (progress >= 1.0f) {
                FinishTransition();
            } else {
                // Scaling by timeScale slows the slide with the match: at 0.5 it takes twice as
                // long, and at 0 it stands still.
                progress += dt * timeScale / timeToAnimate;
                write(TRANSITION_X_ID, progress);
            }
        } else if (view->cameraType == ME::MatchCameraRig::TV_CAM && !defaultImageShown) {
            secondsAdvertShownFor += dt;
        }
    }
    if (scrolling_ && timeScale == 1.0f) {
        write(OFFSET_X_ID, currentOffset);
        offsetProgress += dt * timeScale / timeToScrollOnce;
        if (!scrollingAnimCurves.empty()) {
            randomCurveIndex = std::clamp(randomCurveIndex, 0, static_cast<int>(scrollingAnimCurves.size()) - 1);
            currentOffset = scrollingAnimCurves[static_cast<std::size_t>(randomCurveIndex)].Evaluate(offsetProgress);
        }
        if (offsetProgress > 1.0f) {
            // Subtracting 1 keeps the overshoot, so 1.03 continues at 0.03 and the scroll doesn't
            // drift. Each wrap also draws a new curve.
            offsetProgress -= 1.0f;
            randomCurveIndex = rng.Next(static_cast<int>(scrollingAnimCurves.size()));
        }
    }
    // nextAdRequested prevents a new request on every frame while a download or slide is still
    // going on.
    if (secondsAdvertShownFor > timeBetweenAds && !nextAdRequested) DisplayNextAd();
}

void MatchBillboardController::RequestAdverts() {
    const ME::MatchdayContext& settings = ME::MatchdayContext::instance();
    currentAdvertType = settings.matchAdvertType;
    chanceToShowOurAd = settings.percentageOfMatchesToShowOurAds;
    // Type 0 skips the draw and stays 0, and GetAdvertsToDisplay then loads nothing.
    if (currentAdvertType != 0) {
        RandomGenerator draw;
        if (chanceToShowOurAd < draw.Next(0, 100)) currentAdvertType = TYPE_SELF_HOSTED;
    }
    timeBetweenAds = static_cast<float>(settings.matchAdvertLength);
    totalAdsToRequest = settings.matchAdsToRequest;
    // A negative count becomes an empty list; code that writes to these lists checks the index
    // first.
    advertTimes.assign(static_cast<std::size_t>(std::max(totalAdsToRequest, 0)), 0.0f);
    advertViews.assign(static_cast<std::size_t>(std::max(totalAdsToRequest, 0)), 0);
    GetAdvertsToDisplay();
}

void MatchBillboardController::GetAdvertsToDisplay() {
    if (currentAdvertType == TYPE_EXTERNAL) {
        Debug::LogError("StartBidStackSession() deprecated.");
        return;
    }
    if (currentAdvertType != TYPE_SELF_HOSTED) return;
    adImageURLs = ME::MatchdayContext::instance().selfHostedAdvertURLs;
    const std::optional<MatchView> view = readMatch ? readMatch() : std::nullopt;
    if (view && view->quickResultMode) {
        ShuffleArray(rng, adImageURLs);
        ShuffleArray(rng, adImageURLs);
    }
    if (!adImageURLs.empty()) DisplayNextAd();
}

// Walks from the last element down to the second, swapping each with one at or before it. With
// three entries, i is 2 and then 1; lists of none or one are left as they are.
void MatchBillboardController::ShuffleArray(RandomGenerator& rng, std::vector<std::string>& array) {
    for (std::size_t i = array.size(); i-- > 1;)
        std::swap(array[i], array[static_cast<std::size_t>(rng.Next(0, static_cast<int>(i) + 1))]);
}

void MatchBillboardController::DisplayNextAd() {
    nextAdRequested = true;
    // Past the end of the list, looping starts again at the first advert if at least two are
    // queued. Otherwise nextAdRequested stays true, so the last advert remains up and no more are
    // requested.
    if (nextAdIndex >= static_cast<int>(adImageURLs.size())) {
        if (loop && advertQueue.size() >= 2) {
            currentAdIndex = nextAdIndex - 1;
            nextAdIndex = 0;
            ShowAdImage();
        }
        return;
    }
    // The queue gains one entry per download, so once it is as long as the URL list every advert
    // is shown from it without fetching.
    if (advertQueue.size() < adImageURLs.size()) {
        StartCoroutine(GetAdImage(adImageURLs[static_cast<std::size_t>(nextAdIndex)]));
        return;
    }
    ShowAdImage();
}

// Polls once per frame until the download ends. The URL is taken by value because the coroutine
// needs it after the caller has returned.
Routine MatchBillboardController::GetAdImage(std::string adImageURL) {
    ImagePoll poll = requestImage ? requestImage(adImageURL) : ImagePoll{};
    std::optional<std::pair<bool, std::string>> outcome;
    while (poll && !(outcome = poll())) co_await NextFrame{};
    // A failed download still queues an entry, with the fallback image, so that queue positions
    // keep matching URL positions.
    BillboardAdvert advert{fallbackImage, false};
    if (outcome && outcome->first) {
        auto texture = std::make_shared<render::Texture>(1, 1);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(outcome->second.data());
        if (texture->LoadImage(std::span<const std::uint8_t>(bytes, outcome->second.size()))) {
            texture->name = adImageURL;
            advert = {texture, true};
        } else {
            Debug::LogError("MatchBillboardController - the advert at " + adImageURL + " is no image");
        }
    }
    advertQueue.push_back(advert);
    ShowAdImage();
}

void MatchBillboardController::ShowAdImage() {
    const auto next = static_cast<std::size_t>(nextAdIndex);
    // A view is counted only for an advert that really loaded, not for the fallback image.
    if (next < advertQueue.size() && advertQueue[next].downloadSuccess && next < advertViews.size()) ++advertViews[next];
    StartTransition();
}

void MatchBillboardController::StartTransition() {
    ResetTransition();
    if (advertQueue.empty()) return;
    const auto next = static_cast<std::size_t>(nextAdIndex);
    if (next >= advertQueue.size()) return;
    // Set only once an entry exists at nextAdIndex; returning earlier leaves the current image in
    // place.
    transitioning = true;
    currentAdDisplayed = advertQueue[next].advertTexture;
    write(TEXTURE_2_ID, currentAdDisplayed);
}

void MatchBillboardController::ResetTransition() {
    progress = 0.0f;
    write(TRANSITION_X_ID, 0.0f);
}

// The new image becomes the first texture as the slide returns to 0, so the picture stays the same
// across the reset.
void MatchBillboardController::FinishTransition() {
    progress = 0.0f;
    transitioning = false;
    write(TRANSITION_X_ID, 0.0f);
    write(TEXTURE_1_ID, currentAdDisplayed);
    write(OFFSET_X_ID, 0.0f);
    if (defaultImageShown) {
        defaultImageShown = false;
    } else if (static_cast<std::size_t>(currentAdIndex) < advertTimes.size()) {
        // The time belongs to the outgoing advert, so it must be added before the seconds are
        // cleared and currentAdIndex moves on. Time spent on the default image is not booked.
        advertTimes[static_cast<std::size_t>(currentAdIndex)] += secondsAdvertShownFor;
    }
    // Lets Update request again: after advert 0 has slid in, the current index is 0 and the next
    // is 1.
    nextAdRequested = false;
    secondsAdvertShownFor = 0.0f;
    currentAdIndex = nextAdIndex;
    ++nextAdIndex;
}
