/*
 * Forwards number formatting, with the float widened to double, to Helpers and asset release to
 * Resources.
 */
#include "app/core/Util.h"

#include "app/core/Helpers.h"
#include "platform/Resources.h"

namespace GVX {

std::string Util::NumberFormatter(float number) { return Helpers::FormatNumberString(static_cast<double>(number)); }

void Util::ForceGarbageCollection() { Resources::UnloadUnusedAssets(); }

}  // namespace GVX
