#pragma once
// Whether this build runs work on threads of its own. The browser build does
// not: a page counts its shared memory once more for every worker, so there
// scenes are decoded and music is fed in the frames of the main thread.
namespace bp {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace bp
