#pragma once
// The app's smallest static helpers.
#include <string>

namespace GVX {

class Util {
public:
    // The number as a whole number with digit grouping ("1,234,568").
    static std::string NumberFormatter(float number);
    // The caller's name, as given.
    static std::string GetCaller(std::string caller) { return caller; }
    // Starts the release of the assets nothing holds any more. Memory here is
    // freed as it is let go, so there is no collection to run or wait for.
    static void ForceGarbageCollection();
};

}  // namespace GVX
