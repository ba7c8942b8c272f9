/*
 * Shares one catalogue load and one decoded picture among the users of a key. Acquire starts or
 * joins a load and ends in Finish, which decodes the bytes or clears up a failure; Release ends in
 * CountDown. Waiting callbacks carry the load's number and a weak pointer, so they can recognise a
 * replaced load or a destroyed owner.
 */
#include "app/assets/CountedAssets.h"

#include "platform/Debug.h"

#include <span>

void CountedAssets::Acquire(const std::string& key, const std::string& catalogueKey, Done done) {
    auto it = handles.find(key);
    if (it != handles.end()) {
        std::uint64_t load = it->second.load;
        it->second.handle.OnCompleted([self = weak_from_this(), key, load, done](const AsyncOperation&) {
            auto s = self.lock();
            if (!s) return;
            ++s->counts[key];
            s->Finish(key, load, done);
        });
        return;
    }
    Slot slot{AssetCatalogue::LoadAssetAsync(catalogueKey), ++loads_};
    // Finish looks the slot up by key and load number, so it must be registered before the
    // callback can run.
    handles[key] = slot;
    counts[key] = 1;
    slot.handle.OnCompleted([self = weak_from_this(), key, load = slot.load, done](const AsyncOperation&) {
        if (auto s = self.lock()) s->Finish(key, load, done);
    });
}

void CountedAssets::Finish(const std::string& key, std::uint64_t load, Done done) {
    auto it = handles.find(key);
    // If load 1 was dropped and the key requested again as load 2, a late callback of load 1 must
    // not touch the new slot.
    bool current = it != handles.end() && it->second.load == load;
    if (current && it->second.handle.isValid() && it->second.handle.succeeded()) {
        auto picture = pictures_.find(key);
        if (picture == pictures_.end()) {
            auto texture = std::make_shared<render::Texture>(1, 1);
            const std::string& bytes = it->second.handle.text();
            if (texture->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
                texture->name = key;
                picture = pictures_.emplace(key, texture).first;
                if (onLoaded) onLoaded(key, texture);
            }
        }
        if (picture != pictures_.end()) {
            if (done) done(picture->second);
            return;
        }
    }
    Debug::LogError("Failed to load addressable with key " + key);
    // Bytes that do not decode also end here, with a valid handle that still has to go back.
    if (current) {
        if (it->second.handle.isValid()) AssetCatalogue::Release(it->second.handle);
        handles.erase(it);
        counts[key] = 0;
    }
    if (done) done(nullptr);
}

void CountedAssets::Release(const std::string& key) {
    auto it = handles.find(key);
    if (it == handles.end()) return;
    std::uint64_t load = it->second.load;
    if (it->second.handle.isDone()) {
        CountDown(key, load);
        return;
    }
    // Counting down at once could take 1 to 0 and drop the handle before Finish has read it.
    it->second.handle.OnCompleted([self = weak_from_this(), key, load](const AsyncOperation&) {
        if (auto s = self.lock()) s->CountDown(key, load);
    });
}

void CountedAssets::CountDown(const std::string& key, std::uint64_t load) {
    auto it = handles.find(key);
    // The load may have failed or gone back meanwhile: nothing is held then.
    if (it == handles.end() || it->second.load != load) return;
    std::int32_t count = counts[key];
    counts[key] = count - 1;
    // This tests the count before the subtraction: 3 becomes 2 and the asset stays, 1 becomes 0
    // and it is dropped.
    if (count != 1) return;
    AssetCatalogue::Release(it->second.handle);
    handles.erase(it);
    pictures_.erase(key);
    if (onDropped) onDropped(key);
}
