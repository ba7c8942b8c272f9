/*
 * Keeps one shared Entry per key in a process-wide table and hands out handles that each count as
 * one reference to it. A load raises the count at once and posts a single job to the main thread
 * queue; handles asked for meanwhile wait on that same job. The job reads the index and the file,
 * settles the entry, and only then completes the waiting operations. Release lowers the count and
 * drops the entry at zero, unless a load is pending, in which case the job does so. Nothing here
 * takes a lock.
 */
#include "platform/AssetCatalogue.h"

#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"
#include "platform/assets/CatalogueIndex.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateReader.h"

#include <map>
#include <set>
#include <system_error>

namespace {

// The shared record of one asset. While a load is pending, count already includes the handles in
// waiting that have not been released.
struct Entry {
    std::string key;
    int count = 0;
    bool loading = false;
    bool loaded = false;
    std::string bytes;
    Handle<GameObject> made;  // the template read from it, when asked for
    // These states also point back at the entry; the ownership cycle lasts until the load job
    // swaps the list out.
    std::vector<std::shared_ptr<void>> waiting;  // handle states waiting for the load
};

struct Catalogue {
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> entries;
    std::set<std::string, std::less<>> downloaded;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

std::filesystem::path folder() { return Resources::DataFolder() / "addressables"; }

std::optional<CatalogueIndex> readIndex(std::string& error) { return CatalogueIndex::Read(folder(), error); }

// Empties the entry and takes it out of the table. The caller must hold its own pointer to it,
// since the table's one goes away here.
void drop(const std::shared_ptr<Entry>& e) {
    e->bytes.clear();
    e->loaded = false;
    if (GameObject* t = e->made.get()) GameObject::DestroyTemplate(t);
    auto it = catalogue().entries.find(e->key);
    // After a Reset, an old handle may drop its entry while a new one is stored under the same
    // key; comparing the pointers keeps the new one in place.
    if (it != catalogue().entries.end() && it->second == e) catalogue().entries.erase(it);
}

}  // namespace

// Shared by the copies of a handle, so releasing one copy releases them all. The entry pointer
// keeps the record alive even after it has left the table.
struct AssetHandle::State {
    std::string key;
    AsyncOperation operation;
    std::shared_ptr<Entry> entry;
    bool released = false;
};

const std::string& AssetHandle::key() const {
    static const std::string none;
    return state_ ? state_->key : none;
}

const AsyncOperation& AssetHandle::operation() const {
    // Completed with an error from the start, so whoever waits on an empty handle gets a failure
    // instead of waiting forever.
    static const AsyncOperation none = [] {
        AsyncOperation op;
        op.Complete("an empty asset handle");
        return op;
    }();
    return state_ ? state_->operation : none;
}

bool AssetHandle::isValid() const { return state_ && !state_->released; }

// The reference points into the shared entry, whose bytes are cleared when the last reference
// goes, so copy the text if it must outlive the handle.
const std::string& AssetHandle::text() const {
    static const std::string none;
    if (!state_ || state_->released || !state_->operation.succeeded()) return none;
    return state_->entry->bytes;
}

GameObject* AssetHandle::Template() const {
    if (!state_ || state_->released || !state_->operation.succeeded()) return nullptr;
    Entry& e = *state_->entry;
    // Parsed on first request and kept on the entry, so the handles of one key share one template.
    // A failed parse is not remembered: the next call parses and logs again.
    if (!e.made) {
        std::string error;
        GameObject* t = TemplateReader::Parse(e.bytes, error);
        if (!t) {
            Debug::LogError("AssetCatalogue: \"" + e.key + "\" is not a template: " + error);
            return nullptr;
        }
        e.made = t;
    }
    return e.made.get();
}

void AssetHandle::OnCompleted(std::function<void(const AsyncOperation&)> callback) const {
    // The copy shares its state with the handle's operation, so the callback registered on it
    // fires when the load completes.
    AsyncOperation op = operation();
    op.OnCompleted(std::move(callback));
}

std::optional<TextAssetHandle> AssetCatalogue::LoadTextAsset(std::string_view key) {
    std::string error;
    std::optional<CatalogueIndex> index = readIndex(error);
    if (!index) return std::nullopt;
    std::optional<std::filesystem::path> file = index->FileOf(key);
    if (!file) return std::nullopt;
    std::optional<std::string> text = Resources::ReadFile(*file);
    if (!text) return std::nullopt;
    return TextAssetHandle{std::string(key), std::move(*text)};
}

AsyncOperation AssetCatalogue::DownloadDependenciesAsync(const std::vector<std::string>& labels) {
    AsyncOperation op;
    MainThreadQueue::Instance().Post([op, labels]() mutable {
        std::string error;
        std::optional<CatalogueIndex> index = readIndex(error);
        if (!index) {
            Debug::LogError("AssetCatalogue: " + error);
            op.Complete(error);
            return;
        }
        if (!index->hasIndex()) {
            op.Complete();  // every asset is a local file already
            return;
        }
        // The labels are checked before anything is recorded, so one unknown label fails the whole
        // request and leaves the downloaded set as it was.
        for (const std::string& label : labels) {
            if (!index->KnowsLabel(label)) {
                error = "no asset carries the label \"" + label + "\"";
                Debug::LogError("AssetCatalogue: " + error);
                op.Complete(error);
                return;
            }
        }
        std::vector<const CatalogueEntry*> assets = index->WithLabels(labels);
        std::string missing;
        for (const CatalogueEntry* e : assets) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(folder() / e->file, ec)) missing += (missing.empty() ? "" : ", ") + e->key;
        }
        if (!missing.empty()) {
            error = "assets missing from the catalogue folder: " + missing;
            Debug::LogError("AssetCatalogue: " + error);
            op.Complete(error);
            return;
        }
        for (const CatalogueEntry* e : assets) catalogue().downloaded.insert(e->key);
        op.Complete();
    });
    return op;
}

