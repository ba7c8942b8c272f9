/*
 * Passes the asset unload to the first load as a plain static function, so it needs no component
 * instance.
 */
#include "net/ClientServer.h"

#include "app/assets/ResourceController.h"
#include "platform/Resources.h"

namespace QuillonSpace {

void ClientServer::Start() { GVX::ResourceController::FirstLoadIntoGame(&ClientServer::UnloadUnusedAssets); }

void ClientServer::UnloadUnusedAssets() { Resources::UnloadUnusedAssets(); }

}  // namespace QuillonSpace
