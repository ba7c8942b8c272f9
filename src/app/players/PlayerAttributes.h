/*
 * Holds a player's attributes as plain floats and lets one field list serve each conversion.
 * Fields hands every key and value to a visitor, and the stream writer and reader are visitors
 * that ignore the key and move one float. Since both walk the same list, the order of its lines is
 * the stream format, and changing it breaks exchange with a peer that uses the old order.
 */
#pragma once
// The 35 attribute values of a static player record, and the attribute
// groups the player screens show.
#include <array>
#include <cstdint>
#include <vector>

namespace GVX {

// PlayerData::GetAttributeGroup selects its list by these values and treats Default like any value
// it has no case for.
enum class GroupedAttributes : std::int32_t {
    Attk = 0, Def = 1, Tech = 2, Phys = 3, GK = 4, Default = 5, Mental = 6, LongTech = 7,
};

struct PlayerAttributes {
    // The zero defaults matter: PlayerData::read resets to them when the nested record is marked
    // absent.
    float Leadership = 0, LongPassing = 0, LongThrows = 0, Creativity = 0, Movement = 0, Finishing = 0,
          Longshots = 0, Crossing = 0, Volleying = 0, Pace = 0, Passing = 0, Strength = 0, AerialAbility = 0,
          Aggression = 0, WorkRate = 0, Stamina = 0, Composure = 0, Flair = 0, Dribbling = 0, Control = 0,
          Corners = 0, Freekicks = 0, Penalties = 0, Marking = 0, Tackling = 0, Positioning = 0,
          Concentration = 0, Determination = 0, GkCommandOfArea = 0, GkDistribution = 0, GkHandling = 0,
          GkOneOnOnes = 0, GkShotStopping = 0, GkPositioning = 0, GkSavingPenalities = 0;

    // Nothing ties this number to the members: 28 general values and 7 for goalkeeping make 35. A
    // new attribute needs a member, a line in Fields and a change here.
    static constexpr std::size_t Count = 35;

    // Every attribute with its JSON key, in declaration order.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        // Self may be const or not, so the same list serves reading and writing. The strings are
        // the JSON keys, so renaming a member should leave its string alone.
        v("Leadership", s.Leadership);
        v("LongPassing", s.LongPassing);
        v("LongThrows", s.LongThrows);
        v("Creativity", s.Creativity);
        v("Movement", s.Movement);
        v("Finishing", s.Finishing);
        v("Longshots", s.Longshots);
        v("Crossing", s.Crossing);
        v("Volleying", s.Volleying);
        v("Pace", s.Pace);
        v("Passing", s.Passing);
        v("Strength", s.Strength);
        v("AerialAbility", s.AerialAbility);
        v("Aggression", s.Aggression);
        v("WorkRate", s.WorkRate);
        v("Stamina", s.Stamina);
        v("Composure", s.Composure);
        v("Flair", s.Flair);
        v("Dribbling", s.Dribbling);
        v("Control", s.Control);
        v("Corners", s.Corners);
        v("Freekicks", s.Freekicks);
        v("Penalties", s.Penalties);
        v("Marking", s.Marking);
        v("Tackling", s.Tackling);
        v("Positioning", s.Positioning);
        v("Concentration", s.Concentration);
        v("Determination", s.Determination);
        v("GkCommandOfArea", s.GkCommandOfArea);
        v("GkDistribution", s.GkDistribution);
        v("GkHandling", s.GkHandling);
        v("GkOneOnOnes", s.GkOneOnOnes);
        v("GkShotStopping", s.GkShotStopping);
        v("GkPositioning", s.GkPositioning);
        v("GkSavingPenalities", s.GkSavingPenalities);
    }

    // Match-connection form: the 35 values in order.
    template <class Writer>
    void write(Writer& w) const {
        // The lambda needs a name because Fields takes its visitor by non-const reference, which
        // cannot bind to a temporary.
        auto put = [&w](const char*, float value) { w.writeFloat(value); };
        Fields(*this, put);
    }
    template <class Reader>
    void read(Reader& r) {
        // The value is taken by reference so that the float read lands in the member. No count
        // precedes the data.
        auto take = [&r](const char*, float& value) { value = r.readFloat(); };
        Fields(*this, take);
    }
};

}  // namespace GVX
