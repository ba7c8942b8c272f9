#pragma once
// A player sent to the point where the ball will be, to arrive when it does.
// A run timed to take the given time would have him faster than he can run
// when the point is far; then he goes there as fast as he can and arrives
// late. A point met at once (no time at all) is run to by speed too: a run
// cannot be timed to arrive in no time. Whatever run he had this state is
// given up. Used by a blocker of a shot and by a tackler who takes the ball
// off a dribbler's touch away from him.
namespace ME {

class cPlayer;
struct v3d;

void runToMeetTheBall(cPlayer& p, v3d* point, float time);

}  // namespace ME
