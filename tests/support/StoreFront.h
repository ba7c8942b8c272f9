#pragma once
// The in-app store stand-in running for a test and the backend options that
// give the backend its public key, so the backend grants what the store
// sold: a test fixture's first base, before the backend it configures.
#include "support/BackendProcess.h"
#include "support/StoreProcess.h"

struct StoreFront {
    StoreProcess store;
    BackendProcess::Options withStore() const {
        BackendProcess::Options options;
        options.config["storePublicKey"] = store.publicKeyFile().string();
        return options;
    }
};
