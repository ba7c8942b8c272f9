#include "ui/club/CaptainReminder.h"

namespace GVX {
namespace {

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string CaptainReminderText(std::string text, const std::string& firstName, const std::string& secondName) {
    replaceAll(text, "{Captain option 1}", firstName);
    replaceAll(text, "{Captain option 2}", secondName);
    return text;
}

}  // namespace GVX
