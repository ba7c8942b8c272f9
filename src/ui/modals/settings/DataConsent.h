#pragma once
// The user's two data consents, targeted adverts and analytics: stored in
// the preferences, off until the user agrees, and applied to the services
// whenever they change and when the menus start (the attribution service's
// limited data sharing, the analytics service's collection switch).
#include <functional>

namespace GVX {

struct DataConsent {
    static constexpr const char* TargetedAdsKey = "hasacceptedtargetedadsnew";
    static constexpr const char* AnalyticsKey = "hasacceptedanalytics";

    static bool TargetedAds();
    static bool Analytics();
    static void SetTargetedAds(bool on);
    static void SetAnalytics(bool on);
    // Applies both stored values.
    static void ApplyStored();

    // Where the values are applied; the defaults tell the services.
    static std::function<void(bool)> ApplyTargetedAds;
    static std::function<void(bool)> ApplyAnalytics;
    // Puts the default appliers back.
    static void ResetHooks();
};

}  // namespace GVX
