#pragma once
// The regular patrols the play harness's player sets up before its first phase end, as the base
// mission dialog's register button would: at the Japanese bases, in index order, where a patrol
// can take off today with aircraft to spare, each with the type of which the base has the most
// aircraft not yet moved.
class CTamrelDoc;

// A type counts only with at least this many aircraft not yet moved: a patrol takes 8, and the
// spare keeps it flying for turns after its losses.
inline constexpr int kPlayPatrolMinAircraft = 16;

// Registers up to count patrols at bases that have none; the number registered.
int RegisterPlayPatrols(CTamrelDoc& doc, int count);
