/*
 * Holds the page number and turns it into button states, a label and an index range. A click
 * changes the number first and then runs the owner's action, which can therefore already fetch the
 * new page. The label and buttons change only when the owner calls UpdateDisplay.
 */
#include "ui/widgets/PageUI.h"

#include "app/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

void PageUI::Awake() {
    previousPageButton = widgets::Part<ui::Button>(*this, "x_Button_Left");
    nextPageButton = widgets::Part<ui::Button>(*this, "x_Button_Right");
    pageNumberText = widgets::Part<ui::Text>(*this, "PageNumber");
    if (previousPageButton) previousPageButton->onClick.AddListener([this] { GoToPreviousPage(); });
    if (nextPageButton) nextPageButton->onClick.AddListener([this] { GoToNextPage(); });
}

// Rounds up: 21 items at 10 a page give 30 / 10 = 3. A page size of zero or less counts as one
// page and avoids the division.
int PageUI::PageCount(int size) const {
    if (maxItemsPerPage <= 0) return 1;
    return std::max(1, (size + maxItemsPerPage - 1) / maxItemsPerPage);
}

// With 10 per page and 25 items, page 3 gives 20 to 25. Page 4 would start at 30, so it gives 25
// to 25, which keeps GetDisplayedItems within the list.
std::pair<std::size_t, std::size_t> PageUI::PageRange(std::size_t size) const {
    const std::size_t per = static_cast<std::size_t>(std::max(0, maxItemsPerPage));
    const std::size_t first = static_cast<std::size_t>(std::max(0, currentPageNumber - 1)) * per;
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(0, currentPageNumber)) * per, size);
    return first < end ? std::pair{first, end} : std::pair{end, end};
}

void PageUI::UpdateDisplay(int size) {
    listSize = size;
    if (previousPageButton) previousPageButton->SetInteractable(currentPageNumber > 1);
    if (nextPageButton) nextPageButton->SetInteractable(currentPageNumber * maxItemsPerPage < listSize);
    if (pageNumberText)
        pageNumberText->text = Translation::GetText("gvx-pages") + std::to_string(currentPageNumber) + "/" +
                               std::to_string(PageCount(listSize));
}

// Does not check for a last page itself; the limit comes from the button state set by
// UpdateDisplay.
void PageUI::GoToNextPage() {
    ++currentPageNumber;
    if (onNextPage) onNextPage();
}

void PageUI::GoToPreviousPage() {
    --currentPageNumber;
    if (onPreviousPage) onPreviousPage();
}
