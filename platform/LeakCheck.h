#pragma once
// For the leak checker of the sanitizer build. SDL keeps libdbus's global state for the life of
// the process (only an application may shut that library down) and the GL driver keeps a few
// blocks of its own; neither is ours, and the checker leaves both out by library name. That list
// is defined beside this function, which the SDL back ends call, so every program that brings up
// SDL, the game and the tests alike, carries it.
//
// The checker can name a block's library only while that library is loaded, and SDL unloads both
// when it quits: whatever shuts SDL down calls this first. It keeps every library loaded now
// loaded until the process ends; outside the sanitizer build it does nothing.
void PinLoadedLibraries();
