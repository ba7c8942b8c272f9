#pragma once
// Puts the game's shop into the app controller's start-up chain: the shop
// set-up hook makes the one shop loader and registers its server purchaser
// for the currency types 1 and 0; the shop check then loads the fetched
// products into its catalogue (sale and ownership flags included) and
// validates it. With the address of the in-app store stand-in it registers
// the store purchaser for real money (currency type 3) too; without
// one a real-money purchase ends in "no purchaser". The loader lives until
// Uninstall.
#include "app/backend/ServerCallBase.h"
#include "economy/shop/ShopLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace GVX::ShopInstall {

using Send = std::function<void(const std::shared_ptr<ServerCallBase>&)>;

// `appBus` and `send` are the app controller's bus and request starter;
// `storeAddress` the store stand-in's base address, or empty.
void Install(std::function<EventManager*()> appBus, std::function<Send()> send, std::string storeAddress = {});
void Uninstall();
// The loader the chain made, none before the shop set-up.
ShopLoader* Loader();

}  // namespace GVX::ShopInstall
