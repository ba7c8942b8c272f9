#pragma once
// The clan screens and modals as the menu shell knows them: `Register` adds
// their component types to the layouts' type table and their option records
// to the modal stack (call it before the shell starts); the rest are the
// backend requests and account reads the screens share.
#include "clans/hub/ClanRecords.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Image;
}

namespace GVX {

class ServerCallBase;

namespace ClanScreens {

void Register();

// Sends a request through the app's server-call framework.
void Request(const std::shared_ptr<ServerCallBase>& call);
// The user's season-pass level and the user's clan-format id in the hub.
std::int32_t SeasonPassLevel();
// Show art of a number in an image: a clan or club badge, a division crest,
// a name plate, an event pack, a small player card (the art loader installs
// them; by default the image keeps its layout colour).
using ImageLoader = std::function<void(ui::Image*, std::int32_t)>;
extern ImageLoader LoadBadge, LoadDivisionCrest, LoadNameplate, LoadPackImage, LoadSmallCardImage;
// The hub's operations, as the screens call them (a test may watch them).
extern std::function<void(const ClanData&)> CreateClan;
extern std::function<void(const ClanData&)> JoinClan;
extern std::function<void(const EditClanData&)> EditClan;
extern std::function<void()> GrantToken;
// Searches by name (an empty name sends nothing) and the top joinable
// clans; the found clans go to `done`, in the reply's order.
void SearchClanByName(const std::string& name, std::function<void(std::vector<ClanData>)> done);
void GetTopClans(std::function<void(std::vector<ClanData>)> done);

}  // namespace ClanScreens
}  // namespace GVX
