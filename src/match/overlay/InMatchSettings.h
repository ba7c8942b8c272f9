#pragma once
// The overview's settings tab: rows of buttons for how the match is
// presented (player names and fitness, 3D or 2D for play and highlights,
// match speed, highlight amount, replays, camera mode). Each choice goes at
// once to the match scene controller and is stored as a device preference
// for the next match.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <string>

class GameObject;

namespace overlay {

class SettingsOptionRow;

class InMatchSettings : public Component {
public:
    Transform* ScreenParent = nullptr;
    GameObject* rowPrefab = nullptr;  // a row template with a SettingsOptionRow
    std::map<std::string, SettingsOptionRow*> optionsRows;

    static InMatchSettings* Instance();

    void GenerateVexo22Options();
    // The new row; none when the title is taken or there is no template.
    SettingsOptionRow* AddOptionRow(const std::string& title);
    void AddButtonToOptionRow(const std::string& toAddTo, const std::string& buttonText, std::function<void()> onSelect);
    // Names of the players on the ball at once, then `val` after 0.2 s.
    Routine SwitchNameMode(int val);

protected:
    void OnDestroy() override;
};

}  // namespace overlay
