/*
 * Fills the component type registry with the widgets, so that a name in layout data can be turned
 * into a component on an object. Types without settings go through Plain; the others go through
 * WithFields, which pairs the type with a small reader for its JSON entry. The readers use the
 * component's own defaults as fallbacks, so an entry needs to name just the settings it changes.
 * The names given here are what layout data refers to, so renaming one breaks the data that uses
 * it.
 */
#include "ui/widgets/WidgetTypes.h"

#include <stdexcept>

#include "platform/scene/ComponentTypes.h"
#include "platform/math/ColorConversions.h"
#include "ui/widgets/AlternateRowColours.h"
#include "ui/widgets/AnimationsController.h"
#include "ui/widgets/AnimationsHelper.h"
#include "ui/widgets/BarChart.h"
#include "ui/widgets/CardProgressBar.h"
#include "ui/widgets/ChildPlayerCardSortingAnimEvent.h"
#include "ui/widgets/DropDownController.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/GenerateRandomNum.h"
#include "ui/widgets/GradientPalette.h"
#include "ui/widgets/GraphLabel.h"
#include "ui/widgets/GraphPreset.h"
#include "ui/widgets/GraphVisualData.h"
#include "ui/widgets/LevelBar.h"
#include "ui/widgets/LineChart.h"
#include "ui/widgets/MoneyValueEditor.h"
#include "ui/widgets/PageUI.h"
#include "ui/widgets/ParticlesController.h"
#include "ui/widgets/PieChart.h"
#include "ui/widgets/PlayerCardLarge.h"
#include "ui/widgets/PlayerCardLargeElite.h"
#include "ui/widgets/PlayerCardSmall.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerComparison.h"
#include "ui/widgets/PlayerRow.h"
#include "ui/widgets/PlayerShirt.h"
#include "ui/widgets/PopoutTab.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/PulseImage.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/RadialButton.h"
#include "ui/widgets/RotateSeeker.h"
#include "ui/widgets/StarFillController.h"
#include "ui/widgets/SpotlightTimer.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/TabSelection.h"
#include "ui/widgets/TabSystem.h"
#include "ui/widgets/TabsBlue.h"
#include "ui/widgets/TextGradientChanger.h"

