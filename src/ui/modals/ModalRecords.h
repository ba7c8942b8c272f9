#pragma once
// The option records of the shell's own modals (the server failure's is the
// request framework's, app/backend/RequestModalOptions.h): the account deletion, data request, tracking-consent and help
// modals, the filter-select modals (country, league, language) and the
// rating slider. Each sets its modal number; the modal stack listens for
// each type.
#include "app/backend/RequestModalOptions.h"
#include "ui/modals/BaseModalEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GVX {

class AccountDeletionModalOpts : public BaseModalEvent {
public:
    AccountDeletionModalOpts() : BaseModalEvent(UIConstants::Modal::AccountDeletion) {}
};

class DataRequestModalOpts : public BaseModalEvent {
public:
    DataRequestModalOpts() : BaseModalEvent(UIConstants::Modal::DataRequest) {}
};

class RemoveTrackingConsentModalOpts : public BaseModalEvent {
public:
    RemoveTrackingConsentModalOpts() : BaseModalEvent(UIConstants::Modal::RemoveTrackingConsent) {}
};

class GetHelpModalOpts : public BaseModalEvent {
public:
    GetHelpModalOpts() : BaseModalEvent(UIConstants::Modal::GetHelp) {}
};

// A list of ids to pick from (countries, leagues, languages) with the one
// chosen now; the sender gives the modal number.
class FilterSelectModalOpts : public BaseModalEvent {
public:
    std::int32_t selectedFilter = 0;
    FilterSelectModalOpts(UIConstants::Modal modal, std::int32_t selected)
        : BaseModalEvent(modal), selectedFilter(selected) {}
};

class RatingSliderModalOpts : public BaseModalEvent {
public:
    std::int32_t minRating = 0;
    std::int32_t maxRating = 100;
    RatingSliderModalOpts(std::int32_t lo, std::int32_t hi)
        : BaseModalEvent(UIConstants::Modal::RatingSlider), minRating(lo), maxRating(hi) {}
};

}  // namespace GVX
