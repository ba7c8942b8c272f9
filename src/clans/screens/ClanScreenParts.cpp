/*
 * Small helpers through which the clan screens reach the hub and the children of their objects by
 * path. Most go through Child, which answers null for a missing root or path, and the setters then
 * do nothing. A mistyped path therefore shows up as an unchanged screen, not as a crash.
 */
#include "clans/screens/ClanScreenParts.h"

#include "app/core/Translation.h"
#include "clans/hub/ClanHub.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/TextCase.h"

#include <algorithm>
#include <cctype>

namespace GVX::ClanScreenParts {

// Held in a replaceable function, so the screens can be given a different hub; when it is emptied,
// Hub returns null.
std::function<ClanController*()> HubSource = [] { return ClanHub::Controller(); };

ClanController* Hub() { return HubSource ? HubSource() : nullptr; }

GameObject* Child(const GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself, which lets a row make its own object clickable.
    if (path.empty()) return const_cast<GameObject*>(root);
    Transform* t = root->transform()->Find(std::string(path));
    return t ? t->gameObject() : nullptr;
}

ui::InputField* Input(const GameObject* root, std::string_view path) {
    auto* field = ChildComponent<ui::InputField>(root, path);
    if (!field) return nullptr;
    // Links the two text children by name if the field lacks them. The current text is then set
    // again so the newly linked components show it, without telling the change listeners.
    if (!field->textComponent || !field->placeholder) {
        if (!field->textComponent) field->textComponent = ChildComponent<ui::Text>(field->gameObject(), "Text");
        if (!field->placeholder) field->placeholder = ChildComponent<ui::Text>(field->gameObject(), "Placeholder");
        field->SetTextWithoutNotify(field->text());
    }
    return field;
}

void SetText(const GameObject* root, std::string_view path, const std::string& text) {
    if (auto* t = ChildComponent<ui::Text>(root, path)) t->text = text;
}

std::string TextOf(const GameObject* root, std::string_view path) {
    auto* t = ChildComponent<ui::Text>(root, path);
    return t ? t->text : std::string();
}

void OnClick(const GameObject* root, std::string_view path, std::function<void()> action) {
    if (auto* b = ChildComponent<ui::Button>(root, path)) {
        // Earlier listeners go first, so wiring a reused view again replaces its action; otherwise
        // one tap would run the old actions as well.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

void Show(const GameObject* root, std::string_view path, bool on) {
    if (GameObject* go = Child(root, path)) go->SetActive(on);
}

// Places copy under the given rows by adding up their heights and gaps: rows of 40 and 60 with a
// gap of 10 put it at y = -110. The x position is kept.
void StackBelow(GameObject* copy, const std::vector<GameObject*>& above, float gap) {
    auto* rt = copy ? copy->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt) return;
    float y = 0;
    for (GameObject* row : above) {
        // The list may already contain copy, whose own height must not push it down.
        if (row == copy || !row) continue;
        if (auto* r = row->GetComponent<ui::RectTransform>()) y += r->sizeDelta().y + gap;
    }
    rt->SetAnchoredPosition({rt->anchoredPosition().x, -y});
}

std::string Upper(std::string_view key) { return ToUpperText(Translation::GetText(key)); }

std::string RoleText(const ClanController& hub, std::int32_t roleId) {
    // The role's name in lower case forms the translation key, so "Admin" reads "gvx-admin"; an
    // unknown role leaves just "gvx-".
    const ClanMemberRole* role = hub.GetRoleFromRoleID(roleId);
    std::string name = role ? role->RoleName : std::string();
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return Translation::GetText("gvx-" + name);
}

}  // namespace GVX::ClanScreenParts
