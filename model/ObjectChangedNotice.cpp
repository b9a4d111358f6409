#include "model/ObjectChangedNotice.h"

namespace {

ObjectChangedHandler g_handler = nullptr;

} // namespace

ObjectChangedHandler SetObjectChangedHandler(ObjectChangedHandler handler) {
    const ObjectChangedHandler previous = g_handler;
    g_handler = handler;
    return previous;
}

void NotifyObjectChanged(int kind, CObject* object, int extra) {
    if (g_handler) g_handler(kind, object, extra);
}
