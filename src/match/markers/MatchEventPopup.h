#pragma once
// The short text pop-up with the result of a user interaction (its
// conclusion text): every text element of the pop-up shows the message;
// the end of the pop-up's animation hides it again. The match interactions
// create it from the resource "EventPopupUI" under "OverlayCanvasMatch"
// when there is none (`Create`).
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace ui {
class Text;
}

class MatchEventPopup : public Component {
public:
    static constexpr const char* POPUP_RESOURCE = "EventPopupUI";
    static constexpr const char* OVERLAY_CANVAS = "OverlayCanvasMatch";

    std::vector<Handle<ui::Text>> textElements;

    // The pop-up of the loaded scenes (inactive ones included), found on
    // first use and kept while it lives; none when the scene has none.
    static MatchEventPopup* Instance();
    // Makes one from the resource under the overlay canvas when none exists;
    // none when the resource or the canvas is missing.
    static MatchEventPopup* Create();

    void ShowEvent(const std::string& text);
    void SelfDestruct();

private:
    static inline Handle<MatchEventPopup> instance_;
};
