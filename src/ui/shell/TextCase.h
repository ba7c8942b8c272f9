#pragma once
// Upper-casing of shown texts: ASCII letters and the Latin-1 and Latin
// Extended-A letters of the shipped languages (UTF-8 in, UTF-8 out); other
// characters pass unchanged.
#include <string>
#include <string_view>

namespace GVX {

std::string ToUpperText(std::string_view text);
std::string ToLowerAscii(std::string_view text);

}  // namespace GVX
