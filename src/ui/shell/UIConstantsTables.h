#pragma once
// What the menus know about their screen, group and modal numbers beyond the
// numbers themselves: the names (which name the templates and the created
// objects), the template paths, the shop group's members, the enumerations
// the screen and modal bases store in their templates, and the numbers a
// deep link may ask for. The attribute label lists are in
// ui/widgets/AttributeLabels.h.
#include "app/records/UIConstants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GVX::UIConstants {

enum class ScreenGroupType : std::int32_t { Swipe = 0, Tabs = 1 };
enum class ScreenGroupSwipeDirection : std::int32_t { None = 0, Vertical = 1, Horizontal = 2 };
enum class SwipeDirection : std::int32_t { None = 0, Vertical = 1, Horizontal = 2 };
enum class SwipeBehaviour : std::int32_t { None = 0, Normal = 1, WithDelay = 2 };
enum class ModalBehaviour : std::int32_t { Static = 0, Scroll = 1 };
enum class BackBtnType : std::int32_t { ReturnLandingScreen = 0, BackHomeScreen = 1, BackPreviousScreen = 2, NoFunction = 3 };

inline constexpr std::string_view CameraAnchor = "CameraAnchor";
inline constexpr std::string_view GVXController = "GVXController";
inline constexpr std::string_view GameCanvas = "GameCanvas";
inline constexpr std::string_view OverlayCanvas = "OverlayCanvas";
inline constexpr std::string_view ModalPanel = "ModalPanel";
inline constexpr std::string_view BackgroundCanvas = "BackgroundCanvas";
inline constexpr std::string_view Toast = "Toast";
inline constexpr std::string_view Screens = "Screens";
inline constexpr std::string_view ModalOverlay = "ModalOverlay";
inline constexpr std::string_view TopBar = "TopBar";
inline constexpr std::string_view BottomBar = "BottomBar";
inline constexpr std::string_view ScreenResourcePath = "Screens/";
inline constexpr std::string_view ScreenGroupResourcePath = "ScreenGroups/";
inline constexpr std::string_view ModalResourcePath = "Modals/";
inline constexpr std::string_view CutscenePrefabPath = "CutscenePrefabs/";

// Enumeration names ("Squad", "Settings", "Shop"); a number outside the
// enumeration gives its decimal digits.
std::string NameOf(Screen s);
std::string NameOf(Modal m);
std::string NameOf(ScreenGroups g);
// A name back to its number, letter case ignored; none for an unknown name.
std::optional<Screen> ParseScreen(std::string_view name);
std::optional<Modal> ParseModal(std::string_view name);
std::optional<ScreenGroups> ParseScreenGroup(std::string_view name);

// "Screens/SquadScreen", "ScreenGroups/ShopScreenGroup", "Modals/SettingsModal".
std::string TemplatePath(Screen s);
std::string TemplatePath(ScreenGroups g);
std::string TemplatePath(Modal m);

// The groups that have members, each with its members in order.
struct GroupMembers {
    ScreenGroups group;
    std::vector<Screen> screens;
};
const std::vector<GroupMembers>& ScreenGroupContainers();
// The members of a group; empty for a group without members.
const std::vector<Screen>& MembersOf(ScreenGroups g);

// Deep links name screens and modals by number; only these may be asked for
// from outside (a push message), and a number outside the enumeration is
// refused before it is used.
bool IsDeepLinkScreen(std::int64_t number);
bool IsDeepLinkModal(std::int64_t number);

}  // namespace GVX::UIConstants
