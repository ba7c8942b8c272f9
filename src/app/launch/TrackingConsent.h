#pragma once
// The user's consent to tracking (the attribution copies of analytics
// events) and to targeted adverts. Both start off and switch on only when
// the user agrees; a withdrawal is stored on the backend (the account's
// consent-removed date) and honoured at every start, whatever this device
// remembers. The local choice is the preference "TRACKING_CONSENT" (1:
// agreed) and, for adverts, "hasacceptedtargetedadsnew".
#include <string_view>

namespace GVX {

class TrackingConsent {
public:
    // At every start, once the customer record is loaded: a stored
    // withdrawal switches both off.
    static void Apply();
    static bool TrackingAllowed();
    static bool TargetedAdsAllowed();
    // The user agrees (a stored withdrawal is lifted at the backend) or
    // withdraws (stored at the backend).
    static void Agree();
    static void Withdraw();
    // Whether an event-log line may be written: attribution lines only with
    // consent.
    static bool LineAllowed(std::string_view jsonLine);
};

}  // namespace GVX
