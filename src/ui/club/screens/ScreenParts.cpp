/*
 * Finds parts of a screen's template by child path and reads or writes them. The lookups by type
 * and SetActive go through Object, SetText through Text and SetKey through SetText, so a null root
 * or missing child ends as null or as no write.
 */
#include "ui/club/screens/ScreenParts.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/ClubServices.h"

namespace GVX::ScreenParts {

GameObject* Object(GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself, so its own components can be reached too.
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

ui::Text* Text(GameObject* root, std::string_view path) {
    GameObject* go = Object(root, path);
    return go ? go->GetComponent<ui::Text>() : nullptr;
}

ui::Image* Image(GameObject* root, std::string_view path) {
    GameObject* go = Object(root, path);
    return go ? go->GetComponent<ui::Image>() : nullptr;
}

ui::Button* Button(GameObject* root, std::string_view path) {
    GameObject* go = Object(root, path);
    return go ? go->GetComponent<ui::Button>() : nullptr;
}

void SetText(GameObject* root, std::string_view path, const std::string& text) {
    if (ui::Text* t = Text(root, path)) t->text = text;
}

void SetKey(GameObject* root, std::string_view path, std::string_view key) {
    // The translated text is stored, not the key, so a language change needs another call.
    SetText(root, path, Translation::GetText(key));
}

void SetActive(GameObject* root, std::string_view path, bool on) {
    if (GameObject* go = Object(root, path)) go->SetActive(on);
}

EventManager& Bus() { return ClubServices::Current().Events(); }

GVXAccount& Account() { return ClubServices::Current().Account(); }

}  // namespace GVX::ScreenParts
