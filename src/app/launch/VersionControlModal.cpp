/*
 * Builds the update panel's texts from translation keys, taking the version to name from the
 * shared customer data, which may not be loaded yet.
 */
#include "app/launch/VersionControlModal.h"

#include "app/account/CustomerDataController.h"
#include "app/core/Translation.h"

namespace GVX {

VersionControlModal VersionControlModal::Texts() {
    VersionControlModal m;
    m.title = Translation::GetText("gvx-versioncontrol-title");
    m.contentOne = Translation::GetText("gvx-versioncontrol-content-0");
    m.contentTwo = Translation::GetText("gvx-versioncontrol-content-1");
    std::string version;
    if (const auto& holder = CustomerDataController::Instance().CustomerDataHolder;
        holder && !holder->Metadata.Version.Android.empty())
        version = holder->Metadata.Version.Android.front();
    const std::string mark = "{Version}";
    // Only the first "{Version}" is replaced; with "1.4" as version, "Get {Version}" reads "Get
    // 1.4". A translation without the mark stays as it is.
    if (auto at = m.contentTwo.find(mark); at != std::string::npos) m.contentTwo.replace(at, mark.size(), version);
    m.buttonText = Translation::GetText("gvx-versioncontrol-buttontext");
    return m;
}

}  // namespace GVX
