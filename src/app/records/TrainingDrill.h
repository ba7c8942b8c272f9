#pragma once
// A training drill applied to an owned card: the attribute boost, its level,
// the remaining duration (above 0 while applied) and the kind of drill.
#include <cstdint>

namespace GVX {

struct TrainingDrill {
    std::int32_t Boost = 0;
    std::int32_t Level = 0;
    std::int32_t Duration = 0;
    std::int32_t DrillType = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Boost", s.Boost);
        v("Level", s.Level);
        v("Duration", s.Duration);
        v("DrillType", s.DrillType);
    }

    // Match-connection form: the members in order (the presence flag is the
    // holder's).
    template <class Writer>
    void write(Writer& w) const {
        w.writeInt(Boost);
        w.writeInt(Level);
        w.writeInt(Duration);
        w.writeInt(DrillType);
    }
    template <class Reader>
    void read(Reader& r) {
        Boost = r.readInt();
        Level = r.readInt();
        Duration = r.readInt();
        DrillType = r.readInt();
    }
};

}  // namespace GVX
