/*
 * Stores and reads typed values by text key in a flat list of entries. Lookups go through find, a
 * linear scan from the front: set uses it to choose between replacing and appending, the get reads
 * reach it through need, and the try reads call it directly. A get read throws when the key is
 * absent or the kind is wrong, where a try read answers none. typeOf maps a stored value to its
 * tag, and isEnumType guards what setEnum accepts.
 */
#include "me/flow/cStateInfo.h"

#include "me/flow/cPlayerID.h"

#include <stdexcept>

namespace ME {

namespace {

// Serves both an absent key and a value of another kind, so "has no float" can also mean that the
// key holds an integer.
[[noreturn]] void missing(const std::string& key, const char* kind) {
    throw std::out_of_range("state information has no " + std::string(kind) + " under \"" + key + "\"");
}

// get_if matches the exact alternative and converts nothing: getFloat on a key stored as the
// integer 3 throws. The reference returned points into the entry, so it must not be kept across a
// change to the dictionary.
template <class T>
const T& need(const cStateInfo& info, const std::string& key, const char* kind) {
    const InfoValue* v = info.find(key);
    if (!v) missing(key, kind);
    const T* t = std::get_if<T>(v);
    if (!t) missing(key, kind);
    return *t;
}

}  // namespace

const InfoValue* cStateInfo::find(const std::string& key) const {
    for (const Entry& e : entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

InfoValue* cStateInfo::find(const std::string& key) {
    for (Entry& e : entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

// The new value may be of another kind than the old one. Keys stay unique as long as entries are
// added through here.
void cStateInfo::set(const std::string& key, InfoValue value) {
    if (InfoValue* v = find(key)) {
        *v = std::move(value);
        return;
    }
    entries.emplace_back(key, std::move(value));
}

void cStateInfo::setTeam(const std::string& key, TeamID team) {
    set(key, InfoEnum{eInfoDictionaryTypes::teamID, static_cast<std::int32_t>(team)});
}

void cStateInfo::setEnum(const std::string& key, eInfoDictionaryTypes type, std::int32_t value) {
    // Checked before storing, so a refused call leaves the dictionary unchanged: teamID (22)
    // passes, Int (2) and dictionary (24) throw.
    if (!isEnumType(type)) throw std::invalid_argument("cStateInfo::setEnum: tag is not an enumeration tag");
    set(key, InfoEnum{type, value});
}

bool cStateInfo::remove(const std::string& key) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->first == key) {
            entries.erase(it);
            // The erase has invalidated the iterator, so the loop must not go on.
            return true;
        }
    }
    return false;
}

bool cStateInfo::getBool(const std::string& key) const { return need<bool>(*this, key, "flag"); }

std::int32_t cStateInfo::getInt(const std::string& key) const { return need<std::int32_t>(*this, key, "integer"); }

float cStateInfo::getFloat(const std::string& key) const { return need<float>(*this, key, "float"); }

const std::string& cStateInfo::getString(const std::string& key) const {
    return need<std::string>(*this, key, "text");
}

Ref<v3d> cStateInfo::getV3d(const std::string& key) const {
    const Ref<v3d>& v = need<Ref<v3d>>(*this, key, "vector");
    // The slot can be of the right kind and still hold a null handle; that throws too, so a caller
    // never receives null.
    if (!v) missing(key, "vector");
    return v;
}

cPlayerID cStateInfo::getPlayerID(const std::string& key) const { return need<cPlayerID>(*this, key, "player id"); }

TeamID cStateInfo::getTeam(const std::string& key) const {
    const InfoEnum& e = need<InfoEnum>(*this, key, "team");
    // Every enumeration shares the InfoEnum alternative, so the tag has to be compared as well, or
    // a throwInType number would be read as a team.
    if (e.type != eInfoDictionaryTypes::teamID) missing(key, "team");
    return static_cast<TeamID>(e.value);
}

std::int32_t cStateInfo::getEnum(const std::string& key, eInfoDictionaryTypes type) const {
    const InfoEnum& e = need<InfoEnum>(*this, key, "enumeration value");
    if (e.type != type) missing(key, "enumeration value of the asked kind");
    return e.value;
}

Ref<cStateInfo> cStateInfo::getDictionary(const std::string& key) const {
    const Ref<cStateInfo>& d = need<Ref<cStateInfo>>(*this, key, "dictionary");
    if (!d) missing(key, "dictionary");
    return d;
}

std::optional<std::int32_t> cStateInfo::tryInt(const std::string& key) const {
    const InfoValue* v = find(key);
    if (!v) return std::nullopt;
    if (const std::int32_t* i = std::get_if<std::int32_t>(v)) return *i;
    return std::nullopt;
}

std::optional<TeamID> cStateInfo::tryTeam(const std::string& key) const {
    const InfoValue* v = find(key);
    if (!v) return std::nullopt;
    const InfoEnum* e = std::get_if<InfoEnum>(v);
    if (!e || e->type != eInfoDictionaryTypes::teamID) return std::nullopt;
    return static_cast<TeamID>(e->value);
}

// Null covers three cases alike: no such key, a value of another kind, and a vector slot that is
// empty.
Ref<v3d> cStateInfo::tryV3d(const std::string& key) const {
    const InfoValue* v = find(key);
    if (!v) return nullptr;
    if (const Ref<v3d>* p = std::get_if<Ref<v3d>>(v)) return *p;
    return nullptr;
}

eInfoDictionaryTypes cStateInfo::typeOf(const InfoValue& value) {
    using T = eInfoDictionaryTypes;
    struct Visitor {
        T operator()(std::monostate) const { return T::Null; }
        T operator()(bool) const { return T::Bool; }
        T operator()(std::int32_t) const { return T::Int; }
        T operator()(const std::vector<std::int32_t>&) const { return T::IntArr; }
        T operator()(const InfoIntList&) const { return T::IntList; }
        T operator()(float) const { return T::Float; }
        T operator()(const std::vector<float>&) const { return T::FloatArr; }
        T operator()(const std::string&) const { return T::String; }
        T operator()(const v2d&) const { return T::v2d; }
        // A vector slot that holds no vector is a missing value.
        T operator()(const Ref<v3d>& v) const { return v ? T::v3d : T::Null; }
        T operator()(const cPlayerID&) const { return T::cPlayerID; }
        T operator()(const std::vector<cPlayerID>&) const { return T::cPlayerIDArr; }
        T operator()(const Ref<cFoul>& f) const { return f ? T::cFoul : T::Null; }
        T operator()(const cRange&) const { return T::cRange; }
        // An enumeration value reports the tag it carries, so one made by setTeam gives teamID.
        T operator()(const InfoEnum& e) const { return e.type; }
        T operator()(const Ref<cStateInfo>& d) const { return d ? T::dictionary : T::Null; }
    };
    return std::visit(Visitor{}, value);
}

// Relies on the enumeration tags being numbered without gaps; one added after dictionary would be
// refused by setEnum until this range covers it.
bool cStateInfo::isEnumType(eInfoDictionaryTypes type) {
    auto n = static_cast<std::int32_t>(type);
    return n >= static_cast<std::int32_t>(eInfoDictionaryTypes::fkType) &&
           n <= static_cast<std::int32_t>(eInfoDictionaryTypes::shotTypes);
}

}  // namespace ME
