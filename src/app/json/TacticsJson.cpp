/*
 * Tactics records are read from and written to JSON by visitors: instructionFields names each
 * instruction member once, and InstructionReader or InstructionWriter picks the conversion from
 * the member's type. Reading starts from a default record and overwrites what the JSON supplies,
 * so absent keys keep their defaults. Errors pass through Json::Rethrow with the key where they
 * arose. The instruction set is checked as a whole once its fields are in. Writing visits the same
 * list, which keeps both directions on the same keys.
 */
#include "app/json/TacticsJson.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace GVX {
namespace {

using Json::FieldReader;
using Json::FormatError;
using Json::OrderedJson;
using ME::cInstructions;
using ME::cTactics;
using ME::Ref;
using nlohmann::json;

// A tactics option or role in its JSON form.
template <class Int>
struct ModdableForm {
    // Held as 32-bit numbers whatever Int is, so that a number too large for the target can still
    // be seen and refused in to().
    std::int32_t value = 0;
    bool modded = false;
    std::int32_t unmoddedValue = 0;

    // Self is a template parameter so that one list can serve both const and mutable objects.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("value", s.value);
        v("modded", s.modded);
        v("unmoddedValue", s.unmoddedValue);
    }

    // Copies the form into an engine option or role, narrowing both numbers to Int. With
    // OptionForm, 255 passes and 300 throws FormatError, as std::uint8_t ends at 255; with
    // RoleForm every value fits. The target is filled step by step, so a bad unmoddedValue throws
    // after value and modded have been set.
    template <class Target>
    void to(Target& target) const {
        auto fit = [](std::int32_t v) {
            if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
                throw FormatError("number " + std::to_string(v) + " is out of range");
            return static_cast<Int>(v);
        };
        target.value = fit(value);
        target.modded = modded;
        target.unmoddedValue = fit(unmoddedValue);
    }
    template <class Source>
    static OrderedJson from(const Source& source) {
        // The casts make an 8-bit option value an ordinary integer in the JSON, the same width the
        // form reads back.
        return OrderedJson{{"value", static_cast<std::int32_t>(source.value)},
                           {"modded", source.modded},
                           {"unmoddedValue", static_cast<std::int32_t>(source.unmoddedValue)}};
    }
};
using OptionForm = ModdableForm<std::uint8_t>;
using RoleForm = ModdableForm<std::int32_t>;

// The JSON shape of one formation place. The count of coordinates is not checked here but when
// InstructionReader turns the form into a FormationPosData.
struct PlaceForm {
    std::vector<std::int32_t> pos;
    std::vector<std::int32_t> defaultInstructions;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("pos", s.pos);
        v("defaultInstructions", s.defaultInstructions);
    }
};

// Every member of the instruction set in declaration order.
template <class Self, class V>
void instructionFields(Self& i, V& v) {
    // The strings are the keys of the stored JSON: renaming one makes existing documents lose that
    // member on reading, which then keeps its default. The order matters too, since the writer
    // fills an ordered object in this sequence.
    v("formationid", i.formationid);
    v("attackingstyle", i.attackingstyle);
    v("counterattack", i.counterattack);
    v("menbehindball", i.menbehindball);
    v("width", i.width);
    v("mentality", i.mentality);
    v("passingstyleid", i.passingstyleid);
    v("playoffside", i.playoffside);
    v("pressingid", i.pressingid);
    v("tacklingstyle", i.tacklingstyle);
    v("tempoid", i.tempoid);
    v("tightmarking", i.tightmarking);
    v("useplaymaker", i.useplaymaker);
    v("usetargetman", i.usetargetman);
    v("plyrinst", i.plyrinst);
    v("playerRoles", i.playerRoles);
    v("attforwards", i.attforwards);
    v("attmidfielders", i.attmidfielders);
    v("attwingers", i.attwingers);
    v("backline", i.backline);
    v("creativity", i.creativity);
    v("captain", i.captain);
    v("penaltytaker", i.penaltytaker);
    v("deadballtakerleft", i.deadballtakerleft);
    v("deadballtakerright", i.deadballtakerright);
    v("cornertakerleft", i.cornertakerleft);
    v("cornertakerright", i.cornertakerright);
    v("captainid", i.captainid);
    v("penaltytakerid", i.penaltytakerid);
    v("deadballtakerleftid", i.deadballtakerleftid);
    v("deadballtakerrightid", i.deadballtakerrightid);
    v("cornertakerleftid", i.cornertakerleftid);
    v("cornertakerrightid", i.cornertakerrightid);
    v("FormationGrid", i.FormationGrid);
    v("ChemistryScores", i.ChemistryScores);
}

