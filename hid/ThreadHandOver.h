#pragma once

// Hand-overs between threads whose ordering lives inside the Qt library.
//
// A queued signal or posted event is put in the receiving thread's event
// queue under Qt's lock and taken out under the same lock before it is
// delivered, and QThread::wait() returns only after the thread's run() has
// returned. ThreadSanitizer sees neither when Qt itself is not built with it,
// and would report the data handed over (a report copy made by a reader
// thread and freed by its receiver) as a race. These functions state that
// ordering to it; they cost nothing in any other build.
//
// They state only what Qt really guarantees: call beforePost() right before a
// signal that may be queued to another thread; runReturns() as the last thing
// a QThread's run() does, and afterRunReturned() where that thread is known
// to have ended (wait() returned true, or isRunning() is false); afterLock()
// and beforeUnlock() around a QMutex that must stay one. The delivery
// side of beforePost() is in the test programs of the ThreadSanitizer build,
// which are told of every event Qt delivers.

#if defined(__SANITIZE_THREAD__)
#define TAVRIN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TAVRIN_THREAD_SANITIZER 1
#endif
#endif

#ifdef TAVRIN_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace ThreadHandOver {

#ifdef TAVRIN_THREAD_SANITIZER
// Stands for the event queues: what a thread did before posting happens
// before what the receiving thread does after taking an event out.
inline char eventQueue;

inline void beforePost() { __tsan_release(&eventQueue); }
inline void afterDelivery() { __tsan_acquire(&eventQueue); }
// Qt emits finished() right after run() returns; it may be queued too.
inline void runReturns(const void *thread)
{
    __tsan_release(const_cast<void *>(thread));
    beforePost();
}
inline void afterRunReturned(const void *thread) { __tsan_acquire(const_cast<void *>(thread)); }
inline void afterLock(const void *mutex) { __tsan_acquire(const_cast<void *>(mutex)); }
inline void beforeUnlock(const void *mutex) { __tsan_release(const_cast<void *>(mutex)); }
#else
inline void beforePost() { }
inline void afterDelivery() { }
inline void runReturns(const void *) { }
inline void afterRunReturned(const void *) { }
inline void afterLock(const void *) { }
inline void beforeUnlock(const void *) { }
#endif

} // namespace ThreadHandOver
