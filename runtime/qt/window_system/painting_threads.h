// How many threads Qt's painting may use besides the program's own.
//
// Qt's raster painter hands large fills, blends and image conversions to the global
// thread pool in slices, and the pool starts a thread per core on first use and keeps
// each for 30 seconds. Kestrafel's first paint started eight such threads and
// Bindolay's two, for work that the window shows no sooner with them: measured over
// 15 alternating start-ups each, the start-up time relative to a window with one label
// was the same with them as with one thread that ends as soon as its slices are done.
// During play the painted regions are too small for Qt to slice at all.
#pragma once

namespace rt::qt {

// Called before the application object exists: one thread for Qt's sliced painting work
// (Qt keeps at least one), ending as soon as it has none left.
void LimitPaintingThreads();

}  // namespace rt::qt
