#pragma once
// A pager of a long list: previous and next buttons that move one page and
// run the owner's page actions, the label "Page 2/3", and the slice of a
// list that falls on the current page. The owner redraws it after every
// change of page or list (UpdateDisplay).
#include "platform/scene/Component.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ui {
class Button;
class Text;
}  // namespace ui

class PageUI : public Component {
public:
    int currentPageNumber = 1;
    int maxItemsPerPage = 1;
    int listSize = 0;
    ui::Button* previousPageButton = nullptr;
    ui::Button* nextPageButton = nullptr;
    ui::Text* pageNumberText = nullptr;
    std::function<void()> onNextPage;
    std::function<void()> onPreviousPage;

    void SetMaxItemsPerPage(int max) { maxItemsPerPage = max; }
    // Enables the buttons by the page and writes the label.
    void UpdateDisplay(int size);
    void GoToNextPage();
    void GoToPreviousPage();
    void ResetPageNumber() { currentPageNumber = 1; }
    // The pages a list of that size fills: at least 1.
    int PageCount(int size) const;
    // The first and one-past-last index of the current page in a list of
    // that size; a page that starts beyond the list is empty.
    std::pair<std::size_t, std::size_t> PageRange(std::size_t size) const;

    template <class T>
    std::vector<T> GetDisplayedItems(const std::vector<T>& entireList) const {
        const auto [first, end] = PageRange(entireList.size());
        return std::vector<T>(entireList.begin() + static_cast<std::ptrdiff_t>(first),
                              entireList.begin() + static_cast<std::ptrdiff_t>(end));
    }

protected:
    void Awake() override;
};