// Adds up file sizes, skipping keys already downloaded: with assets of 100 and 50 bytes and the
// first downloaded, the result is 50. An unreadable index gives 0, and a file whose size cannot be
// read adds nothing.
std::int64_t AssetCatalogue::GetDownloadSize(const std::vector<std::string>& labels) {
    std::string error;
    std::optional<CatalogueIndex> index = readIndex(error);
    if (!index) return 0;
    std::int64_t bytes = 0;
    for (const CatalogueEntry* e : index->WithLabels(labels)) {
        if (catalogue().downloaded.count(e->key)) continue;
        std::error_code ec;
        auto size = std::filesystem::file_size(folder() / e->file, ec);
        if (!ec) bytes += static_cast<std::int64_t>(size);
    }
    return bytes;
}

AssetHandle AssetCatalogue::LoadAssetAsync(std::string_view key) {
    auto& entries = catalogue().entries;
    auto it = entries.find(key);
    if (it == entries.end()) {
        auto e = std::make_shared<Entry>();
        e->key = std::string(key);
        it = entries.emplace(e->key, e).first;
    }
    std::shared_ptr<Entry> entry = it->second;
    AssetHandle handle;
    handle.state_ = std::make_shared<AssetHandle::State>();
    handle.state_->key = std::string(key);
    handle.state_->entry = entry;
    ++entry->count;
    // The completion is posted even though the bytes are there, so the caller can attach its
    // callbacks first in either case.
    if (entry->loaded) {
        AsyncOperation op = handle.state_->operation;
        MainThreadQueue::Instance().Post([op]() mutable { op.Complete(); });
        return handle;
    }
    entry->waiting.push_back(handle.state_);
    // The job already queued will serve this handle too, so the file is read once.
    if (entry->loading) return handle;
    entry->loading = true;
    MainThreadQueue::Instance().Post([entry] {
        entry->loading = false;
        std::string error;
        std::optional<CatalogueIndex> index = readIndex(error);
        std::optional<std::string> bytes;
        if (index) {
            std::optional<std::filesystem::path> file = index->FileOf(entry->key);
            if (!file) {
                error = "the catalogue holds no asset \"" + entry->key + "\"";
            } else if (!(bytes = Resources::ReadFile(*file))) {
                error = "the asset \"" + entry->key + "\" cannot be read";
            }
        }
        std::vector<std::shared_ptr<void>> waiting;
        // Emptied before any operation completes, because a completion callback may itself load or
        // release this key.
        waiting.swap(entry->waiting);
        if (error.empty()) {
            entry->loaded = true;
            entry->bytes = std::move(*bytes);
        } else {
            Debug::LogError("AssetCatalogue: " + error);
            // Failed handles hold no reference.
            for (auto& w : waiting) {
                auto* s = static_cast<AssetHandle::State*>(w.get());
                // A handle released while loading has already given its reference back. With two
                // handles and one released, the count is 1, and a failed load must take off only
                // one more.
                if (!s->released) {
                    s->released = true;
                    --entry->count;
                }
            }
        }
        // Catches the case where every handle was released during the load, and the failed load,
        // whose references were just removed.
        if (entry->count <= 0) drop(entry);
        for (auto& w : waiting) static_cast<AssetHandle::State*>(w.get())->operation.Complete(error);
    });
    return handle;
}

void AssetCatalogue::Release(const AssetHandle& handle) {
    if (!handle.state_) return;
    AssetHandle::State& s = *handle.state_;
    if (s.released) {
        // A failed load marks its handles released itself, so releasing one of those is accepted
        // silently; a pending or succeeded handle released twice is logged.
        if (!s.operation.isDone() || s.operation.succeeded()) {
            Debug::LogError("AssetCatalogue: the handle of \"" + s.key + "\" was released already");
        }
        return;
    }
    s.released = true;
    // A pending entry stays in the table even at count zero, so a new load of the key can still
    // join the queued job.
    if (--s.entry->count <= 0 && !s.entry->loading) drop(s.entry);
}

int AssetCatalogue::ReferenceCount(std::string_view key) {
    auto it = catalogue().entries.find(key);
    return it == catalogue().entries.end() ? 0 : it->second->count;
}

bool AssetCatalogue::IsLoaded(std::string_view key) {
    auto it = catalogue().entries.find(key);
    return it != catalogue().entries.end() && it->second->loaded;
}

void AssetCatalogue::ClearDownloadCache() { catalogue().downloaded.clear(); }

// Handles still held keep their old entries and can be released later; the next load of a key
// starts a fresh one.
void AssetCatalogue::Reset() { catalogue() = Catalogue{}; }
