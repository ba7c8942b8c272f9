#pragma once
// The assistant's team-analysis check. It has no checks of its own yet; the
// assistant manager holds one.
class AssistantManager_TeamAnalysis {};
