/*
 * Keeps the reports in one list in creation order, which the two lookups scan from opposite ends
 * without sorting by time. The constructor puts a shown dummy in slot 0; the forward search skips
 * it and the cut keeps it.
 */
#include "me/flow/cMinorityReport.h"

#include <iterator>

namespace ME {

cMinorityReport::cMinorityReport() { CreateDummyReport(); }

std::int32_t cMinorityReport::NextReportID() { return nextReportID++; }

Ref<cMinorityReport::Report> cMinorityReport::CreateNewReport() {
    Ref<Report> report = makeRef<Report>(NextReportID());
    reports.push_back(report);
    return report;
}

Ref<cMinorityReport::Report> cMinorityReport::CreateDummyReport() {
    Ref<Report> report = CreateNewReport();
    report->shownReport = true;
    return report;
}

Ref<cMinorityReport::Report> cMinorityReport::GetReport(float time, bool ignoreShown) {
    if (reports.empty()) CreateDummyReport();
    for (std::size_t i = 1; i < reports.size(); ++i) {
        const Report& r = *reports[i];
        if (r.shownReport && !ignoreShown) continue;
        // A report starting exactly at the time is passed over.
        if (r.startTime > time || (r.startTime < time && time < r.endTime)) return reports[i];
    }
    // Also reached when the later reports are all shown or over, so the result may already be
    // past.
    return reports.back();
}

Ref<cMinorityReport::Report> cMinorityReport::GetLiveReport(float time) {
    if (reports.empty()) CreateDummyReport();
    // The end time is not tested: with starts 0, 10 and 40, time 25 gives the report from 10 even
    // if it ended at 20.
    for (auto it = reports.rbegin(); it != reports.rend(); ++it)
        if ((*it)->startTime < time) return *it;
    return reports.back();
}

void cMinorityReport::ChopEnd(float time) {
    if (reports.empty()) return;
    std::vector<Ref<Report>> kept;
    kept.reserve(reports.size());
    kept.push_back(reports.front());
    // A cut at 30 keeps starts 20 and 30 and drops 45; nextReportID is not wound back, so dropped
    // ids don't return.
    for (auto it = std::next(reports.begin()); it != reports.end(); ++it)
        if (!((*it)->startTime > time)) kept.push_back(*it);
    reports = std::move(kept);
}

}  // namespace ME