// Builds a new array instead of filling the old one, so anyone else holding the previous Ref sees
// no change.
Ref<cInstructions::IntArray> toArray(const std::vector<std::int32_t>& values) {
    auto array = ME::makeRef<cInstructions::IntArray>();
    array->assign(values.begin(), values.end());
    return array;
}

// Visitor that fills members from one JSON object. It keeps a reference to that object, which must
// outlive the reader. A member type without a branch of its own goes to the plain FieldReader.
class InstructionReader {
public:
    explicit InstructionReader(const json& object) : object_(object), plain_(object) {}

    template <class T>
    void operator()(const char* key, T& member) {
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            // Read through a wider type so that an out-of-range number is noticed: 300 is refused
            // here, where a direct cast to 8 bits would turn it into 44. It starts from the
            // member's present value, which therefore survives if plain_ leaves it alone.
            std::int16_t wide = member;
            plain_(key, wide);
            if (wide < 0 || wide > 255) Json::Rethrow(key, FormatError("number out of range"));
            member = static_cast<std::uint8_t>(wide);
        } else if constexpr (std::is_same_v<T, cInstructions::TacticsOption>) {
            readVia<OptionForm>(key, member);
        } else if constexpr (std::is_same_v<T, Ref<cInstructions::IntArray>>) {
            withValue(key, [&](const json& value) {
                // An explicit null clears the Ref, while a missing key never gets here and leaves
                // the member as it was.
                if (value.is_null()) return void(member = nullptr);
                std::vector<std::int32_t> values;
                Json::Read(value, values);
                member = toArray(values);
            });
        } else if constexpr (std::is_same_v<T, std::vector<Ref<cInstructions::TacticsRole>>>) {
            withValue(key, [&](const json& value) {
                std::vector<std::optional<RoleForm>> forms;
                // The whole list is parsed before member is cleared, so a malformed list throws
                // with the old entries still in place.
                Json::Read(value, forms);
                member.clear();
                for (const auto& form : forms) {
                    if (!form) {
                        // Null entries are kept as empty Refs, so later roles don't move to
                        // another index. For example, [null, {...}] gives two entries with the
                        // role at index 1.
                        member.push_back(nullptr);
                        continue;
                    }
                    auto role = ME::makeRef<cInstructions::TacticsRole>();
                    form->to(*role);
                    member.push_back(role);
                }
            });
        } else if constexpr (std::is_same_v<T, std::vector<std::optional<FormationPosData>>>) {
            withValue(key, [&](const json& value) {
                std::vector<std::optional<PlaceForm>> forms;
                Json::Read(value, forms);
                member.clear();
                for (const auto& form : forms) {
                    if (!form) {
                        member.emplace_back();
                        continue;
                    }
                    // Checked before pos[0] and pos[1] are used; an empty or one-number list would
                    // otherwise be read past its end.
                    if (form->pos.size() != 2) throw FormatError("a formation place needs a two-coordinate cell");
                    FormationPosData place(form->pos[0], form->pos[1]);
                    for (std::int32_t role : form->defaultInstructions)
                        place.defaultInstructions.push_back(static_cast<Tactics::PlayerRoles>(role));
                    member.push_back(std::move(place));
                }
            });
        } else {
            plain_(key, member);
        }
    }

private:
    // The form is first loaded with the member's present values, so a part that Json::Read leaves
    // untouched goes back unchanged through to().
    template <class Form, class T>
    void readVia(const char* key, T& member) {
        withValue(key, [&](const json& value) {
            Form form;
            form.value = member.value;
            form.modded = member.modded;
            form.unmoddedValue = member.unmoddedValue;
            Json::Read(value, form);
            form.to(member);
        });
    }
    // Common path for the members that need conversion: an absent key returns without calling
    // read, and an exception from read is handed to Json::Rethrow together with the key.
    template <class F>
    void withValue(const char* key, F read) {
        const json* value = Json::FindMember(object_, key);
        if (!value) return;
        try {
            read(*value);
        } catch (const std::exception& e) {
            Json::Rethrow(key, e);
        }
    }

    const json& object_;
    FieldReader plain_;
};

