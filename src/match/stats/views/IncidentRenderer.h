#pragma once
// Marks the recorded fouls and cards where they happened, coloured by
// warning, yellow card or red card. Penalties have a switch but no mark.
namespace stats {

class IncidentRenderer {
public:
    static bool drawIncidents, drawPenalties;

    static void DrawIncidents();
    static void Cleanup();
};

}  // namespace stats
