#pragma once
// The translation key of each nationality adjective that has a text, looked
// up exactly and case-sensitively ("Jordanian " with its trailing blank is
// a row, "Jordanian" is not).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GVX::NationalityTexts {

std::optional<std::string> KeyOf(std::string_view nationality);
// The whole table: nationality -> translation key.
const std::map<std::string, std::string, std::less<>>& Table();
std::size_t Count();

}  // namespace GVX::NationalityTexts
