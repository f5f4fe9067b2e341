#pragma once
// The stage card, the time card, the reward panel and the leaderboard link.
void RegisterUiCards();
