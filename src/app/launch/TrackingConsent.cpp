/*
 * Combines this device's stored choice with the withdrawal date in the customer's account, and
 * allows tracking or targeted adverts only if both agree. Agree and Withdraw change the
 * preferences at once and then tell the backend, whose reply updates the date in memory.
 */
#include "app/launch/TrackingConsent.h"

#include "app/backend/requests/GDPRRemoveTrackingConsent.h"
#include "app/core/GVXController.h"
#include "platform/Preferences.h"

namespace GVX {

namespace {

constexpr const char* CONSENT = "TRACKING_CONSENT";
constexpr const char* TARGETED_ADS = "hasacceptedtargetedadsnew";

bool withdrawnAtBackend() {
    // Until the customer record is loaded this answers false, and the local preferences alone
    // decide. A date of 0 means no withdrawal.
    return CustomerDataController::Instance().CustomerDataHolder &&
           GVXController::GVXaccount.UserTrackingConsentRemovedDate() != 0;
}

void request(bool reinstate) {
    // Without a controller nothing is sent, though the caller's preference changes stand.
    if (!GVXController::Instance || !GVXController::Instance->ServerCallController) return;
    GVXController::Instance->ServerCallController->RequestServerCall(
        std::make_shared<GDPRRemoveTrackingConsent>(reinstate, [](const std::any& result) {
            // The backend's record of the withdrawal, kept in this run's copy.
            const auto* reply = std::any_cast<nlohmann::json>(&result);
            if (!reply || !reply->contains("data") || !(*reply)["data"].is_object()) return;
            const auto& data = (*reply)["data"];
            if (data.contains("GDPRejectedDate") && data["GDPRejectedDate"].is_number_integer())
                GVXController::GVXaccount.SetUserTrackingConsentRemovedDate(data["GDPRejectedDate"].get<std::int64_t>());
        }));
}

}  // namespace

void TrackingConsent::Apply() {
    if (!withdrawnAtBackend()) return;
    Preferences::SetInt(CONSENT, 0);
    Preferences::SetInt(TARGETED_ADS, 0);
}

bool TrackingConsent::TrackingAllowed() { return Preferences::GetInt(CONSENT, 0) == 1 && !withdrawnAtBackend(); }

bool TrackingConsent::TargetedAdsAllowed() { return Preferences::GetInt(TARGETED_ADS, 0) == 1 && !withdrawnAtBackend(); }

void TrackingConsent::Agree() {
    // Read before the date is cleared below, which would make it false and skip the request.
    const bool lift = withdrawnAtBackend();
    Preferences::SetInt(CONSENT, 1);
    Preferences::SetInt(TARGETED_ADS, 1);
    if (lift) {
        GVXController::GVXaccount.SetUserTrackingConsentRemovedDate(0);
        request(true);
    }
}

void TrackingConsent::Withdraw() {
    Preferences::SetInt(CONSENT, 0);
    Preferences::SetInt(TARGETED_ADS, 0);
    request(false);
}

bool TrackingConsent::LineAllowed(std::string_view jsonLine) {
    // An exact text search without parsing, so it relies on lines written as compact JSON, with no
    // space after the colon.
    if (jsonLine.find("\"service\":\"attribution\"") == std::string_view::npos) return true;
    return TrackingAllowed();
}

}  // namespace GVX
