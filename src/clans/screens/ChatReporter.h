#pragma once
// The report control of another member's chat line: a press held for one
// second shows a small "report" pop-up beside the line for two seconds; a
// tap on it opens the report confirmation. Lines of the user carry no
// message, so a tap on their pop-up opens nothing.
#include "app/records/ClanMessages.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandlers.h"

#include <memory>
#include <optional>

namespace GVX {

class ChatReporter : public Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kShownSeconds = 2.0f;

    Handle<GameObject> reportPopupTemplate;
    Handle<GameObject> ReportPopupObjectInstance;
    Handle<GameObject> ReportUIParent;
    std::shared_ptr<ClanChatMessage> ChatMessageData;
    bool IsHolding = false;

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData&) override { ClearReportObjects(); }
    void HoldForDuration(float duration);
    void SetupReportPopup();
    void ClearReportObjects();
    void SetMessageData(std::shared_ptr<ClanChatMessage> message) { ChatMessageData = std::move(message); }
    bool RoutineRunning() const { return routine_.has_value(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Routine {
        float start = 0, duration = 0;
        std::optional<float> waitFrom; // the two seconds' wait, once the hold ended
    };
    std::optional<Routine> routine_;
    void destroyPopup();
};

}  // namespace GVX
