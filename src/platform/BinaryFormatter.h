#pragma once
// The runtime's binary object form for objects kept in stored preferences:
// a header, the object's type name and the object's serialised bytes. The
// payload is the object's own business; the formatter only frames it, so
// that a reader can tell what kind of object it holds before decoding it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BinaryFormatter {
public:
    struct Object {
        std::string typeName;
        std::vector<std::uint8_t> payload;
    };

    static std::vector<std::uint8_t> Serialize(std::string_view typeName, const std::vector<std::uint8_t>& payload);
    // Refuses (std::invalid_argument) bytes that are not one framed object.
    static Object Deserialize(const std::vector<std::uint8_t>& bytes);
};
