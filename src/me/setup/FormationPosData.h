#pragma once
// One place of a formation: its grid cell and the roles preset for it.
#include "me/setup/RecordWire.h"
#include "me/setup/Tactics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

struct FormationPosData {
    std::array<int, 2> pos{0, 0};  // [column x, row y]
    std::vector<Tactics::PlayerRoles> defaultInstructions;

    FormationPosData() = default;
    FormationPosData(int x, int y) : pos{x, y} {}

    bool operator==(const FormationPosData&) const = default;

    // Match-connection form: presence flag, pos as an int array, then the
    // preset roles as a list of int32 values.
    template <class Writer>
    static void write(Writer& w, const FormationPosData* data) {
        w.writeBool(data != nullptr);
        if (!data) return;
        std::vector<std::int32_t> cell{data->pos[0], data->pos[1]};
        RecordWire::writeIntArray(w, &cell);
        w.writeInt(static_cast<std::int32_t>(data->defaultInstructions.size()));
        for (Tactics::PlayerRoles role : data->defaultInstructions) w.writeInt(static_cast<std::int32_t>(role));
    }

    // Nothing for a record written as absent. A cell must have exactly two
    // coordinates; anything else is refused rather than read past later.
    template <class Reader>
    static std::optional<FormationPosData> read(Reader& r) {
        if (!r.readBool()) return std::nullopt;
        FormationPosData data;
        std::vector<std::int32_t> cell;
        if (!RecordWire::readIntArray(r, cell) || cell.size() != 2)
            throw std::invalid_argument("formation place without a two-coordinate grid cell");
        data.pos = {cell[0], cell[1]};
        std::int32_t count = RecordWire::readArrayCount(r);
        for (std::int32_t i = 0; i < count; ++i)
            data.defaultInstructions.push_back(static_cast<Tactics::PlayerRoles>(r.readInt()));
        return data;
    }
};
