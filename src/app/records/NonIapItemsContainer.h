/*
 * Holds shop prices as plain records that a visitor walks. Each record's static Fields hands its
 * members to a callable v, one call per member with the key first. The container passes whole
 * price records, so a visitor given one has to go on into that record's own Fields to reach the
 * numbers. Every number starts at 0, so a price that was not filled in reads as 0 and not as
 * absent.
 */
#pragma once
// The prices of the items sold for the game's own currencies, one member per
// item, as the server metadata's "InGameItems" "NonIAPItems" lists them:
// cosmetics, contract-card and match-ready-card bundles and cash bundles.
// The app keeps them; the shop catalogue prices what it sells.
#include <cstdint>

namespace GVX {

// Both currencies have a price here, and nothing in the record says which one applies.
struct GvxGenericItem {
    std::int64_t FreeCurrencyCost = 0;
    std::int64_t PremiumCurrencyCost = 0;

    // Self is deduced, so one member list serves a const record being read and a mutable one being
    // filled. The visitor comes by non-const reference: it can keep state between calls, but a
    // temporary cannot be passed.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("FreeCurrencyCost", s.FreeCurrencyCost);
        v("PremiumCurrencyCost", s.PremiumCurrencyCost);
    }
};

// The amount and ID are data of their own: nothing ties them to the bundle size or kind in the
// name of the container member that holds them.
struct GVXContractCards {
    std::int32_t ContractCardAmount = 0;
    std::int32_t ContractCardID = 0;
    std::int64_t GVXCashPrice = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ContractCardAmount", s.ContractCardAmount);
        v("ContractCardID", s.ContractCardID);
        v("GVXCashPrice", s.GVXCashPrice);
    }
};

// The price goes under CreditPrice, where contract cards use GVXCashPrice, so code written for one
// record does not fit the other.
struct GVXMatchReadyCards {
    std::int32_t MatchReadyCardAmount = 0;
    std::int64_t CreditPrice = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("MatchReadyCardAmount", s.MatchReadyCardAmount);
        v("CreditPrice", s.CreditPrice);
    }
};

// Cash is the goods here and CreditPrice its price, whereas in GVXContractCards cash is the price.
struct GVXCashBundle {
    std::int32_t GVXCashAmount = 0;
    std::int64_t CreditPrice = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("GVXCashAmount", s.GVXCashAmount);
        v("CreditPrice", s.CreditPrice);
    }
};

// The prices are held by value, so a copy of the container is independent of the original. A new
// item needs both a member and a line in Fields; without that line a visitor never reaches it and
// its price stays 0.
struct NonIapItemsContainer {
    GvxGenericItem gvx_basic_badge, gvx_premium_badge, gvx_basic_banner, gvx_premium_banner, gvx_basic_kit,
        gvx_premium_kit, gvx_basic_StadiumSeats, gvx_premium_StadiumSeats, gvx_basic_StadiumPitchStyles,
        gvx_premium_StadiumPitchStyles, gvx_basic_StadiumCornerFlags, gvx_premium_StadiumCornerFlags;
    // Contract cards of kinds 0 to 2, in bundles of 5, 10 and 25.
    GVXContractCards GVX_ContractCard_0_x5, GVX_ContractCard_0_x10, GVX_ContractCard_0_x25, GVX_ContractCard_1_x5,
        GVX_ContractCard_1_x10, GVX_ContractCard_1_x25, GVX_ContractCard_2_x5, GVX_ContractCard_2_x10,
        GVX_ContractCard_2_x25;
    GVXMatchReadyCards GVX_MatchReadyCard_x1, GVX_MatchReadyCard_x5, GVX_MatchReadyCard_x10, GVX_MatchReadyCard_x25,
        GVX_MatchReadyCard_x50, GVX_MatchReadyCard_x100;
    // The number at the end is only the bundle's place in the row, unlike the x5 or x10 above; the
    // amount of cash is in GVXCashAmount.
    GVXCashBundle GVX_Cash_Bundle_1, GVX_Cash_Bundle_2, GVX_Cash_Bundle_3, GVX_Cash_Bundle_4, GVX_Cash_Bundle_5,
        GVX_Cash_Bundle_6;

    // The keys are not always the member names: gvx_basic_badge goes under "gvx_basic_Badge", and
    // GVX_ContractCard_0_x5 under "gvx_contract_Cards_0_x5". A member can be renamed freely as
    // long as its key stays the same.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("gvx_basic_Badge", s.gvx_basic_badge);
        v("gvx_premium_Badge", s.gvx_premium_badge);
        v("gvx_basic_Banner", s.gvx_basic_banner);
        v("gvx_premium_Banner", s.gvx_premium_banner);
        v("gvx_basic_Kit", s.gvx_basic_kit);
        v("gvx_premium_Kit", s.gvx_premium_kit);
        v("gvx_basic_StadiumSeats", s.gvx_basic_StadiumSeats);
        v("gvx_premium_StadiumSeats", s.gvx_premium_StadiumSeats);
        v("gvx_basic_StadiumPitchStyles", s.gvx_basic_StadiumPitchStyles);
        v("gvx_premium_StadiumPitchStyles", s.gvx_premium_StadiumPitchStyles);
        v("gvx_basic_StadiumCornerFlags", s.gvx_basic_StadiumCornerFlags);
        v("gvx_premium_StadiumCornerFlags", s.gvx_premium_StadiumCornerFlags);
        v("gvx_contract_Cards_0_x5", s.GVX_ContractCard_0_x5);
        v("gvx_contract_Cards_0_x10", s.GVX_ContractCard_0_x10);
        v("gvx_contract_Cards_0_x25", s.GVX_ContractCard_0_x25);
        v("gvx_contract_Cards_1_x5", s.GVX_ContractCard_1_x5);
        v("gvx_contract_Cards_1_x10", s.GVX_ContractCard_1_x10);
        v("gvx_contract_Cards_1_x25", s.GVX_ContractCard_1_x25);
        v("gvx_contract_Cards_2_x5", s.GVX_ContractCard_2_x5);
        v("gvx_contract_Cards_2_x10", s.GVX_ContractCard_2_x10);
        v("gvx_contract_Cards_2_x25", s.GVX_ContractCard_2_x25);
        v("gvx_matchready_Cards_x1", s.GVX_MatchReadyCard_x1);
        v("gvx_matchready_Cards_x5", s.GVX_MatchReadyCard_x5);
        v("gvx_matchready_Cards_x10", s.GVX_MatchReadyCard_x10);
        v("gvx_matchready_Cards_x25", s.GVX_MatchReadyCard_x25);
        v("gvx_matchready_Cards_x50", s.GVX_MatchReadyCard_x50);
        v("gvx_matchready_Cards_x100", s.GVX_MatchReadyCard_x100);
        v("gvx_cash_bundle_1", s.GVX_Cash_Bundle_1);
        v("gvx_cash_bundle_2", s.GVX_Cash_Bundle_2);
        v("gvx_cash_bundle_3", s.GVX_Cash_Bundle_3);
        v("gvx_cash_bundle_4", s.GVX_Cash_Bundle_4);
        v("gvx_cash_bundle_5", s.GVX_Cash_Bundle_5);
        v("gvx_cash_bundle_6", s.GVX_Cash_Bundle_6);
    }
};

}  // namespace GVX
