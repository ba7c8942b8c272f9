/*
 * Pairs each placeholder name with a candidate's name and leaves the replacing to
 * TextTemplate::Fill.
 */
#include "ui/club/CaptainReminder.h"

#include "platform/TextTemplate.h"

namespace GVX {

std::string CaptainReminderText(std::string text, const std::string& firstName, const std::string& secondName) {
    return TextTemplate::Fill(text, {{"Captain option 1", firstName}, {"Captain option 2", secondName}});
}

}  // namespace GVX
