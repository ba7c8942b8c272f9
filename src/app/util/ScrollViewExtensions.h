#pragma once
// Jumps of the app's list screens to the top or the bottom of a scroll view
// (a vertical list reads 1 at its top and 0 at its bottom).
#include "platform/ui/ScrollRect.h"

namespace Extensions {

inline void ScrollToTop(ui::ScrollRect& scrollView) { scrollView.ScrollToTop(); }
inline void ScrollToBottom(ui::ScrollRect& scrollView) { scrollView.ScrollToBottom(); }

}  // namespace Extensions
