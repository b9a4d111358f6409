#pragma once
// The Allied planner's view of a base as the target of a landing in clear weather: weakly held
// when its garrison's unit or tank defence lies below what a base of its area needs. A base of an
// area code outside small, medium and large is never weakly held.
class CBase;

bool IsWeaklyHeldAgainstLanding(const CBase& base);
