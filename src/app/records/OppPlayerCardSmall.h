#pragma once
// The opponent's small player card of the match screens: a record with no
// members, kept so that the screens that name it have it.
namespace GVX {

struct OppPlayerCardSmall {
    template <class Self, class V>
    static void Fields(Self&, V&) {}
};

}  // namespace GVX
