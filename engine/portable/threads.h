#pragma once
// Whether this build can start threads of its own. The browser build without shared
// memory cannot (starting one would abort it); work meant for a helper thread then
// runs on the thread that asks for it.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define BT_HAS_THREADS 1
#else
#define BT_HAS_THREADS 0
#endif
