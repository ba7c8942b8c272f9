/*
 * Keeps the chosen index and the caption in step, and builds the open list anew at each Show out
 * of ordinary UI objects under the root canvas. The buttons of the items and of the blocker call
 * back into the drop-down through a captured this, so disabling or destroying it closes the list
 * as well. An open list keeps the items it was built with, even if the options change meanwhile.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Listeners are not told about this reset, unlike a change through SetValue.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // The floor of 0 keeps the clamp range valid when there are no options. With three options,
    // last is 2 and a request for 7 becomes 2.
    int last = std::max(0, static_cast<int>(options.size()) - 1);
    v = std::clamp(v, 0, last);
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    // Comes last, so listeners already find the new value and caption in place.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The options are public and may have shrunk below the value; the caption then goes blank
    // instead of reading past the end.
    const OptionData* o = value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : std::string();
        i->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Show();
}

void Dropdown::OnDisable() { Hide(); }
void Dropdown::OnDestroy() { Hide(); }

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* own = GetComponentInParent<Canvas>();
    RectTransform* self = GetComponent<RectTransform>();
    if (!own || !self) return;
    Canvas* root = own->rootCanvas();
    // The drop-down's canvasRect is read below to place the list, so the layout has to be current
    // first.
    root->UpdateLayout();
    const std::string layer = own->sortingLayerName;

    auto overlay = [&](const char* name, int order) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->AddComponent<RectTransform>();
        Canvas* c = go->AddComponent<Canvas>();
        // Without the override, a canvas below the root would draw in tree order with its parent
        // and its sorting order would have no effect.
        c->overrideSorting = true;
        c->sortingOrder = order;
        // Layers are compared before orders, so a high order lifts the list only within its layer.
        c->sortingLayerName = layer;
        return go;
    };

    GameObject* blocker = overlay("Blocker", kListSortingOrder - 1);
    blocker->GetComponent<RectTransform>()->Stretch();
    Image* shade = blocker->AddComponent<Image>();
    // Invisible, but needed: the raycast finds graphics, so a button without one would catch no
    // clicks.
    shade->color = {0, 0, 0, 0};
    blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });

    // The list hangs below the drop-down, as wide as it.
    GameObject* list = overlay("Dropdown List", kListSortingOrder);
    Rect at = self->canvasRect();
    auto* lrt = list->GetComponent<RectTransform>();
    lrt->SetAnchors({0, 0}, {0, 0});
    lrt->SetPivot({0, 1});
    // The pivot is the list's top-left corner and lands on the drop-down's lower-left one, so the
    // list hangs down from there.
    lrt->SetAnchoredPosition({at.x, at.y});
    lrt->SetSizeDelta({at.width, itemHeight * static_cast<float>(options.size())});
    list->AddComponent<Image>();
    float fontSize = captionText ? captionText->fontSize : 14.0f;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* irt = item->AddComponent<RectTransform>();
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        // Offsets count down from the list's top edge: with a height of 40, item 2 sits at -80.
        irt->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        irt->SetSizeDelta({0, itemHeight});
        Image* back = item->AddComponent<Image>();
        back->color = static_cast<int>(i) == value_ ? Color{0.85f, 0.85f, 0.85f, 1} : Color{1, 1, 1, 1};
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([this, index] {
            // Value listeners run while the list is still open, since Hide follows.
            SetValue(index);
            Hide();
        });
        float textLeft = 10;
        if (!options[i].image.empty()) {
            GameObject* pic = GameObject::Create("Item Image", item->transform());
            auto* prt = pic->AddComponent<RectTransform>();
            prt->SetAnchors({0, 0}, {0, 1});
            prt->SetPivot({0, 0.5f});
            prt->SetAnchoredPosition({4, 0});
            // The height is relative to the item, so -8 leaves 4 units above and below. At an item
            // height of 40 the picture is 32 x 32 and ends at 36, and the text starts at 44.
            prt->SetSizeDelta({itemHeight - 8, -8});
            Image* img = pic->AddComponent<Image>();
            img->sprite = options[i].image;
            img->raycastTarget = false;
            textLeft = itemHeight + 4;
        }
        GameObject* label = GameObject::Create("Item Label", item->transform());
        auto* trt = label->AddComponent<RectTransform>();
        trt->Stretch();
        trt->SetOffsetMin({textLeft, 0});
        trt->SetOffsetMax({-10, 0});
        Text* t = label->AddComponent<Text>();
        t->text = options[i].text;
        t->supportRichText = false;
        t->fontSize = fontSize;
        t->color = {0.2f, 0.2f, 0.2f, 1};
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
    }
    list_ = list;
    blocker_ = blocker;
    root->UpdateLayout();
}

// Destroy only marks the objects until the end of the frame, so an item's click may close the list
// it belongs to. Clearing the handles makes IsExpanded false at once and lets Show build a new
// list straight away.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace ui
