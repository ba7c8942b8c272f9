#pragma once
// How each kind of clan message fills the chat view's copy of its template:
// the template's name, the filling of a new view and the redraw of a
// challenge whose state changed.
#include "app/records/ClanMessages.h"

#include <string>

class GameObject;

namespace GVX {

class ClanController;

namespace ClanMessageViews {

// The chat view's template for the message: "GeneralInfoBox" for updates,
// "ClanMatchContainer" for challenges, and for chat lines
// "OtherUserMessageContainer" when the user wrote it, else
// "UserMessageContainer".
std::string TemplateName(const ClanMessages& message, const ClanController& hub);
// The view's own name once filled: a challenge's ticket, else the template's.
std::string ViewName(const ClanMessages& message);
void SetupMessage(const ClanMessages& message, GameObject& view, ClanController& hub);
void UpdateMessage(const ClanMessages& message, GameObject& view, ClanController& hub);

}  // namespace ClanMessageViews
}  // namespace GVX
