#pragma once
// The panel that tells the user to update the app: shown by the
// customer-data fill when the running version is not among the backend's
// allowed versions; start-up stays behind it. Texts gives what it reads.
#include <string>

namespace GVX {

struct VersionControlModal {
    std::string title, contentOne, contentTwo, buttonText;

    // The texts in the device language, the first allowed version put in
    // "{Version}" (none listed: the place stays empty).
    static VersionControlModal Texts();
};

}  // namespace GVX
