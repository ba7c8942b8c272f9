#pragma once
// One editable cosmetic slot of the club (badge, kit, name plate, and the
// stadium's five): the ids the user may choose from, the id chosen now and
// the image that shows it. It fills a selection list of one button per
// offered id, records a pick from it and applies a confirmed choice to its
// image. A selector never writes the account: the modal that owns it reads
// `ItemID` when it saves.
#include "app/core/GVXConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace GVX {

class UserCosmetic {
public:
    using Kind = GVXConstants::CosmeticType;

    std::int32_t ItemID = 0;
    std::string Name;
    Handle<ui::Image> baseImage;
    std::vector<std::int32_t> UnlockedIDs;
    bool tutorialObject = false;
    // The buttons of the last list built, first button first, and the id
    // each stands for.
    std::vector<Handle<ui::Button>> buttons;
    std::vector<std::int32_t> buttonIDs;
    // The button that shows the selected look, -1 for none.
    int selectedButton = -1;

    UserCosmetic() = default;
    UserCosmetic(const UserCosmetic&) = delete;
    UserCosmetic& operator=(const UserCosmetic&) = delete;
    virtual ~UserCosmetic();

    virtual Kind CosmeticKind() const = 0;
    // Applies a choice: the id becomes the selector's and its image shows it.
    virtual void InitSelectionOnclick(std::int32_t itemID) = 0;
    // Fills a selection list under the container; returns at once, the
    // buttons show once every sprite is drawn.
    virtual void InitSelectionList(GameObject* container);
    virtual void PlayCreationAnimation() = 0;
    // A pick from the list: the id becomes the selector's, and the app bus
    // hears `OnElementClick`.
    virtual void SaveID(std::int32_t id);
    void SetName(std::string name) { Name = std::move(name); }
    // Whether the last list has every sprite drawn and its buttons shown.
    bool ListReady() const { return listReady_; }

protected:
    struct ListLook {
        const char* buttonName;  // the template button under the container
        const char* imageName;   // the image child of a button
        std::int32_t currentID;  // the club's id of the kind now
        bool badgeRules;         // the new user's badge 21, the tutorial's first button
    };
    void BuildList(GameObject* container, const ListLook& look);
    // Shows the selected look on one button (-1: none).
    void Select(int index);
    // Tells callbacks still running whether the selector lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    bool listReady_ = false;
};

}  // namespace GVX
