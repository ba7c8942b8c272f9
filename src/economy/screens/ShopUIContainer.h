#pragma once
// The base of a shop tile with a coins button and a cash button: its title,
// quantity and picture, the two buttons with their captions and currency
// pictures, and the tile's confirmation box, opened with a text and an
// action and showing the picture of the currency paid with.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {

class ShopUIContainer : public Component {
public:
    Handle<ui::Button> creditsBtn, cashBtn;
    Handle<ui::Text> creditsBtnText, cashBtnText, titleText, quantityText, packDescription;
    Handle<ui::Image> mainImage, cashImg, coinsImg;
    Handle<GameObject> buttonContainer;

    // The currency pictures' sprite keys (the icon sheet's coin and cash).
    static std::string CoinsSprite();
    static std::string CashSprite();

    virtual ~ShopUIContainer() = default;
    virtual void InitReferences();
    void CreateCurrencySprites();
    // Opens the tile's "ConfirmBox" with the text; its confirm runs the action.
    void ShowConfirmBox(std::function<void()> function, const std::string& text);
    void ShowCreditsConfirmBox(std::function<void()> function, const std::string& text);
    void ShowCashConfirmBox(std::function<void()> function, const std::string& text);
};

}  // namespace GVX
