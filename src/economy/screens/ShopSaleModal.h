#pragma once
// The sale modal: a running sale's title and text and the time left until
// it ends on the server clock, counted down each frame; once the sale has
// ended it shows the ended message for five seconds of frame time and
// keeps it. It opens from the remotely configured sale banner.
#include "ui/modals/BaseModalUI.h"

#include <cstdint>
#include <functional>

namespace ui {
class Image;
}

namespace GVX {

class ShopSaleModal : public BaseModalUI {
public:
    Handle<ui::Image> productImage, backgroundImage;
    Handle<ui::Text> endTime, title, body;
    Handle<ui::Button> closeButton, xButton;
    bool timerStarted = false;
    // The countdown runs (false once the ended message has shown its time).
    bool timerHandle = false;
    // End of the sale, milliseconds after the Unix epoch.
    std::int64_t saleEndDateTimeTMP = 0;

    // The server clock in milliseconds after the Unix epoch: the customer
    // record's by default.
    static std::function<std::int64_t()> Now;
    static constexpr float EndedMessageSeconds = 5;

    void InitModal(const EventBase* record) override;
    // Starts the countdown unless this modal has started one.
    void StartCountdown();

protected:
    void Awake() override;
    void Update() override;

private:
    float endedFor_ = 0;
};

}  // namespace GVX
