#include "match/touch/SwipeTappedController.h"

void SwipeTappedController::Show() {
    billboardVisible = true;
    ++defaultClipPlays;
}
