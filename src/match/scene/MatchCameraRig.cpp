#include "match/scene/MatchCameraRig.h"

namespace ME {

void MatchCameraRig::SetCameraBehaviour(const Request& request) { requests_.push_back(request); }

void MatchCameraRig::PlayWipe(int variant) { wipes_.push_back(variant); }

}  // namespace ME
