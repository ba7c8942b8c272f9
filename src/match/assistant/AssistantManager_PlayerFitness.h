#pragma once
// The assistant's player-fitness check. It has no checks of its own yet; the
// assistant manager holds one.
class AssistantManager_PlayerFitness {};