// Visitor that writes members into one JSON object, the counterpart of InstructionReader. It holds
// a reference, so the object must outlive the writer.
class InstructionWriter {
public:
    // Replaces whatever the object held with an empty JSON object; anything stored in it before
    // the writer is constructed is lost.
    explicit InstructionWriter(OrderedJson& object) : object_(object) { object_ = OrderedJson::object(); }

    template <class T>
    void operator()(const char* key, const T& member) {
        if constexpr (std::is_same_v<T, cInstructions::TacticsOption>) {
            object_[key] = OptionForm::from(member);
        } else if constexpr (std::is_same_v<T, Ref<cInstructions::IntArray>>) {
            // The cast views the array as its plain vector base, so Json::Write sees a vector of
            // numbers. An empty Ref becomes null, which the reader turns back into an empty Ref.
            object_[key] = member ? Json::Write(static_cast<const std::vector<std::int32_t>&>(*member))
                                  : OrderedJson(nullptr);
        } else if constexpr (std::is_same_v<T, std::vector<Ref<cInstructions::TacticsRole>>>) {
            OrderedJson list = OrderedJson::array();
            // An empty Ref is written as null to hold its place in the list, matching what the
            // reader expects.
            for (const auto& role : member) list.push_back(role ? RoleForm::from(*role) : OrderedJson(nullptr));
            object_[key] = std::move(list);
        } else if constexpr (std::is_same_v<T, std::vector<std::optional<FormationPosData>>>) {
            OrderedJson list = OrderedJson::array();
            for (const auto& place : member) {
                if (!place) {
                    list.push_back(nullptr);
                    continue;
                }
                OrderedJson roles = OrderedJson::array();
                for (auto role : place->defaultInstructions) roles.push_back(static_cast<std::int32_t>(role));
                list.push_back(OrderedJson{{"pos", {place->pos[0], place->pos[1]}}, {"defaultInstructions", roles}});
            }
            object_[key] = std::move(list);
        } else {
            object_[key] = Json::Write(member);
        }
    }

private:
    OrderedJson& object_;
};

}  // namespace

Ref<cTactics> TacticsJson::NewRecord() {
    auto tactics = ME::makeRef<cTactics>(true);
    // Each slot starts at -1, the mark for an empty place.
    tactics->lineUp->assign(cTactics::NUM_SLOTS, -1);
    return tactics;
}

Ref<cTactics> TacticsJson::ReadJson(const json& value) const {
    if (value.is_null()) return NewRecord();
    // Starting from a full default record is what lets each later step skip absent keys. It also
    // provides the inst object that instructionFields fills.
    Ref<cTactics> tactics = NewRecord();
    const json* inst = Json::FindMember(value, "inst");
    if (inst && inst->is_null()) {
        // An explicit null means a record without instructions, unlike a missing "inst", which
        // keeps the default set.
        tactics->inst = nullptr;
    } else if (inst) {
        try {
            InstructionReader reader(*inst);
            instructionFields(*tactics->inst, reader);
            // Runs after all the fields are read, since it judges the finished set and not single
            // values.
            tactics->inst->checkReceived();
        } catch (const std::invalid_argument& e) {
            Json::Rethrow("inst", FormatError(e.what()));
        } catch (const std::exception& e) {
            Json::Rethrow("inst", e);
        }
    }
    InstructionReader reader(value);
    Ref<cInstructions::IntArray> lineUp = tactics->lineUp;
    reader("lineUp", lineUp);
    // A null "lineUp" makes the reader clear the local Ref; the record then gets a fresh line-up
    // of empty slots, so lineUp isn't left null.
    tactics->lineUp = lineUp ? lineUp : NewRecord()->lineUp;
    reader("time", tactics->time);
    reader("pending", tactics->pending);
    reader("ready", tactics->ready);
    return tactics;
}

OrderedJson TacticsJson::WriteJson(const Ref<cTactics>& tactics) const {
    if (!tactics) return nullptr;
    // Stays null when the record has no instructions; otherwise the InstructionWriter constructor
    // turns it into an object.
    OrderedJson inst = nullptr;
    if (tactics->inst) {
        InstructionWriter instWriter(inst);
        instructionFields(static_cast<const cInstructions&>(*tactics->inst), instWriter);
    }
    OrderedJson object;
    InstructionWriter writer(object);
    // Has to follow the writer's construction, which resets object. Being set first, "inst" also
    // comes first in the output.
    object["inst"] = std::move(inst);
    writer("lineUp", tactics->lineUp);
    writer("time", tactics->time);
    writer("pending", tactics->pending);
    writer("ready", tactics->ready);
    return object;
}

}  // namespace GVX
