#pragma once
// The error codes of the sound devices and their texts. The numbers are the ones the game's sound
// code was written against: it branches on 326 (no wave output: effects go quiet for the run),
// 275 (file missing) and 2 (no MIDI output: music goes quiet for the run), and shows the text of
// any other code in its sound error box.
#include "platform/String.h"
#include "platform/Types.h"

constexpr DWORD MMSYSERR_NOERROR = 0;
constexpr DWORD MMSYSERR_BADDEVICEID = 2;       // no usable MIDI output
constexpr DWORD MCIERR_INVALID_DEVICE_ID = 257; // not an open device, or not one of this kind
constexpr DWORD MCIERR_HARDWARE = 262;          // the output refused to play
constexpr DWORD MCIERR_FILE_NOT_FOUND = 275;
constexpr DWORD MCIERR_INVALID_FILE = 296;           // there, but not a sound the device plays
constexpr DWORD MCIERR_WAVE_OUTPUTSUNSUITABLE = 326; // no usable wave output

// The text the error box shows for a code (CP932; short, never more than kMaxMciErrorText bytes).
// Codes without a text of their own get a general one that names the number.
CString GetMciErrorText(DWORD code);
constexpr int kMaxMciErrorText = 1024;
