#include "model/ObjectChangedNotice.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

ObjectChangedHandler g_handler = nullptr;
// In the order they started watching.
std::vector<CObjectChangedWatch*> g_watches;

} // namespace

ObjectChangedHandler SetObjectChangedHandler(ObjectChangedHandler handler) {
    const ObjectChangedHandler previous = g_handler;
    g_handler = handler;
    return previous;
}

void NotifyObjectChanged(int kind, CObject* object, int extra) {
    if (g_handler) g_handler(kind, object, extra);
    // A watch may end while another one hears the notice: each is asked only while it still lives.
    const std::vector<CObjectChangedWatch*> watches = g_watches;
    for (CObjectChangedWatch* watch : watches)
        if (std::find(g_watches.begin(), g_watches.end(), watch) != g_watches.end() && watch->m_callback)
            watch->m_callback(kind, object, extra);
}

CObjectChangedWatch::CObjectChangedWatch(Callback callback) : m_callback(std::move(callback)) {
    g_watches.push_back(this);
}

CObjectChangedWatch::~CObjectChangedWatch() { std::erase(g_watches, this); }
