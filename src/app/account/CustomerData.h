#pragma once
// The customer record the backend sends after sign-in: the user-data
// document, the customer metadata and the account's privacy requests.
#include "app/account/MetaDataContainer.h"
#include "app/account/UserDataContainer.h"

#include <cstdint>

struct CustomerData {
    UserDataContainer Userdata;
    // Filled from the load reply's "metaData" too, as names match in any case.
    MetaDataContainer Metadata;
    bool AccountDeletionRequested = false;
    bool GDPRDataRequested = false;
    std::int64_t GDPRejectedDate = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Userdata", s.Userdata);
        v("Metadata", s.Metadata);
        v("AccountDeletionRequested", s.AccountDeletionRequested);
        v("GDPRDataRequested", s.GDPRDataRequested);
        v("GDPRejectedDate", s.GDPRejectedDate);
    }
};
