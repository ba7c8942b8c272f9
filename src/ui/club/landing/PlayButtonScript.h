#pragma once
// The play button of the landing and tactics screens. On the landing screen
// it takes the user to the tactics screen (and flies the map camera to the
// tactics building); on the tactics screen it enters a division match
// through the match-day entry. While the account holds an unopened
// division reward pack it is a claim button instead, which opens that pack.
#include "app/events/AppEvents.h"
#include "app/launch/LaunchFlowEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/club/tactics/TacticsEvents.h"

#include <nlohmann/json.hpp>

#include <any>
#include <optional>
#include <string>

namespace ui {
class Button;
}

namespace GVX {

class PlayButtonScript : public Component {
public:
    bool isTactics = false;
    Handle<ui::Button> playMatchBtn;
    // The state the button is in: true while it claims a division pack.
    bool claiming = false;

    void ReadFields(const nlohmann::json& f) { isTactics = f.value("isTactics", isTactics); }

    std::optional<std::string> GetDivisionPackKeyFromAccount() const;
    void SetTranslationText();
    void SetPlayMatchListener();
    void SetDivisionClaimButton(const DivisionClaimReward&);
    void OpenClaimPack(const std::string& key);
    void OpenDivPackCallback(const std::any& data, const std::string& key);
    void PlayMatch();
    void PlayMatchTactics();
    void OnTacticsSaved(const SaveTactics&);
    void UpdateTranslationLanguage(const UpdateTranslations&);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void setLabel(const char* key);
    bool listening_ = false;
};

}  // namespace GVX
