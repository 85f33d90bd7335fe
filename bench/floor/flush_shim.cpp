// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program a benchmark watches: appends to $FLUSH_LOG one line for each window
// mapped, each image put on screen, each key press and each button release read from the X
// server, with the wall clock in nanoseconds, so that a script can tell when what was asked for
// was first shown. Every line is one write(2), whole however many threads write.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

namespace {

struct cookie_t
{
    unsigned int sequence;
};
struct ge_event_t
{
    uint8_t response_type;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t event_type;
};

int log_fd = -2;

void note(const char *what, unsigned long id)
{
    if (log_fd == -2) {
        const char *path = getenv("FLUSH_LOG");
        log_fd = path ? open(path, O_WRONLY | O_APPEND | O_CREAT, 0600) : -1;
    }
    if (log_fd < 0)
        return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char line[96];
    const int n = snprintf(line, sizeof line, "%s %lu %lld\n", what, id,
                           (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(log_fd, line, (size_t)n) < 0)
        return;
}

// KeyPress 2, ButtonRelease 5, the same two as XInput 2 events (a generic event, 35).
void *seen(void *event)
{
    if (!event)
        return event;
    const uint8_t type = ((const uint8_t *)event)[0] & 0x7f;
    const uint16_t xi = type == 35 ? ((const ge_event_t *)event)->event_type : 0;
    if (type == 2 || xi == 2)
        note("keypress", 0);
    else if (type == 5 || xi == 5)
        note("release", 0);
    return event;
}

// The real function. The X libraries come in with Qt's platform plugin, opened without putting
// their names in the global scope, so the library is asked by name where RTLD_NEXT finds nothing.
template <typename F>
F next(const char *name, const char *library = "libxcb.so.1")
{
    void *real = dlsym(RTLD_NEXT, name);
    if (!real)
        if (void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD))
            real = dlsym(handle, name);
    if (!real)
        abort();
    return reinterpret_cast<F>(real);
}

using EventCall = void *(*)(void *);

} // namespace

extern "C" {

void *xcb_wait_for_event(void *c)
{
    static const auto real = next<EventCall>("xcb_wait_for_event");
    return seen(real(c));
}
void *xcb_poll_for_event(void *c)
{
    static const auto real = next<EventCall>("xcb_poll_for_event");
    return seen(real(c));
}
void *xcb_poll_for_queued_event(void *c)
{
    static const auto real = next<EventCall>("xcb_poll_for_queued_event");
    return seen(real(c));
}

cookie_t xcb_map_window(void *c, uint32_t window)
{
    static const auto real = next<cookie_t (*)(void *, uint32_t)>("xcb_map_window");
    note("map", window);
    return real(c, window);
}

// An image put on a window: noted, then put.
#define PUT(name, library, params, args)                                                       \
    cookie_t name params                                                                       \
    {                                                                                          \
        static const auto real = next<cookie_t(*) params>(#name, library);                     \
        note("put", drawable);                                                                 \
        return real args;                                                                      \
    }

PUT(xcb_shm_put_image, "libxcb-shm.so.0",
    (void *c, uint32_t drawable, uint32_t gc, uint16_t tw, uint16_t th, uint16_t sx, uint16_t sy,
     uint16_t sw, uint16_t sh, int16_t dx, int16_t dy, uint8_t depth, uint8_t format,
     uint8_t send_event, uint32_t shmseg, uint32_t offset),
    (c, drawable, gc, tw, th, sx, sy, sw, sh, dx, dy, depth, format, send_event, shmseg, offset))
PUT(xcb_put_image, "libxcb.so.1",
    (void *c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t w, uint16_t h, int16_t x,
     int16_t y, uint8_t pad, uint8_t depth, uint32_t len, const uint8_t *data),
    (c, format, drawable, gc, w, h, x, y, pad, depth, len, data))

} // extern "C"
