#pragma once
// Puts the game's shop into the app controller's start-up chain: the shop
// set-up hook makes the one shop loader and registers its server purchaser
// for the currency types 1 and 0; the shop check then loads the fetched
// products into its catalogue (sale and ownership flags included) and
// validates it. The loader lives until Uninstall.
#include "app/backend/ServerCallBase.h"
#include "economy/shop/ShopLoader.h"

#include <functional>
#include <memory>

namespace GVX::ShopInstall {

using Send = std::function<void(const std::shared_ptr<ServerCallBase>&)>;

// `appBus` and `send` are the app controller's bus and request starter.
void Install(std::function<EventManager*()> appBus, std::function<Send()> send);
void Uninstall();
// The loader the chain made, none before the shop set-up.
ShopLoader* Loader();

}  // namespace GVX::ShopInstall
