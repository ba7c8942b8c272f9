/*
 * Gives the layout reader a maker for each toolkit component: it finds or adds the component on
 * the object, sets it from the JSON members and returns it. Many absent members keep the
 * component's own value, while some have a fixed default given here. Malformed vectors, colours
 * and alignments throw. After the toolkit types, Register() calls the widgets, the shell, the club
 * screens and the club modals to add theirs.
 */
#include "ui/layout/UiLayoutTypes.h"

#include "app/launch/ButtonPrimarySoundsController.h"
#include "app/launch/VexoButton.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/layout/LocalisedText.h"
#include "ui/layout/NamedAction.h"
#include "ui/layout/ShellComponentTypes.h"
#include "ui/club/screens/ClubScreenTypes.h"
#include "ui/modals/club/ClubModalTypes.h"
#include "ui/widgets/WidgetTypes.h"

#include <array>
#include <stdexcept>

namespace GVX::UiLayoutTypes {

using namespace LayoutFields;
using nlohmann::json;

namespace {

// The index in the table is cast to the enum, so the order of the names must match ui::TextAnchor:
// "MiddleCenter" becomes 4. Numbers are not accepted, only these exact names.
ui::TextAnchor anchorOf(const json& v) {
    static constexpr std::array<const char*, 9> names = {"UpperLeft",  "UpperCenter", "UpperRight",
                                                         "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                         "LowerLeft",  "LowerCenter", "LowerRight"};
    if (v.is_string())
        for (std::size_t i = 0; i < names.size(); ++i)
            if (v.get<std::string>() == names[i]) return static_cast<ui::TextAnchor>(i);
    throw std::invalid_argument("not a text alignment: " + v.dump());
}

// Lets a layout name a graphic or control without listing a RectTransform first; one that is
// already there is kept.
void ensureRect(GameObject& go) {
    if (!go.GetComponent<ui::RectTransform>()) go.AddComponent<ui::RectTransform>();
}

// Shared by "Button" and "VexoButton". Leaving out "interactable" switches the button on, whatever
// its state was.
void readButton(ui::Button& button, const json& f, GameObject& go) {
    ensureRect(go);
    button.SetInteractable(f.value("interactable", true));
    // Only "None" changes anything; any other word leaves the transition as it is.
    if (f.value("transition", std::string("ColorTint")) == "None") button.transition = ui::Selectable::Transition::None;
    if (f.contains("action")) {
        // An existing NamedAction is reused, since each one binds its own click listener and two
        // would run the action twice. Its fields can be read after it is added because Run() looks
        // at the action only when pressed.
        auto* action = go.GetComponent<NamedAction>();
        if (!action) action = go.AddComponent<NamedAction>();
        action->ReadFields(f);
    }
}

void readGraphic(ui::Graphic& g, const json& f) {
    ensureRect(*g.gameObject());
    g.color = Field(f, "color", g.color, ColorOf);
    g.raycastTarget = f.value("raycastTarget", g.raycastTarget);
}

// Skips names already registered, so calling Register() again keeps the first makers. The maker
// looks for the component before adding it, so a RectTransform that ensureRect() put there earlier
// is set up in place.
template <class T, class Read>
void registerToolkit(const char* name, Read read) {
    if (ComponentTypes::Has(name)) return;
    // The reader is captured by value because the maker is kept after this call returns.
    ComponentTypes::RegisterMaker(name, [read](GameObject& go, const json& f) -> Component* {
        T* c = go.GetComponent<T>();
        if (!c) c = go.AddComponent<T>();
        read(*c, f, go);
        return c;
    });
}

}  // namespace

void Register() {
    registerToolkit<ui::RectTransform>("RectTransform", [](ui::RectTransform& rt, const json& f, GameObject&) {
        // The setters run in this order whatever the order in the file. "stretch" goes first so
        // the other members can adjust it, and "anchor" follows "anchorMin" and "anchorMax", so it
        // wins when both forms are given.
        if (f.value("stretch", false)) rt.Stretch();
        if (f.contains("anchorMin")) rt.SetAnchorMin(Vec2Of(f["anchorMin"]));
        if (f.contains("anchorMax")) rt.SetAnchorMax(Vec2Of(f["anchorMax"]));
        if (f.contains("anchor")) rt.SetAnchors(Vec2Of(f["anchor"]), Vec2Of(f["anchor"]));
        if (f.contains("pivot")) rt.SetPivot(Vec2Of(f["pivot"]));
        if (f.contains("position")) rt.SetAnchoredPosition(Vec2Of(f["position"]));
        if (f.contains("size")) rt.SetSizeDelta(Vec2Of(f["size"]));
        if (f.contains("offsetMin")) rt.SetOffsetMin(Vec2Of(f["offsetMin"]));
        if (f.contains("offsetMax")) rt.SetOffsetMax(Vec2Of(f["offsetMax"]));
    });
    registerToolkit<ui::Canvas>("Canvas", [](ui::Canvas& c, const json& f, GameObject&) {
        c.sortingOrder = f.value("sortingOrder", c.sortingOrder);
        c.overrideSorting = f.value("overrideSorting", c.overrideSorting);
        c.sortingLayerName = f.value("sortingLayer", c.sortingLayerName);
    });
    registerToolkit<ui::CanvasScaler>("CanvasScaler", [](ui::CanvasScaler& s, const json& f, GameObject&) {
        // The scale mode changes only when a reference resolution is given; "match" is read either
        // way.
        if (f.contains("referenceResolution")) {
            s.uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            s.referenceResolution = Vec2Of(f["referenceResolution"]);
        }
        s.matchWidthOrHeight = f.value("match", s.matchWidthOrHeight);
    });
    registerToolkit<ui::CanvasGroup>("CanvasGroup", [](ui::CanvasGroup& g, const json& f, GameObject&) {
        g.alpha = f.value("alpha", g.alpha);
        g.interactable = f.value("interactable", g.interactable);
        g.blocksRaycasts = f.value("blocksRaycasts", g.blocksRaycasts);
    });
    // Has no members to read; it is registered so that layouts can name it.
    registerToolkit<ui::RectMask2D>("RectMask2D", [](ui::RectMask2D&, const json&, GameObject&) {});
    registerToolkit<ui::Image>("Image", [](ui::Image& image, const json& f, GameObject&) {
        readGraphic(image, f);
        image.sprite = f.value("sprite", image.sprite);
        // "fillAmount" counts only together with "fill"; without an amount the image starts full.
        if (f.contains("fill")) {
            const std::string fill = f["fill"].get<std::string>();
            if (fill != "Horizontal" && fill != "Vertical") throw std::invalid_argument("not a fill direction: " + fill);
            image.type = ui::Image::Type::Filled;
            image.fillMethod = fill == "Horizontal" ? ui::Image::FillMethod::Horizontal : ui::Image::FillMethod::Vertical;
            image.SetFillAmount(f.value("fillAmount", 1.0f));
        }
    });
    registerToolkit<ui::Text>("Text", [](ui::Text& text, const json& f, GameObject& go) {
        readGraphic(text, f);
        // Read again after readGraphic() because the default differs: a text takes no presses
        // unless the layout asks for it.
        text.raycastTarget = f.value("raycastTarget", false);
        text.text = f.value("text", text.text);
        text.fontSize = f.value("fontSize", text.fontSize);
        text.bold = f.value("bold", text.bold);
        text.alignment = Field(f, "alignment", text.alignment, anchorOf);
        if (f.value("overflow", false)) {
            text.horizontalOverflow = ui::HorizontalOverflow::Overflow;
            text.verticalOverflow = ui::VerticalOverflow::Overflow;
        }
        // "key" and "upper" sit among the text's own members. Reading them only stores them, so
        // "text" stays in place until the label refreshes.
        if (f.contains("key")) {
            auto* label = go.GetComponent<LocalisedText>();
            if (!label) label = go.AddComponent<LocalisedText>();
            label->ReadFields(f);
        }
    });
    registerToolkit<ui::Button>("Button", [](ui::Button& button, const json& f, GameObject& go) {
        readButton(button, f, go);
        // Every button of the menus clicks as its name says.
        if (!go.GetComponent<ButtonPrimarySoundsController>()) go.AddComponent<ButtonPrimarySoundsController>();
    });
    // A button that takes no double taps; it plays its own click.
    registerToolkit<VexoButton>("VexoButton", readButton);
    registerToolkit<ui::Toggle>("Toggle", [](ui::Toggle& toggle, const json& f, GameObject& go) {
        ensureRect(go);
        // Set without notifying, so reading a layout does not run the toggle's listeners.
        toggle.SetIsOnWithoutNotify(f.value("isOn", false));
    });
    registerToolkit<ui::Slider>("Slider", [](ui::Slider& slider, const json& f, GameObject& go) {
        ensureRect(go);
        // The range and the whole-number setting go before the value, so a 7 in a 0 ... 10 slider
        // is set against the new range and not the old one.
        slider.SetMinValue(f.value("minValue", slider.minValue()));
        slider.SetMaxValue(f.value("maxValue", slider.maxValue()));
        slider.SetWholeNumbers(f.value("wholeNumbers", slider.wholeNumbers()));
        slider.SetValueWithoutNotify(f.value("value", slider.value()));
    });
    // The content and viewport are the screen's to name: a layout's children
    // do not exist yet when its components are read.
    registerToolkit<ui::ScrollRect>("ScrollRect", [](ui::ScrollRect& scroll, const json& f, GameObject& go) {
        ensureRect(go);
        scroll.horizontal = f.value("horizontal", scroll.horizontal);
        scroll.vertical = f.value("vertical", scroll.vertical);
        // "Elastic" is accepted but sets nothing, leaving the component's own movement type; an
        // unknown word throws.
        const std::string movement = f.value("movement", std::string("Elastic"));
        if (movement == "Clamped") scroll.movementType = ui::ScrollRect::MovementType::Clamped;
        else if (movement == "Unrestricted") scroll.movementType = ui::ScrollRect::MovementType::Unrestricted;
        else if (movement != "Elastic") throw std::invalid_argument("not a scroll movement: " + movement);
    });
    registerToolkit<ui::InputField>("InputField", [](ui::InputField& input, const json& f, GameObject& go) {
        ensureRect(go);
        input.SetCharacterLimit(f.value("characterLimit", 0));
    });
    // Lets a layout name the label as a component of its own, apart from the "key" member of a
    // text.
    if (!ComponentTypes::Has("LocalisedText")) ComponentTypes::Register<LocalisedText>("LocalisedText");
    widgets::RegisterWidgetTypes();
    RegisterShellComponents();
    RegisterClubScreenTypes();
    ClubModalTypes::Register();
}

}  // namespace GVX::UiLayoutTypes
