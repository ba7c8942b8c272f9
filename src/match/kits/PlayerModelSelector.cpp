#include "match/kits/PlayerModelSelector.h"

namespace GVX {

PlayerModelData::PlayerEthnicity PlayerModelSelector::GetEthnicity(std::int32_t skinColour,
                                                                   std::string_view nationality) {
    using E = PlayerModelData::PlayerEthnicity;
    using S = PlayerModelData::SkinColour;
    // Each list is asked whether it contains the nationality text.
    static constexpr std::string_view asian =
        "Japanese,Korean,Chinese,Uzbekistani,Philippines,North Korean,Hong Konger,Thai,Indonesian,Kazakhstani,Kyrgyzstan";
    static constexpr std::string_view arab = "Qatari,Iraqi,Libyan,Bahraini,Saudi Arabian";
    // An empty text stands in every text; a player without a nationality
    // goes by his skin colour.
    if (!nationality.empty()) {
        if (asian.find(nationality) != std::string_view::npos) return E::Asian;
        if (arab.find(nationality) != std::string_view::npos) return E::Arab;
    }
    switch (static_cast<S>(skinColour)) {
        case S::Brown: return E::Brown;
        case S::Black: return E::Black;
        case S::Olive: return E::Latin;
        case S::DarkBrown: return E::DarkBrown;
        default: return E::White;
    }
}

}  // namespace GVX
