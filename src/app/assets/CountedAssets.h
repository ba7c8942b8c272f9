#pragma once
// One catalogue handle per key with a count of its users, for the sprites
// and textures of the addressables controller. The request that starts a
// load sets the count to 1 and registers the handle before anything waits,
// so later requests (also those made while the load runs) join it and add 1
// once it has finished; each release takes 1 away after the load finished,
// and at 0 the handle goes back to the catalogue. A failed load forgets the
// handle and sets the count to 0, so the next request loads again.
#include "platform/AssetCatalogue.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CountedAssets : public std::enable_shared_from_this<CountedAssets> {
public:
    using Done = std::function<void(render::TexturePtr)>;

    // Counts one user of the key's asset and calls `done` with its decoded
    // picture once loaded, or with none (the failure logged). `catalogueKey`
    // is what the catalogue is asked for.
    void Acquire(const std::string& key, const std::string& catalogueKey, Done done);
    // Gives one user back; ignored for a key without a handle.
    void Release(const std::string& key);

    struct Slot {
        AssetHandle handle;
        std::uint64_t load = 0;  // which load of the key this is
    };
    std::map<std::string, Slot> handles;
    std::map<std::string, std::int32_t> counts;
    // Called when a key's picture is decoded and when it is dropped.
    std::function<void(const std::string&, const render::TexturePtr&)> onLoaded;
    std::function<void(const std::string&)> onDropped;

private:
    void Finish(const std::string& key, std::uint64_t load, Done done);
    void CountDown(const std::string& key, std::uint64_t load);
    std::uint64_t loads_ = 0;
    std::map<std::string, render::TexturePtr> pictures_;
};
