#pragma once
// What becomes of an aircraft that anti-aircraft fire has hit, by the defence of its type. Both raid
// screens roll one number below 100 after the hit: below the shoot-down rate the aircraft is shot
// down, below the shoot-down rate plus the repel rate it is driven off, otherwise the hit does
// nothing.

// Percent of hits that shoot the aircraft down.
int AntiAirShootDownRate(int defence);
// Percent of hits that drive it off, counted on top of the shoot-down rate.
int AntiAirRepelRate(int defence);
