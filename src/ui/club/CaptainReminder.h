#pragma once
// The text of the captain reminder notification of the captain choice: the
// translated template with both candidates' short names filled in, each
// placeholder replaced whole ("{Captain option 1}", "{Captain option 2}").
#include <string>

namespace GVX {

std::string CaptainReminderText(std::string text, const std::string& firstName, const std::string& secondName);

}  // namespace GVX
