#pragma once
// Values of the engine match record that remember what they held before the
// first in-match change, so that every change can be undone.
#include "me/geometry/Ref.h"

#include <cstdint>

namespace ME {

class SeFixtureInfo {
public:
    // A side-wide tactics option (one byte).
    struct TacticsOption {
        std::uint8_t value = 0;
        bool modded = false;
        std::uint8_t unmoddedValue = 0;

        TacticsOption() = default;
        explicit TacticsOption(std::uint8_t v) : value(v) {}

        void ModifyValue(std::uint8_t v) {
            if (!modded) unmoddedValue = value;
            value = v;
            modded = true;
        }
        void RevertValue() {
            if (!modded) return;
            value = unmoddedValue;
            unmoddedValue = 0;
            modded = false;
        }

        // Match-connection form: presence flag, value, modded, unmoddedValue.
        template <class Writer>
        void write(Writer& w) const {
            w.writeBool(true);
            w.writeByte(value);
            w.writeBool(modded);
            w.writeByte(unmoddedValue);
        }
        // False (and nothing more read) for an option written as absent.
        template <class Reader>
        bool read(Reader& r) {
            if (!r.readBool()) return false;
            value = r.readByte();
            modded = r.readBool();
            unmoddedValue = r.readByte();
            return true;
        }
    };

    // A player's role entry: an index into the role list of his tactical
    // position. Shared between instruction sets by some of their copies.
    struct TacticsRole : RefCounted {
        std::int32_t value = 0;
        bool modded = false;
        std::int32_t unmoddedValue = 0;

        TacticsRole() = default;
        explicit TacticsRole(std::int32_t v) : value(v) {}

        void ModifyValue(std::int32_t v) {
            if (!modded) unmoddedValue = value;
            value = v;
            modded = true;
        }
        void RevertValue() {
            if (!modded) return;
            value = unmoddedValue;
            unmoddedValue = 0;
            modded = false;
        }

        template <class Writer>
        static void write(Writer& w, const TacticsRole* role) {
            w.writeBool(role != nullptr);
            if (!role) return;
            w.writeInt(role->value);
            w.writeBool(role->modded);
            w.writeInt(role->unmoddedValue);
        }
        // None for a role written as absent.
        template <class Reader>
        static Ref<TacticsRole> read(Reader& r) {
            if (!r.readBool()) return nullptr;
            Ref<TacticsRole> role = makeRef<TacticsRole>();
            role->value = r.readInt();
            role->modded = r.readBool();
            role->unmoddedValue = r.readInt();
            return role;
        }
    };
};

}  // namespace ME
