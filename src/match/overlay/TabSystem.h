#pragma once
// The overlay's tab systems: a strip of generated buttons of which one tab
// is open at a time. Each system registers under its id (a second system
// with an id is refused and logged) and generates its content when the
// match UI is set up; its buttons open their tab and close the others'.
// Also the buttons, their contents and the strip's selected-tab colouring.
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

namespace overlay {

class TabSystem;

// What a button is made from.
struct ButtonContent {
    virtual ~ButtonContent() = default;
    std::string ButtonName;
};

class TabSystemButton : public Component {
public:
    TabSystem* MySystem = nullptr;
    std::vector<std::function<void()>> OnTabOpen, OnTabClose;
    // A click opens the tab.
    void Open();
    void Close();

protected:
    void Awake() override;
};

// The strip's selected-tab colouring: the selected tab is remembered.
class TabsBlue : public Component {
public:
    std::vector<TabSystemButton*> tabs;
    TabSystemButton* defaultTab = nullptr;
    TabSystemButton* selected = nullptr;
    void AddTab(TabSystemButton* tab);
    void SelectTab(TabSystemButton* tab) { selected = tab; }
    void TabSelected(TabSystemButton* tab) { selected = tab; }
};

class TabSystem : public Component {
public:
    Transform* ButtonParent = nullptr;
    Transform* ContentParent = nullptr;
    GameObject* ButtonPrefab = nullptr;
    std::map<std::string, TabSystemButton*> MyButtons;
    std::string tabSystemID;

    virtual std::string TabSystemID() const { return tabSystemID; }
    virtual void GenerateContent() {}
    virtual TabSystemButton* GenerateButton(const ButtonContent& content, std::function<void()> onButtonClick) = 0;
    // Runs the close action of every other button.
    virtual void OnButtonSelect(TabSystemButton* pressed);

    // Registers every tab system of the loaded scenes and generates each one's content.
    static void InitTabSystems();
    static TabSystem* Find(const std::string& id);

protected:
    void OnDestroy() override;
};

}  // namespace overlay
