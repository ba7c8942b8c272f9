#pragma once
// The loading spinner: a full-screen cover above every modal (sorting order
// 100) with "Loading"; given a task, it goes when the
// task completes.
#include "platform/AsyncOperation.h"
#include "ui/modals/BaseModalUI.h"

#include <optional>

namespace GVX {

class LoadSpinnerModal : public BaseModalUI {
public:
    std::optional<AsyncOperation> task;

    void InitModal(const AsyncOperation& t);
    void SetDefaultGameBackground(const std::string& text);

protected:
    void Update() override;

private:
    bool hidden_ = false;
};

}  // namespace GVX
