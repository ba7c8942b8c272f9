#pragma once
// Small lookups every club screen makes in its template: the object, text,
// image or button at a fixed child path (none when the template lacks it),
// a text set through a translation key, and the app bus and account the
// screens read. A missing part is left out, never a failure.
#include <string>
#include <string_view>

class GameObject;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {

class EventManager;
class GVXAccount;

namespace ScreenParts {

GameObject* Object(GameObject* root, std::string_view path);
ui::Text* Text(GameObject* root, std::string_view path);
ui::Image* Image(GameObject* root, std::string_view path);
ui::Button* Button(GameObject* root, std::string_view path);
// Writes the text at the path when it is there.
void SetText(GameObject* root, std::string_view path, const std::string& text);
// Writes the translation of the key at the path.
void SetKey(GameObject* root, std::string_view path, std::string_view key);
void SetActive(GameObject* root, std::string_view path, bool on);

// The club's bus: the installed one, else the app controller's.
EventManager& Bus();
GVXAccount& Account();

}  // namespace ScreenParts
}  // namespace GVX
