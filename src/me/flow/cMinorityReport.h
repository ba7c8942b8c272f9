#pragma once
// Highlight reports: stretches of simulation time that the viewer should see
// at normal speed in a highlight mode (the build-up to a kick-off, the
// pre-match line-up, the tutorial). The match marks them while it generates
// states, its highlight timing asks for the next one to show, the viewer asks
// for the one live at its time, and a rollback cuts those that begin later.
#include "me/flow/MatchEventType.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/interaction/InteractionConstants.h"

#include <cstdint>
#include <vector>

namespace ME {

class cMinorityReport {
public:
    class Report : public RefCounted {
    public:
        bool shownReport = false;  // already shown (or not meant to be)
        float startTime = 0.0f;    // simulation time where the stretch begins
        float eventTime = 0.0f;    // time of the state that created it
        float endTime = 0.0f;      // simulation time where it ends
        MatchEventType minorityReportType = MatchEventType::None;
        std::int32_t id = 0;  // unique in the match

        explicit Report(std::int32_t id_) : id(id_) {}

        std::int32_t ID() const { return id; }
        // Interaction reports carry nothing extra.
        void SetInteractive() {}
    };

    // Declared for interaction reports; nothing makes one.
    struct InteractionData {
        TeamID team = TeamID::UNDEFINED;
        bool started = false;
        bool finished = false;
        InteractionConstants::Conclusion conclusion = InteractionConstants::Conclusion::None;
    };

    std::vector<Ref<Report>> reports;  // in creation order; the first is the shown initial one
    float lastReportEndTime = 0.0f;
    std::int32_t nextReportID = 1;

    // Starts with one report already shown, so the list is never empty.
    cMinorityReport();

    // The next report id; advances it.
    std::int32_t NextReportID();
    Ref<Report> CreateNewReport();
    Ref<Report> CreateDummyReport();  // a new report marked shown

    // The first report after the initial one (not yet shown, unless
    // ignoreShown) that is still to come or running at the time; else the
    // last report. Never none.
    Ref<Report> GetReport(float time, bool ignoreShown);
    // The newest report that started before the time; else the newest.
    Ref<Report> GetLiveReport(float time);
    // Removes every report but the first that starts after the time.
    void ChopEnd(float time);
};

}  // namespace ME
