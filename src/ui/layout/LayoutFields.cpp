/*
 * Turns JSON values into vectors, colours and UI constants, and throws std::invalid_argument with
 * the offending value in the message when one does not fit. The three constant readers share
 * enumOf and differ in the parser they pass and the word the message uses.
 */
#include "ui/layout/LayoutFields.h"

#include "platform/math/ColorConversions.h"
#include "ui/shell/UIConstantsTables.h"

#include <stdexcept>

namespace GVX::LayoutFields {

ui::Vec2 Vec2Of(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::invalid_argument("a vector is two numbers, not " + v.dump());
    return {v[0].get<float>(), v[1].get<float>()};
}

Color ColorOf(const nlohmann::json& v) {
    if (v.is_string()) {
        // A string that does not parse falls through to the throw at the end.
        if (auto c = ColorConversions::ParseHex(v.get<std::string>())) return *c;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starting from ones makes alpha optional: [0.2, 0.4, 0.6] gives (0.2, 0.4, 0.6, 1).
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) throw std::invalid_argument("a colour channel is a number, not " + v[i].dump());
            c[i] = v[i].get<float>();
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    throw std::invalid_argument("not a colour: " + v.dump());
}

namespace {
template <class E, class Parse>
E enumOf(const nlohmann::json& v, Parse parse, const char* what) {
    // Whole numbers skip the parser and are cast straight to the enum; 3.0 is a float in JSON, so
    // it throws.
    if (v.is_number_integer()) return static_cast<E>(v.get<std::int32_t>());
    if (v.is_string())
        if (auto e = parse(v.get<std::string>())) return *e;
    throw std::invalid_argument(std::string("not a ") + what + ": " + v.dump());
}
}  // namespace

UIConstants::Screen ScreenOf(const nlohmann::json& v) {
    return enumOf<UIConstants::Screen>(v, UIConstants::ParseScreen, "screen");
}
UIConstants::Modal ModalOf(const nlohmann::json& v) {
    return enumOf<UIConstants::Modal>(v, UIConstants::ParseModal, "modal");
}
UIConstants::ScreenGroups GroupOf(const nlohmann::json& v) {
    return enumOf<UIConstants::ScreenGroups>(v, UIConstants::ParseScreenGroup, "screen group");
}

}  // namespace GVX::LayoutFields
