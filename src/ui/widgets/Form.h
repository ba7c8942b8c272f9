#pragma once
// The form guide: the club's last five results as coloured boxes with
// their letters ("W", "L", "D"), oldest first, and the unplayed look for
// boxes without a result. The boxes are "MatchPanel/Match0" to "Match4".
#include "app/records/DivisionRecords.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace ui {
class Image;
}

namespace GVX {

class Form : public Component {
public:
    static constexpr int Boxes = 5;

    std::string WinSprite, DrawSprite, LossSprite, UnplayedSprite;

    void SetClubForm(const std::vector<PastFixture>& lastFixtures);
    void DisplayFixtureForm(ui::Image* box, const PastFixture* fixture) const;
    const std::string& GetResultSprite(const PastFixture& fixture) const;
    static std::string GetResultText(const PastFixture& fixture);
    // The list entries the boxes show, in box order: 4, 3, 2, 1, 0 where
    // the list has them.
    static std::vector<std::size_t> ShownEntries(std::size_t listSize);
};

}  // namespace GVX
