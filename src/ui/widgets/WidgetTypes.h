#pragma once
// Registers the shared widgets as component types under their class names
// ("PlayerCardLarge", "StatisticsRow", "PageUI", "BarChart" ...), so that
// layout data and card templates can name them; a few take settings from
// their entry (a pager's "maxItemsPerPage", a tab strip's flags, a pop-out
// tab's "direction", a fill bar's "timeToComplete" and "maxAmount", a chart
// label's "format", a chart preset's thicknesses and colours). It also
// gives the asset controller the player-card templates of the three card
// sizes (InstallPlayerCardTemplates). Registering twice changes nothing.
namespace widgets {

void RegisterWidgetTypes();

}  // namespace widgets