namespace widgets {

namespace {

template <class T>
void Plain(const char* name) {
    ComponentTypes::Register<T>(name);
}

// A type whose maker reads some of its settings from the entry.
template <class T, class Read>
void WithFields(const char* name, Read read) {
    // The maker keeps its own copy of the reader, because it is called long after this function
    // has returned. The component is added first, so that the reader finds its default values in
    // place.
    ComponentTypes::RegisterMaker(name, [read](GameObject& go, const nlohmann::json& fields) -> Component* {
        T* c = go.AddComponent<T>();
        read(*c, fields);
        return c;
    });
}

}  // namespace

void RegisterWidgetTypes() {
    // Stands before the check below, so it runs on each call, even when the types are already
    // registered.
    GVX::InstallPlayerCardTemplates();
    // One name stands for the whole set: if it is known, the rest are taken as registered too.
    // StatisticsRow must therefore stay in the list below.
    if (ComponentTypes::Has("StatisticsRow")) return;
    Plain<GVX::PlayerCardLarge>("PlayerCardLarge");
    Plain<GVX::PlayerCardLargeElite>("PlayerCardLargeElite");
    Plain<GVX::PlayerCardSmall>("PlayerCardSmall");
    Plain<GVX::ChildPlayerCardSortingAnimEvent>("ChildPlayerCardSortingAnimEvent");
    Plain<GVX::CardProgressBar>("CardProgressBar");
    Plain<GVX::LevelBar>("LevelBar");
    Plain<GVX::StarFillController>("StarFillController");
    Plain<GVX::StatisticsRow>("StatisticsRow");
    Plain<GVX::PlayerComparison>("PlayerComparison");
    Plain<GVX::PlayerRow>("PlayerRow");
    Plain<GVX::Form>("Form");
    Plain<MoneyValueEditor>("MoneyValueEditor");
    Plain<DropDownController>("DropDownController");
    Plain<AlternateRowColours>("AlternateRowColours");
    Plain<GVX::TabSprites>("TabSprites");
    Plain<TabsBlue>("TabsBlue");
    Plain<TabSystem>("TabSystem");
    Plain<TabSystemButton>("TabSystemButton");
    Plain<TabSystem_SettingsOption>("TabSystem_SettingsOption");
    Plain<RadialButton>("RadialButton");
    Plain<PulseImage>("PulseImage");
    Plain<GVX::ParticlesController>("ParticlesController");
    Plain<RotateSeeker>("RotateSeeker");
    Plain<GenerateRandomNum>("GenerateRandomNum");
    Plain<GradientPalette>("GradientPalette");
    Plain<PlayerShirt>("PlayerShirt");
    Plain<GraphPreset>("GraphPreset");
    Plain<GraphVisualData>("GraphVisualData");
    Plain<chart::LineChart>("LineChart");
    Plain<chart::BarChart>("BarChart");
    Plain<chart::PieChart>("PieChart");
    Plain<chart::RadarChart>("RadarChart");
    Plain<GVX::AnimationsHelper>("AnimationsHelper");
    Plain<GVX::SpotlightTimer>("SpotlightTimer");
    WithFields<AnimationsController>("AnimationsController", [](AnimationsController& c, const nlohmann::json& f) {
        // value() gives the fallback just for a missing key; a key with a value of the wrong type
        // throws.
        c.clipName = f.value("clipName", c.clipName);
        c.randomStrings = f.value("randomStrings", c.randomStrings);
    });
    // "colours": evenly spaced keys from the start to the end of the gradient.
    WithFields<TextGradientChanger>("TextGradientChanger", [](TextGradientChanger& c, const nlohmann::json& f) {
        c.colourChangeDuration = f.value("colourChangeDuration", c.colourChangeDuration);
        // A missing, non-array or empty list leaves the gradient that the component already has.
        if (auto it = f.find("colours"); it != f.end() && it->is_array() && !it->empty()) {
            std::vector<GradientColorKey> keys;
            const std::size_t n = it->size();
            for (std::size_t i = 0; i < n; ++i) {
                const auto colour = ColorConversions::ParseHex((*it)[i].get<std::string>());
                // One bad colour refuses the whole entry, with the offending value in the message,
                // rather than giving a gradient with a key left out.
                if (!colour) throw std::invalid_argument("not a colour: " + (*it)[i].dump());
                // Three colours land at 0, 0.5 and 1. A single colour is put at 0, since n - 1
                // would make the division 0 / 0.
                keys.push_back({*colour, n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1)});
            }
            // Full alpha at both ends keeps the text opaque along the whole gradient.
            c.myGradient.SetKeys(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}});
        }
    });
    WithFields<PageUI>("PageUI", [](PageUI& c, const nlohmann::json& f) {
        c.maxItemsPerPage = f.value("maxItemsPerPage", c.maxItemsPerPage);
    });
    WithFields<GVX::TabSelection>("TabSelection", [](GVX::TabSelection& c, const nlohmann::json& f) {
        c.canClickOnMultipleTabs = f.value("canClickOnMultipleTabs", c.canClickOnMultipleTabs);
        c.setClicksInScript = f.value("setClicksInScript", c.setClicksInScript);
        c.squadScreen = f.value("squadScreen", c.squadScreen);
    });
    WithFields<PopoutTab>("PopoutTab", [](PopoutTab& c, const nlohmann::json& f) {
        // The entry holds the enum as its number, so the order of PopoutDirection's values is part
        // of the data format: reordering them would change the meaning of existing layouts.
        c.direction = static_cast<PopoutTab::PopoutDirection>(f.value("direction", static_cast<int>(c.direction)));
    });
    WithFields<ProgressBar>("ProgressBar", [](ProgressBar& c, const nlohmann::json& f) {
        c.timeToComplete = f.value("timeToComplete", c.timeToComplete);
        c.maxAmount = f.value("maxAmount", c.maxAmount);
    });
    WithFields<GraphLabel>("GraphLabel", [](GraphLabel& c, const nlohmann::json& f) {
        // Stored as a number like the direction above, so the values of Format must keep their
        // numbers.
        c.format = static_cast<GraphLabel::Format>(f.value("format", static_cast<int>(c.format)));
    });
}

}  // namespace widgets
