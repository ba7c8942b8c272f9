/*
 * Stores two yes/no consents as integers in the preferences and hands each change to a replaceable
 * applier, which by default calls the matching service. A setter stores first and applies second,
 * while ApplyStored sends the stored values again without writing them.
 */
#include "ui/modals/settings/DataConsent.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "platform/Preferences.h"

namespace GVX {

namespace {
void tellAttribution(bool on) {
    // The service is told a limit, not a permission, so the value is inverted: consent on sends
    // "false".
    FirebaseEventLogger::ServiceCall("attribution", "setLimitedDataSharing", on ? "false" : "true");
}
void tellAnalytics(bool on) {
    FirebaseEventLogger::ServiceCall("analytics", "setAnalyticsCollectionEnabled", on ? "true" : "false");
}
}  // namespace

std::function<void(bool)> DataConsent::ApplyTargetedAds = tellAttribution;
std::function<void(bool)> DataConsent::ApplyAnalytics = tellAnalytics;

void DataConsent::ResetHooks() {
    ApplyTargetedAds = tellAttribution;
    ApplyAnalytics = tellAnalytics;
}

bool DataConsent::TargetedAds() { return Preferences::GetInt(TargetedAdsKey, 0) == 1; }
bool DataConsent::Analytics() { return Preferences::GetInt(AnalyticsKey, 0) == 1; }

void DataConsent::SetTargetedAds(bool on) {
    Preferences::SetInt(TargetedAdsKey, on ? 1 : 0);
    ApplyTargetedAds(on);
}

void DataConsent::SetAnalytics(bool on) {
    Preferences::SetInt(AnalyticsKey, on ? 1 : 0);
    ApplyAnalytics(on);
}

void DataConsent::ApplyStored() {
    ApplyTargetedAds(TargetedAds());
    ApplyAnalytics(Analytics());
}

}  // namespace GVX
