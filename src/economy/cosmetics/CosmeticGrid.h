#pragma once
// Where the copies of a cosmetic list's template stand: in rows from the
// top left of their container, as many to a row as its width holds (at
// least one), the template's size apart with a small gap; and the height
// the container needs for them, so a scroll view over it reaches the last row.
class GameObject;

namespace GVX::CosmeticGrid {

inline constexpr float Gap = 12;

void Place(GameObject* copy, GameObject* container, int index);
// Makes the container at least as tall as its rows of `count` copies of
// the template's size.
void FitRows(GameObject* container, GameObject* templ, int count);

}  // namespace GVX::CosmeticGrid
