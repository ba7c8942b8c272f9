#pragma once
// The app event of the captain choice screen: the user picked the captain
// candidate on the left or the right (not the one picked already). The
// onboarding's player models listen and move.
#include "app/events/EventBase.h"

namespace GVX {

class CaptainPlayerSelected : public EventBase {
public:
    enum class CaptainPosition { Left = 0, Right = 1 };

    explicit CaptainPlayerSelected(CaptainPosition pos) : position(pos) {}

    const CaptainPosition position;

protected:
    void DescribeFields(FieldList& f) const override { f("position", static_cast<std::int32_t>(position)); }
};

}  // namespace GVX
