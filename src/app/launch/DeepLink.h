#pragma once
// Where the launch flow goes when it becomes idle: the landing screen, or
// the screen and modal a tapped notification named (checked against the
// allow-list before they are set). Both are reset once shown.
#include "app/records/UIConstants.h"

namespace GVX::DeepLink {

inline UIConstants::Screen InitialScreen = UIConstants::Screen::Landing;
// Generic means no modal.
inline UIConstants::Modal InitialModal = UIConstants::Modal::Generic;

}  // namespace GVX::DeepLink
