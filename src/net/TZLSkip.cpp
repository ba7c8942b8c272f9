#include "net/TZLSkip.h"

thread_local std::unique_ptr<TZLSkip> TZLSkip::instance_;

bool SkipPeriod::CanWeSkip(float time, bool checkFwds) const {
    if (startTime <= time && time <= endTime) return true;
    return checkFwds && startTime > time && startTime - time < TZLSkip::FORWARD_WINDOW;
}

TZLSkip& TZLSkip::Instance() {
    if (!instance_) instance_ = std::make_unique<TZLSkip>();
    return *instance_;
}

void TZLSkip::DestroyInstance() { instance_.reset(); }

SkipPeriod* TZLSkip::AddSkip(float start, float end) {
    periods.push_back(std::make_unique<SkipPeriod>(nextID++, start, end));
    periods.back()->awayIsComputerManaged = awayIsComputerManaged;
    return periods.back().get();
}

SkipPeriod* TZLSkip::GetCurrentSkip(float time, bool checkFwdsOverride) const {
    for (auto it = periods.rbegin(); it != periods.rend(); ++it)
        if ((*it)->CanWeSkip(time, false)) return it->get();
    if (!(checkFwds || checkFwdsOverride)) return nullptr;
    SkipPeriod* nearest = nullptr;
    for (const auto& p : periods) {
        if (!p->CanWeSkip(time, true)) continue;
        if (!nearest || p->startTime < nearest->startTime) nearest = p.get();
    }
    return nearest;
}

void TZLSkip::OnSkipInput(const std::string& playerKey, int id) {
    for (const auto& p : periods) {
        if (p->ID != id || p->HasPlayerAlreadySkipped(playerKey)) continue;
        p->voters.insert(playerKey);
        ++p->skipValue;
    }
}
