#pragma once
// The advertising hoardings along the pitch ("PitchExtras/Hoardings"):
// they get a material of their own, their texture scrolls along the
// scene's curves at normal speed, and with self-hosted adverts switched on
// in the match day's settings they rotate downloaded advert images, each
// shown for a set time with an animated transition (at once under the
// quick-match camera). The settings' defaults switch the rotation off;
// the hoardings then show the scene's image and only scroll. One per
// match scene, on the scene controller's object; its draws (the advert
// shuffle, the next scroll curve) come from its own clock-seeded generator.
#include "platform/RandomGenerator.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class StadiumRenderer;

class MatchBillboardController : public Component {
public:
    static constexpr const char* TEXTURE_1_ID = "Texture2D_D6A3D20F";
    static constexpr const char* TEXTURE_2_ID = "Texture2D_5F565E95";
    static constexpr const char* TRANSITION_X_ID = "Vector1_AECB0D4A";
    static constexpr const char* OFFSET_X_ID = "Vector1_BA1D7BE4";

    struct BillboardAdvert {
        render::TexturePtr advertTexture;
        bool downloadSuccess = false;
    };

    // What the boards read of the match each frame.
    struct MatchView {
        bool started = false;
        bool view3D = false;
        bool finished = false;
        bool over = false;             // the end-of-match sequence has begun
        bool quickResultMode = false;  // highlight mode none
        float timeScale = 1.0f;
        int cameraType = 0;            // the camera controller's type
    };
    // An image request in flight: none until it is done.
    using ImagePoll = std::function<std::optional<std::pair<bool, std::string>>()>;

    static MatchBillboardController* instance;
    bool matchQuitting = false;

    StadiumRenderer* hoardings = nullptr;
    render::MaterialPtr billboardMat;
    render::TexturePtr fallbackImage;
    render::TexturePtr currentAdDisplayed;
    bool transitioning = false;
    float progress = 0.0f;
    float timeToAnimate = 1.0f;
    float currentOffset = 0.0f;
    float offsetProgress = 0.0f;
    float timeToScrollOnce = 20.0f;
    // Set in the scene.
    std::vector<AnimationCurve> scrollingAnimCurves;
    int randomCurveIndex = 0;
    std::vector<BillboardAdvert> advertQueue;
    std::vector<std::string> adImageURLs;
    std::vector<float> advertTimes;
    std::vector<int> advertViews;
    int totalAdsToRequest = 3;
    float timeBetweenAds = 30.0f;
    int currentAdvertType = 0;
    int chanceToShowOurAd = 0;
    int currentAdIndex = 0;
    int nextAdIndex = 0;
    bool nextAdRequested = false;
    bool defaultImageShown = true;
    bool loop = true;
    float secondsAdvertShownFor = 0.0f;
    bool matchAdRequestFiredOff = false;
    RandomGenerator rng;

    // The match as the boards see it; by default the match scene
    // controller of the scene (none without one: the boards wait).
    std::function<std::optional<MatchView>()> readMatch;
    // Starts the request of an advert image: whether it came (no server
    // or network error) and its bytes. By default an HTTPS GET.
    std::function<ImagePoll(const std::string& url)> requestImage;

    bool Scrolling() const { return scrolling_; }
    void SetScrolling(bool on) { scrolling_ = on; }

    // The hoardings' own material, whose image is the fallback image.
    void SetupBillboards();
    void MatchEnded();
    void RequestAdverts();
    void GetAdvertsToDisplay();
    void DisplayNextAd();
    Routine GetAdImage(std::string adImageURL);
    void ShowAdImage();
    void StartTransition();
    void ResetTransition();
    void FinishTransition();
    // Fisher-Yates from the last entry down.
    static void ShuffleArray(RandomGenerator& rng, std::vector<std::string>& array);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void write(const char* property, float value) const;
    void write(const char* property, const render::TexturePtr& texture) const;

    bool scrolling_ = true;
    bool endedSeen_ = false;
};
