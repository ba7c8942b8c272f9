/*
 * Starts the client's first load as soon as this component starts.
 */
#include "ClientServer.h"

#include "app/assets/ResourceController.h"

namespace game {

void ClientServer::Start() { GVX::ResourceController::FirstLoadIntoGame(nullptr); }

}  // namespace game
