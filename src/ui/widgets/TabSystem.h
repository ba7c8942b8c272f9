#pragma once
// Tab containers registered by a string id: each generates its buttons
// from a template, and a button opens its tab and closes the others. A
// second system with an id already registered is refused (logged) and the
// first keeps the id until it is destroyed. The settings option rows are
// tab systems whose title is their id and whose buttons are coloured by
// which one is chosen.
#include "platform/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"
#include "ui/widgets/ButtonContent.h"

#include <functional>
#include <map>
#include <string>

class GameObject;

namespace ui {
class Button;
class Text;
}  // namespace ui

class TabSystem;

class TabSystemButton : public Component {
public:
    TabSystem* MySystem = nullptr;
    ui::Signal<> OnTabOpen;
    ui::Signal<> OnTabClose;

    TabSystemButton() = default;
    // A copy starts without the original's system or actions.
    TabSystemButton(const TabSystemButton& o) : Component(o) {}

    void SetupTabButton(TabSystem* system) { MySystem = system; }
    virtual ui::Button* GetButton() const;
    // The click listener this button added to its button (0 before it woke).
    int clickListener() const { return clickListener_; }

protected:
    void Awake() override;

private:
    int clickListener_ = 0;
};

class TabSystem : public Component {
public:
    Transform* ButtonParent = nullptr;
    Transform* ContentParent = nullptr;
    GameObject* ButtonTemplate = nullptr;
    std::map<std::string, TabSystemButton*> MyButtons;
    std::string tabSystemID;

    // Every tab system of the loaded scenes, inactive ones included, joins
    // the registry and generates its content.
    static void InitTabSystems();
    static TabSystem* Find(const std::string& id);
    void AddToTabSystems();

    virtual std::string TabSystemID() const { return tabSystemID; }
    virtual void GenerateContent() {}
    // A clone of the template under the button parent, registered under the
    // content's name; none (the clone left without actions) when the name
    // is taken.
    virtual TabSystemButton* GenerateButton(const ButtonContent& content, std::function<void()> onButtonClick);
    // Every other registered button closes its tab.
    virtual void OnButtonSelect(TabSystemButton* pressed);

protected:
    void OnDestroy() override;

private:
    static std::map<std::string, TabSystem*>& Registry();
};

class TabSystem_SettingsOption : public TabSystem {
public:
    static constexpr Color Chosen{108 / 255.0f, 222 / 255.0f, 171 / 255.0f, 1};
    static constexpr Color NotChosen{86 / 255.0f, 86 / 255.0f, 86 / 255.0f, 1};

    ui::Text* settingTitle = nullptr;

    void SetTitle(const std::string& title);
    void GenerateContent() override {}
    TabSystemButton* GenerateButton(const ButtonContent& content, std::function<void()> onButtonClick) override;
    void OnButtonSelect(TabSystemButton* pressed) override;
};
