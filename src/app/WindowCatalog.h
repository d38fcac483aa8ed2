#pragma once

// Registers a factory for every window of the program with the window
// registry (platform/WindowRegistry.h). Called once at start-up, before the
// main window loads; calling it again re-registers the same factories.
void registerProgramWindows();
