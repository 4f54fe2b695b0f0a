// Linked into every test program of the ThreadSanitizer build (TAVRIN_TSAN).
//
// Debian's Qt is not built with ThreadSanitizer: what Qt orders with its own
// locks is invisible to it. Two settings make the run check our code and
// nothing else, without hiding any report:
// - Calls of malloc, free, memcpy and the like made inside the Qt library (it
//   copies and frees a queued signal's arguments, for one) are not checked
//   as if our code made them. Our own code is still checked in full.
// - Every posted event Qt delivers, in any thread, is a point where that
//   thread took its event queue under Qt's lock: it acquires what the
//   senders released with ThreadHandOver::beforePost() (hid/ThreadHandOver.h).
#include "ThreadHandOver.h"

#include <QEvent>
#include <QtGlobal>

#ifndef TAVRIN_THREAD_SANITIZER
#error "This file belongs to the ThreadSanitizer build only"
#endif

extern "C" const char *__tsan_default_options() { return "ignore_noninstrumented_modules=1"; }

namespace {

// Qt calls this before it delivers any event; false lets delivery go on.
bool onEventDelivery(void **data)
{
    const auto *event = static_cast<const QEvent *>(data[1]);
    // Only these reach a thread through its event queue: queued signals and
    // invoked methods, and deleteLater().
    if (event && (event->type() == QEvent::MetaCall || event->type() == QEvent::DeferredDelete))
        ThreadHandOver::afterDelivery();
    return false;
}

const bool g_deliveryHooked = QInternal::registerCallback(QInternal::EventNotifyCallback, onEventDelivery);

} // namespace
