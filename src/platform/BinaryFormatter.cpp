#include "platform/BinaryFormatter.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {
constexpr std::uint8_t kMagic[4] = {'G', 'V', 'X', 1};

void putLength(std::vector<std::uint8_t>& out, std::size_t n) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
}

std::size_t getLength(const std::vector<std::uint8_t>& in, std::size_t& pos) {
    if (in.size() - pos < 4) throw std::invalid_argument("stored object is cut short");
    std::size_t n = 0;
    for (int k = 0; k < 4; ++k) n |= static_cast<std::size_t>(in[pos + static_cast<std::size_t>(k)]) << (8 * k);
    pos += 4;
    if (n > in.size() - pos) throw std::invalid_argument("stored object is cut short");
    return n;
}
}  // namespace

std::vector<std::uint8_t> BinaryFormatter::Serialize(std::string_view typeName,
                                                     const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    putLength(out, typeName.size());
    out.insert(out.end(), typeName.begin(), typeName.end());
    putLength(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

BinaryFormatter::Object BinaryFormatter::Deserialize(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4 || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin()))
        throw std::invalid_argument("not a stored object");
    std::size_t pos = 4;
    Object object;
    std::size_t nameSize = getLength(bytes, pos);
    object.typeName.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                           bytes.begin() + static_cast<std::ptrdiff_t>(pos + nameSize));
    pos += nameSize;
    std::size_t payloadSize = getLength(bytes, pos);
    object.payload.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                          bytes.begin() + static_cast<std::ptrdiff_t>(pos + payloadSize));
    pos += payloadSize;
    if (pos != bytes.size()) throw std::invalid_argument("stored object has trailing bytes");
    return object;
}
