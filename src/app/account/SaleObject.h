#pragma once
// A sale announced through the remote configuration ("Sale_Object"): its
// texts, its two pictures and when it runs, in milliseconds after the Unix
// epoch.
#include <cstdint>
#include <string>

namespace GVX {

struct SaleObject {
    std::string Header;
    std::string Description;
    std::string Sale_Background_Image;
    std::string Sale_Product_Image;
    std::int64_t Sale_Start_Timestamp = 0;
    std::int64_t Sale_End_Timestamp = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Header", s.Header);
        v("Description", s.Description);
        v("Sale_Background_Image", s.Sale_Background_Image);
        v("Sale_Product_Image", s.Sale_Product_Image);
        v("Sale_Start_Timestamp", s.Sale_Start_Timestamp);
        v("Sale_End_Timestamp", s.Sale_End_Timestamp);
    }
};

}  // namespace GVX
