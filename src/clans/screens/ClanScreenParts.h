#pragma once
// Small helpers the clan screens and modals share: finding a named part of a
// layout copy, writing its text, wiring its button, and the clan hub they
// draw (the game's hub; a test may hand them its own).
#include "clans/hub/ClanController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Text;
class Button;
class Image;
class InputField;
}  // namespace ui

namespace GVX::ClanScreenParts {

// The clan hub the screens read; the game's own by default.
extern std::function<ClanController*()> HubSource;
ClanController* Hub();

// The part at a path below the root; the root itself for an empty path.
GameObject* Child(const GameObject* root, std::string_view path);
template <class T>
T* ChildComponent(const GameObject* root, std::string_view path) {
    GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
// The part's input field with its "Text" and "Placeholder" children
// wired to it, so that what it holds shows.
ui::InputField* Input(const GameObject* root, std::string_view path);
// Writes the text of the part's Text component; a part without one is left.
void SetText(const GameObject* root, std::string_view path, const std::string& text);
std::string TextOf(const GameObject* root, std::string_view path);
// Replaces the part's button actions with one.
void OnClick(const GameObject* root, std::string_view path, std::function<void()> action);
void Show(const GameObject* root, std::string_view path, bool on);
// Places a copy of a list's row template below the rows before it: the
// lists stack their rows top down, `gap` canvas units apart; rows that
// stand at their own x (the user's own chat lines) keep it.
void StackBelow(GameObject* copy, const std::vector<GameObject*>& above, float gap);
// The upper-cased translation of a key.
std::string Upper(std::string_view key);
// "gvx-" and the lower-cased role name of a role number, translated.
std::string RoleText(const ClanController& hub, std::int32_t roleId);

}  // namespace GVX::ClanScreenParts
